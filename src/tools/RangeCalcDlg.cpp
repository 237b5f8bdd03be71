#include "tools/RangeCalcDlg.h"

#include "framework/Profile.h"
#include "framework/Strings.h"
#include "libs/graph/Strip.h"
#include "libs/spectrum/PageMargins.h"
#include "tools/GraphPreview.h"
#include "tools/Strings.h"
#include "tools/ToolSupport.h"

#include <QPushButton>

CRangeCalcDlg::CRangeCalcDlg(SKind kind, CUVSpectrumVector& spectra, QWidget* pParent)
    : CDialog(kind.sTitle, pParent, kind.iID), m_kind(std::move(kind)), m_spectra(spectra),
      m_pPreview(new CGraphPreview(GraphHost::Picking, kLargePreview)),
      m_bPrintSpectrum(CProfile(IDS_KEY_DEFAULT).bGet(m_kind.sPrintKey))
{
    Form().Note(spectra.GetTitle());
    CForm& columns = Form().Columns(1);
    columns.Add(m_pPreview, 1);
    m_pSide = &columns.Group();
    m_pPreview->vShowCopyOf(spectra);
    connect(m_pPreview, &CGraphPreview::picked, this, &CRangeCalcDlg::vSetPickedX);

    m_pPrintButton = pAddButton("P&rint", [this] {
        Print(*this, true, this);
        OnOK();
    });
    vAddHelpButton();
}

CDoubleRange CRangeCalcDlg::XLimits() const
{
    return RoundedXRange(Data());
}

bool CRangeCalcDlg::bIsUpToDate(const CSpectrumProcessStep& result) const
{
    const CProcessList& steps = Data().ProcessList();
    const auto later = std::ranges::subrange(std::ranges::find(steps, &result, &CStepPtr::get), steps.end());
    return std::ranges::all_of(later, &CSpectrumProcessStep::bIsResult);
}

CField& CRangeCalcDlg::AddPickField(CForm& form, const QString& sButton, std::optional<double>& value)
{
    auto* pButton = new QPushButton(sButton);
    pButton->setCheckable(true);
    pButton->setAutoDefault(false);
    pButton->setToolTip("Press this, then right-click on the graph.");
    connect(pButton, &QPushButton::toggled, this, [this, pButton](bool bDown) {
        for (const SPickField& other : m_pickFields)
            if (bDown && other.pButton != pButton)
                other.pButton->setChecked(false);
    });

    CForm& row = form.Inline();
    row.Add(pButton);
    CField& field = row.Ranged({}, value, XLimits().dLow, XLimits().dHigh, Data().iGetXPrecision());
    field.Unit(Data().GetXUnits()).UnitInToolTip().Step(0);
    field.pWidget()->setAccessibleName(QString(sButton).remove('&') + " value");
    field.Check([&value, &field] { return value ? QString() : field.pWidget<CNumberEdit>()->sError(); });
    m_pickFields.push_back({pButton, &field, &value});
    return field;
}

void CRangeCalcDlg::vAddPrintChoice()
{
    Side().Check("Print spectru&m", m_bPrintSpectrum);
}

void CRangeCalcDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    vShowState();
}

void CRangeCalcDlg::vSetPickedX(double dX)
{
    for (const SPickField& pick : m_pickFields)
    {
        if (!pick.pButton->isChecked())
            continue;
        *pick.pValue = XLimits().dClamp(dX);
        pick.pField->vLoad();
        vShowState();
    }
}

void CRangeCalcDlg::vShowState()
{
    m_pPreview->pGetDocument()->m_markers = Markers();
    m_pPreview->pGetDocument()->vRedraw();
    Form().vRefresh();
    // A full history takes no further result.
    pOkButton()->setEnabled(pGetResult() && Data().bCanReplaceProcessStep(*pGetResult()));
    m_pPrintButton->setEnabled(pGetResult() != nullptr);
}

void CRangeCalcDlg::OnOK()
{
    if (!pGetResult())
        return;
    if (!Data().bReplaceProcessStep(pGetResult()))
        return;
    CProfile(IDS_KEY_DEFAULT).vSet(m_kind.sPrintKey, m_bPrintSpectrum);
    EndDialog(true);
}

bool CRangeCalcDlg::OnPreparePrinting(CPrintInfo& info)
{
    info.m_strDocName = m_kind.sJobName;
    return true;
}

void CRangeCalcDlg::OnPrint(QPainter& painter, CPrintInfo& info)
{
    const CMethodReportParam& report = Data().ReportParam();
    CStrip strip(painter, info, report.m_lfPrintFont);
    vPrintFileNameLine(painter, info.m_rectDraw, PageMargins(report, m_spectra.GetTitle()));
    if (m_bPrintSpectrum)
    {
        CUVSpectrumVector& graph = *m_pPreview->pGetDocument();
        const int iPage = strip.iLinesPerPage();
        if (const auto rect = strip.Take(graph.bFitsHalfPage() ? int(m_kind.dGraphShare * iPage / 2) : iPage))
        {
            // The fields may have been changed since; the page shows the range of the result.
            const SGraphMarkers shown = std::exchange(graph.m_markers, ResultMarkers());
            graph.vDrawAll(painter, *rect, report.m_lfPrintFont);
            graph.m_markers = shown;
        }
        strip.vSkip();
    }
    vPrintResult(strip);
    strip.vFinish();
    vPrintPageHeader(painter, info, PageMargins(report, m_spectra.GetTitle()));
}

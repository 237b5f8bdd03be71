#include "modes/time/UVKineticsView.h"

#include "framework/Numbers.h"
#include "framework/Strings.h"
#include "libs/spectrum/ScanTables.h"
#include "libs/utility/NumberText.h"
#include "modes/scan/ScanView.h"
#include "modes/time/Strings.h"
#include "modes/time/UVTimeDoc.h"

#include <QLineEdit>
#include <QTableView>

namespace
{
constexpr CDoubleRange kKFactorSize{1e-7, 999999.9};

QString sKFactorText(double dKFactor)
{
    return UVDATASTREX2(dKFactor, 7);
}

/// The text of a setting that all the curves share; empty when they differ.
QString sCommon(const std::vector<CUVTimeData*>& curves, double CUVKineticData::*pSetting, const auto& format)
{
    if (curves.empty())
        return {};
    const double dFirst = curves.front()->KineticData().*pSetting;
    const auto bAgrees = [&](const CUVTimeData* pCurve) { return pCurve->KineticData().*pSetting == dFirst; };
    return std::ranges::all_of(curves, bAgrees) ? format(dFirst) : QString();
}

QLineEdit& Edit(const CField& field)
{
    return *field.pWidget<QLineEdit>();
}

bool bRefuse(const CField& field, const QString& sMessage, MessageIcon icon = MessageIcon::None)
{
    field.vRefuse(sMessage, icon);
    return false;
}
} // namespace

CUVKineticsView::CUVKineticsView()
{
    TableView().setSelectionMode(QAbstractItemView::ExtendedSelection);

    CForm& row = Form().Inline().EnabledIf([this] { return iSelectedRow() >= 0; });
    row.setToolTip("Select rows of the table to change their range and K factor");
    m_pStartTime = &AddTimeField(row, "Start time:");
    m_pEndTime = &AddTimeField(row, "End time:");
    m_pKFactor = &AddField(row, "K factor:", 10);
    row.Button("Update", [this] { vApplySettings(); }).EnabledIf([this] { return m_bEdited; });
}

CField& CUVKineticsView::AddField(CForm& row, const QString& sLabel, int iMaxLength)
{
    auto* pEdit = new QLineEdit;
    pEdit->setMaxLength(iMaxLength);
    pEdit->setAlignment(Qt::AlignRight);
    pEdit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    pEdit->setFixedWidth(pEdit->fontMetrics().horizontalAdvance("0") * 12);
    connect(pEdit, &QLineEdit::textChanged, this, [this] { vSetEdited(true); });
    connect(pEdit, &QLineEdit::returnPressed, this, &CUVKineticsView::vApplySettings);
    return row.Add(sLabel, pEdit);
}

void CUVKineticsView::vSetEdited(bool bEdited)
{
    m_bEdited = bEdited;
    Form().vRefresh();
}

CField& CUVKineticsView::AddTimeField(CForm& row, const QString& sLabel)
{
    CField& field = AddField(row, sLabel, 27).Unit(IDS_SECONDS.sText());
    const auto vTakeCursor = [this, &field] {
        const double dTime = Document().Trace().dGetXValue();
        Edit(field).setText(bIsComputed(dTime) ? SelectedCurves().at(0)->sFormatX(dTime) : QString());
        vSetEdited(true);
    };
    const auto bHasCursor = [this] {
        const CScanView* pGraph = GetDocument() ? Document().pGetScanView() : nullptr;
        return pGraph && pGraph->bIsTraceVisible();
    };
    row.Button("Set", vTakeCursor).EnabledIf(bHasCursor).ToolTip("Takes the time at the cursor");
    return field;
}

CUVTimeDoc& CUVKineticsView::Document() const
{
    return static_cast<CUVTimeDoc&>(*GetDocument());
}

std::vector<CUVTimeData*> CUVKineticsView::SelectedCurves() const
{
    std::vector<CUVTimeData*> curves;
    for (const int iRow : SelectedRows())
        if (iRow < Document().GetSize())
            curves.push_back(Document().CurveAt(iRow).pGetData());
    return curves;
}

CDoubleRange CUVKineticsView::TimeRange() const
{
    CDoubleRange range = Document().DataAt(0).GetXValueRange();
    for (const CUVScanData* pData : Document().VisibleData())
        range = range.Union(pData->GetXValueRange());
    return range;
}

void CUVKineticsView::OnUpdate(CView* pSender, int iHint)
{
    if (iHint == CScanView::kHintCursor)
        Form().vRefresh();
    else
        CScanPane::OnUpdate(pSender, iHint);
}

void CUVKineticsView::vFill()
{
    const int iRow = iSelectedRow();
    STextTable table = KineticsTable(Document().AllData());
    table.sTitle.clear();
    // On screen a lone curve's table starts left-aligned, and the names of several curves are right-aligned.
    table.leftColumns = Document().GetSize() == 1 ? std::vector{0} : std::vector<int>{};
    vShowTable(std::move(table));
    vSelectRow(iRow);
    vShowSelectedSettings();
    if (Document().GetSize() > 0)
        vShowRanges();
}

void CUVKineticsView::vShowRanges()
{
    const CUVScanData& first = Document().DataAt(0);
    const auto sTip = [&](double dLow, double dHigh) {
        return sFormat("%1: %2 - %3 %4", IDS_RANGE, first.sFormatX(dLow), first.sFormatX(dHigh), IDS_SECONDS);
    };
    const CDoubleRange range = TimeRange();
    m_pStartTime->ToolTip(sTip(range.dLow, range.dHigh - 1));
    m_pEndTime->ToolTip(sTip(range.dLow + 1, range.dHigh));
    m_pKFactor->ToolTip(sFormat("%1: %2 - %3, %4 - %5", IDS_RANGE, sKFactorText(-kKFactorSize.dHigh),
                                sKFactorText(-kKFactorSize.dLow), sKFactorText(kKFactorSize.dLow),
                                sKFactorText(kKFactorSize.dHigh)));
}

void CUVKineticsView::vShowSelectedSettings()
{
    const std::vector<CUVTimeData*> curves = SelectedCurves();
    const auto sTime = [&](double dTime) { return curves.front()->sFormatX(dTime); };
    Edit(*m_pStartTime).setText(sCommon(curves, &CUVKineticData::dStartTime, sTime));
    Edit(*m_pEndTime).setText(sCommon(curves, &CUVKineticData::dEndTime, sTime));
    Edit(*m_pKFactor).setText(sCommon(curves, &CUVKineticData::dKFactor, sKFactorText));
    vSetEdited(false);
}

void CUVKineticsView::vApplySettings()
{
    if (iSelectedRow() >= 0 && bCheckAndApply())
        Document().vChanged();
    vSetEdited(false);
}

bool CUVKineticsView::bCheckAndApply()
{
    const CUVScanData& first = Document().DataAt(0);
    const auto sBetween = [&](double dLow, double dHigh) {
        return QStringList{IDS_ENTER_BETWEEN, first.sFormatX(dLow), IDS_AND, first.sFormatX(dHigh)}.join(' ');
    };
    // The ends of the data are accepted as the fields show them.
    const CDoubleRange data = TimeRange();
    const CDoubleRange range = data.Union(
        {dRoundDecimals(data.dLow, first.iGetXPrecision()), dRoundDecimals(data.dHigh, first.iGetXPrecision())});
    const std::optional<double> start = ParseNumber(Edit(*m_pStartTime).text());
    const std::optional<double> end = ParseNumber(Edit(*m_pEndTime).text());
    const std::optional<double> factor = ParseNumber(Edit(*m_pKFactor).text());

    // Within the data any start before its end is taken. The bounds that a message names leave a second for the
    // other time, as the tooltips do, but only say where to look.
    if (!start || *start < range.dLow)
        return bRefuse(*m_pStartTime, sBetween(range.dLow, range.dHigh - 1));
    if (!end || *end > range.dHigh)
        return bRefuse(*m_pEndTime, sBetween(range.dLow + 1, range.dHigh));
    if (*start >= *end)
        return bRefuse(*m_pEndTime, IDS_END_BEFORE_START);
    if (!factor || !kKFactorSize.bContains(std::abs(*factor)))
        return bRefuse(*m_pKFactor,
                       IDS_ENTER_IN_TWO_RANGES.Format(-kKFactorSize.dHigh, -kKFactorSize.dLow, kKFactorSize.dLow,
                                                      kKFactorSize.dHigh),
                       MessageIcon::Warning);

    // The factor that counts is the one that the table shows.
    for (CUVTimeData* pCurve : SelectedCurves())
        pCurve->vSetKinetics(*start, *end, sKFactorText(*factor).toDouble());
    return true;
}

std::vector<STextTable> CUVKineticsView::Tables() const
{
    STextTable table = KineticsTable(Document().AllData());
    table.sTitle = Document().GetSize() == 1 ? Document().DataAt(0).GetNameForGraph() : QString();
    return {table};
}

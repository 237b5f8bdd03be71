#include "tools/SpectralArithmeticDlg.h"

#include "framework/MessageBox.h"
#include "framework/Numbers.h"
#include "tools/GraphPreview.h"
#include "tools/Strings.h"
#include "tools/ToolSupport.h"

#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>

#include <algorithm>

namespace
{

constexpr double kLeastFactor = 0.0001;
constexpr double kGreatestFactor = 100;
constexpr int kFactorDecimals = 4;

CGraphPreview* pNewPreview(QSize size)
{
    auto* pPreview = new CGraphPreview(GraphHost::Arithmetic, size);
    pPreview->vUseSmallFont();
    return pPreview;
}

} // namespace

const CUVScanData* CSpectralArithmeticDlg::SOperandFields::pData() const
{
    return pPreview->pGetDocument() ? &pPreview->pGetDocument()->DataAt(0) : nullptr;
}

QString CSpectralArithmeticDlg::SOperandFields::sName() const
{
    return pList->selectedItems().front()->text();
}

CSpectralArithmeticDlg::CSpectralArithmeticDlg(const CUVSpectrumVector& spectra, QWidget* pParent)
    : CDialog("Spectral Arithmetic", pParent, HelpTopic::SpectralArithmetic), m_pResult(pNewPreview({440, 400}))
{
    for (CUVSpectrumVector* pDocument : OpenScanDocuments(spectra))
    {
        for (const SOwnedSpectrum& source : SpectraOf(*pDocument))
        {
            if (pDocument->bIsGLP() || source.pSpectrum->pGetData()->eGetXMode() != spectra.DataAt(0).eGetXMode())
                break;
            m_sources.push_back(source);
        }
    }

    CForm& columns = Form().Columns(1);
    CForm& operands = columns.Group({}, 1);
    vAddOperand(operands.Group("First spectrum", 1), "&Factor:", m_first);
    CForm& link = operands.Inline();
    link.Check("Spectral A&rithmetic", m_bUseSecond).OnChange([this] {
        if (!m_bUseSecond)
            m_second.pList->clearSelection();
    });
    link.Choice({}, m_eOperator, CSpectralArithmeticStep::OperatorWords())
        .EnabledIf([this] { return m_bUseSecond; })
        .pWidget()
        ->setAccessibleName("Operator");
    vAddOperand(operands.Group("Second spectrum", 1).EnabledIf([this] { return m_bUseSecond; }), "Fac&tor:", m_second);
    columns.Group("Result", 1).Add(m_pResult, 1);

    vSetButtons({}, "Cancel");
    pCancelButton()->setAutoDefault(false);
    pCancelButton()->setDefault(false);
    pAddButton("C&alculate", [this] { OnCalculate(); })->setEnabled(!m_sources.empty());
    m_pSaveButton = pAddButton("&Save As...", [this] { OnFileSaveAs(); });
    m_pSaveButton->setEnabled(false);
    vAddHelpButton();
    m_first.pList->setCurrentRow(0);
}

void CSpectralArithmeticDlg::vAddOperand(CForm& form, const QString& sFactorLabel, SOperandFields& operand)
{
    form.Inline(sFactorLabel)
        .Ranged({}, operand.dFactor, kLeastFactor, kGreatestFactor, kFactorDecimals)
        .Step(kLeastFactor)
        .Unit("times");
    constexpr int kNarrowestList = 190;
    constexpr int kWidestList = 330;
    operand.pPreview = pNewPreview({290, 190});
    operand.pList = new QListWidget;
    operand.pList->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    int iWidest = 0;
    for (const SOwnedSpectrum& source : m_sources)
    {
        // The file name tells the windows apart; one that is still too long for the list shows in full as a tip.
        const QString sName = sListName(source);
        operand.pList->addItem(sName);
        operand.pList->item(operand.pList->count() - 1)->setToolTip(sName);
        iWidest = std::max(iWidest, operand.pList->fontMetrics().horizontalAdvance(sName));
    }
    const int iMargins = 2 * operand.pList->frameWidth() +
                         operand.pList->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                         operand.pList->fontMetrics().averageCharWidth();
    operand.pList->setMinimumWidth(std::clamp(iWidest + iMargins, kNarrowestList, kWidestList));
    connect(operand.pList, &QListWidget::itemSelectionChanged, this, [this, &operand] { vShowOperand(operand); });

    CForm& columns = form.Columns(1);
    columns.Add(operand.pPreview, 3);
    columns.Add(operand.pList, 2);
}

void CSpectralArithmeticDlg::vShowOperand(const SOperandFields& operand)
{
    const std::vector<int> rows = SelectedRows(*operand.pList);
    if (rows.empty())
        operand.pPreview->vClear();
    else
        operand.pPreview->vShow(pCopyOfSpectrum(m_sources[rows.front()]), m_bShowGrid);
}

void CSpectralArithmeticDlg::OnCalculate()
{
    const CUVScanData* pFirst = m_first.pData();
    const CUVScanData* pSecond = m_bUseSecond ? m_second.pData() : nullptr;
    if (!pFirst)
        return;
    if (pSecond && pSecond->eGetYMode() != pFirst->eGetYMode())
        return vWarn(IDS_DIFFERENT_DATA_MODES);
    if (!UpdateData())
        return;
    UpdateData(false);
    m_pResult->vClear();
    m_pSaveButton->setEnabled(false);

    const auto pStep = pSecond ? std::make_shared<CSpectralArithmeticStep>(
                                     m_first.sName(), m_second.sName(), m_first.dFactor, m_second.dFactor, m_eOperator)
                               : std::make_shared<CSpectralArithmeticStep>(m_first.sName(), m_first.dFactor);
    std::unique_ptr<CUVScanData> pResult = pFirst->pClone();
    if (pSecond)
        pResult->m_iVial = iSharedVial({pFirst, pSecond});
    if (!pResult->bSpectralCalc(pStep, pSecond))
        return vWarn(sRefusal({pResult.get()}, IDS_DIFFERENT_RANGES));

    std::unique_ptr<CUVSpectrumVector> pDocument = m_first.pPreview->pGetDocument()->pCreateEmpty();
    pDocument->AddSpectrum(std::move(pResult));
    pDocument->vResetAxes();
    m_pResult->vShow(std::move(pDocument), m_bShowGrid);
    m_pSaveButton->setEnabled(true);
}

void CSpectralArithmeticDlg::OnFileSaveAs()
{
    CUVSpectrumVector& result = *m_pResult->pGetDocument();
    result.DataAt(0).m_sDateTime = GetCurrentDateTimeString();
    // The file records the font, and must not get that of the preview; the preview keeps showing its own meanwhile.
    m_pResult->setUpdatesEnabled(false);
    const auto restore = qScopeGuard([&, shown = result.GetFont()] {
        result.vSetFont(shown);
        m_pResult->setUpdatesEnabled(true);
    });
    result.vSetFont(CDefaultLogFont());
    result.vFileSaveAs();
}

#include "modes/photometry/CalibPane.h"

#include "libs/graph/Strip.h"
#include "libs/quantitation/CalibFigures.h"
#include "modes/photometry/PaneCommands.h"
#include "modes/photometry/UVPhotometryDoc.h"

#include <QApplication>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTableView>

CCalibPane::CCalibPane(PhotSubject subject)
{
    vMapPaneCommands(*this, subject, PhotSubject::Samples);
    setFocusProxy(nullptr);
    TableView().hide();
    Form().setContentsMargins(8, 8, 8, 4);
}

CPhotometryRun& CCalibPane::Run() const
{
    return PhotometryDocOf(*this).Run();
}

QString CCalibPane::sGetText() const
{
    return GetCalibrationData(Run());
}

void CCalibPane::OnUpdate(CView*, int)
{
    m_quant = Run().m_settings.m_quant;
    Form().vLoad();
    vShowResults();
}

CField& CCalibPane::Applied(CField& field)
{
    auto* pNumber = field.pWidget<CNumberEdit>();
    if (!pNumber)
        return field.OnChange([this] { vApplySettings(); });

    connect(pNumber, &CNumberEdit::stepped, this, &CCalibPane::vApplySettings);
    // Queued, as a message must not open while the focus is on its way.
    connect(
        pNumber, &CNumberEdit::editingFinished, this, [this, pNumber] { vOnFieldLeft(*pNumber); },
        Qt::QueuedConnection);
    return field;
}

void CCalibPane::vAddConcFields(CForm& form)
{
    auto* pUnit = form.Text("Conc &Unit:", m_quant.m_sConcUnit, CMethodQuantParam::kMaxUnitChars).pWidget<QLineEdit>();
    pUnit->setMaximumWidth(pUnit->fontMetrics().horizontalAdvance('M') * (CMethodQuantParam::kMaxUnitChars + 1));
    connect(pUnit, &QLineEdit::editingFinished, this, &CCalibPane::vApplyConcUnit, Qt::QueuedConnection);
    Applied(form.Ranged("Conc Di&gits:", m_quant.m_iConcPrecision, CUVInstrParameters::iGetMinConcDecimalPlace(),
                        CUVInstrParameters::iGetMaxConcDecimalPlace()));
}

void CCalibPane::vAddLimitFields(CForm& form)
{
    const auto limit = [this](const double& dLimit) {
        return [this, &dLimit] { return GetDocument() ? Run().m_settings.sFormatConc(dLimit) : QString(); };
    };
    form.Value("Lower Limit:", limit(m_quant.m_dLoLimit));
    form.Value("Upper Limit:", limit(m_quant.m_dHiLimit));
}

void CCalibPane::vAddStatisticsFields(CForm& form)
{
    const auto iLeast = [this] { return GetDocument() ? Run().m_unknowns.iGetMinStatistics() : 2; };
    m_pStatistics = Applied(form.Check("&Statistics", m_quant.m_bStatistics)).pWidget();
    m_pStatisticsNum = Applied(form.Ranged("Statistics &Number:", m_quant.m_iStatisticsNum, iLeast,
                                           CUVInstrParameters::iGetMaxStatistics()))
                           .EnabledIf([this] { return m_quant.m_bStatistics; })
                           .pWidget();
}

void CCalibPane::vOnFieldLeft(const QWidget& field)
{
    // Whoever is about to switch statistics off need not mend their number first.
    const bool bToSwitch = &field == m_pStatisticsNum && QApplication::focusWidget() == m_pStatistics;
    if (isVisible() && !bToSwitch)
        vApplySettings();
}

void CCalibPane::vApplySettings()
{
    if (m_bApplying)
        return;
    const QScopedValueRollback applying(m_bApplying, true);

    CMethodQuantParam& quant = Run().m_settings.m_quant;
    Form().vRefresh();
    if (!Form().bStore())
        return;
    if (!m_quant.m_bStatistics)
        m_quant.m_iStatisticsNum = quant.m_iStatisticsNum;
    if (m_quant == quant)
        return;
    vCheckChange();
    quant = m_quant;
    PhotometryDocOf(*this).vRecalculate();
}

/// The unit changes no number, so it takes effect whatever the other fields hold.
void CCalibPane::vApplyConcUnit()
{
    if (m_quant.m_sConcUnit.size() > CMethodQuantParam::kMaxUnitChars)
        return vApplySettings();
    QString& sUnit = Run().m_settings.m_quant.m_sConcUnit;
    if (std::exchange(sUnit, m_quant.m_sConcUnit) == m_quant.m_sConcUnit)
        return;
    PhotometryDocOf(*this).vRecalculate(this);
    vShowResults();
}

void CCalibPane::vPrint(CStrip& strip) const
{
    const SCalibFigures figures = SCalibFigures::Of(Run(), FiguresFor::Pane);
    for (const auto& [sLabel, sValue] : figures.head)
        strip.vLine(sLabel + ' ' + sValue);
    if (!figures.segments.rows.empty())
        strip.vTable(figures.segments);
}

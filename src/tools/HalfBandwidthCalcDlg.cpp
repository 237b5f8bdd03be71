#include "tools/HalfBandwidthCalcDlg.h"

#include "framework/Numbers.h"
#include "libs/graph/Strip.h"
#include "libs/processing/Strings.h"
#include "libs/utility/Strings.h"
#include "tools/Strings.h"
#include "tools/ToolSupport.h"

#include <QLineEdit>
#include <QRegularExpression>

CHalfBandwidthCalcDlg::CHalfBandwidthCalcDlg(CUVSpectrumVector& spectra, QWidget* pParent)
    : CRangeCalcDlg({"Half Bandwidth", 20057, IDS_HALF_BANDWIDTH_PRINT_KEY, IDS_HALF_BANDWIDTH_RESULT, 0.8}, spectra,
                    pParent)
{
    const CDoubleRange limits = XLimits();
    const bool bFalling = bFalls(Data().XValues());
    m_start = bFalling ? limits.dHigh : limits.dLow;
    m_end = bFalling ? limits.dLow : limits.dHigh;
    const auto* pStored = Data().pGetProcessStep<CHalfBandwidthStep>();
    if (pStored && pStored->m_sXUnits.compare(Data().GetXUnits(), Qt::CaseInsensitive) == 0 &&
        pStored->m_sYUnits.compare(Data().GetYUnits(), Qt::CaseInsensitive) == 0)
    {
        if (bIsUpToDate(*pStored))
            m_pStep = std::make_shared<CHalfBandwidthStep>(*pStored);
        m_start = limits.dClamp(pStored->m_band.dStart);
        m_end = limits.dClamp(pStored->m_band.dEnd);
        m_peak = limits.dClamp(pStored->m_band.dPeak);
    }

    const int iDecimals = Data().iGetXPrecision();
    CForm& range = Side().Group("Wavelength");
    LimitLength(AddPickField(range, "&Start", m_start), limits, iDecimals);
    m_pEndField = &LimitLength(AddPickField(range, "&End", m_end), limits, iDecimals);
    m_pPeakField = &LimitLength(AddPickField(range, "&Peak", m_peak), limits, iDecimals);
    m_pPeakField->pWidget()->findChild<QLineEdit*>()->setPlaceholderText(
        sFixed(limits.dHigh, iDecimals).replace(QRegularExpression("[^.]"), "*"));
    range.Button("C&alculation", [this] { OnCalculate(); });

    Side()
        .Group("Result")
        .Value("Half bandwidth = ",
               [this] { return m_pStep ? sFixed(m_pStep->m_band.dWidth, 2) : IDS_NO_VALUE.sText(); })
        .Unit(Data().GetXUnits());
    vAddPrintChoice();
}

SGraphMarkers CHalfBandwidthCalcDlg::Markers() const
{
    return {m_start, m_end, m_peak, m_pStep ? ResultMarkers().halfBandwidth : std::nullopt};
}

SGraphMarkers CHalfBandwidthCalcDlg::ResultMarkers() const
{
    const SHalfBandwidth& band = m_pStep->m_band;
    return {band.dStart, band.dEnd, band.dPeak, std::pair(band.ptLineA, band.ptLineB)};
}

bool CHalfBandwidthCalcDlg::bTakeWavelengths()
{
    if (!UpdateData())
        return false;
    const CDoubleRange range = CDoubleRange::Ordered(dSnapped(*m_start), dSnapped(*m_end));
    m_start = range.dHigh;
    m_end = range.dLow;
    m_peak = dSnapped(*m_peak);
    UpdateData(false);

    const bool bBetween = range.dLow < *m_peak && *m_peak < range.dHigh;
    if (range.dSpan() == 0)
        m_pEndField->vRefuse(IDS_START_EQUALS_END);
    else if (!bBetween)
        m_pPeakField->vRefuse(IDS_PEAK_NOT_BETWEEN);
    return bBetween;
}

void CHalfBandwidthCalcDlg::OnCalculate()
{
    m_pStep.reset();
    if (bTakeWavelengths())
        if (const std::optional<SHalfBandwidth> band = HalfBandwidth(Data().Curve(), *m_start, *m_end, *m_peak))
            m_pStep = std::make_shared<CHalfBandwidthStep>(*band, Data().iGetXPrecision(), Data().GetXUnits(),
                                                           Data().GetYUnits());
    vShowState();
}

void CHalfBandwidthCalcDlg::vPrintResult(CStrip& strip) const
{
    std::vector<std::pair<QString, QString>> rows;
    for (const SStepParam& param : m_pStep->Params())
        rows.emplace_back(param.sName + " =", param.sValue);
    strip.vHeading(m_pStep->GetProcNameforPrint());
    strip.vLabelled(rows, strip.iTextWidth("WW"));
}

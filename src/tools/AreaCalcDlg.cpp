#include "tools/AreaCalcDlg.h"

#include "framework/Numbers.h"
#include "framework/Strings.h"
#include "libs/graph/Strip.h"
#include "libs/utility/Strings.h"
#include "tools/Strings.h"

#include <QLabel>

CAreaCalcDlg::CAreaCalcDlg(CUVSpectrumVector& spectra, QWidget* pParent)
    : CRangeCalcDlg({"Area", 211, "AreaWithSpectrum", IDS_AREA_CALCULATION, 1}, spectra, pParent)
{
    vSetRange(XLimits());
    const auto* pStored = Data().pGetProcessStep<CAreaCalcStep>();
    if (pStored && pStored->m_sXUnits.compare(Data().GetXUnits(), Qt::CaseInsensitive) == 0 &&
        pStored->m_sYXUnits.compare(Data().GetYXUnits(), Qt::CaseInsensitive) == 0)
    {
        if (bIsUpToDate(*pStored))
            m_pStep = std::make_shared<CAreaCalcStep>(*pStored);
        m_start = XLimits().dClamp(pStored->m_dStart);
        m_end = XLimits().dClamp(pStored->m_dEnd);
    }

    // The tip runs from where End begins to where Start begins: up the wavelengths, and down the times.
    const int iDecimals = Data().iGetXPrecision();
    const CDoubleRange limits = XLimits();
    const bool bTime = Data().bIsTimeScan();
    const QString sTip = sFormat("%s: %s - %s %s", IDS_RANGE, sFixed(bTime ? limits.dHigh : limits.dLow, iDecimals),
                                 sFixed(bTime ? limits.dLow : limits.dHigh, iDecimals), Data().GetXUnits());
    CForm& range = Side().Group("Calculation Range");
    AddPickField(range, "&Start", m_start).ToolTip(sTip);
    AddPickField(range, "&End", m_end).ToolTip(sTip);
    range.Button("C&alculate", [this] { OnCalculate(); });

    CForm& results = Side().Group("Result");
    const auto addResult = [&](const QString& sLabel, double SAreaResult::*pValue) {
        results.Value(sLabel, [=, this] { return sResult(pValue); })
            .Unit(Data().GetYXUnits())
            .pWidget<QLabel>()
            ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    };
    addResult("S1 = ", &SAreaResult::dS1);
    addResult("S2 = ", &SAreaResult::dS2);
    addResult("S3 = ", &SAreaResult::dS3);
    results.Note("( S3 = S1 + S2 )");
    addResult("Ave(S3) = ", &SAreaResult::dAveS3);
    vAddPrintChoice();
}

void CAreaCalcDlg::vSetRange(CDoubleRange range)
{
    m_start = Data().bIsTimeScan() ? range.dLow : range.dHigh;
    m_end = Data().bIsTimeScan() ? range.dHigh : range.dLow;
}

QString CAreaCalcDlg::sResult(double SAreaResult::*pValue) const
{
    return m_pStep ? Data().sFormatY(m_pStep->m_area.*pValue) : IDS_NO_VALUE.sText();
}

void CAreaCalcDlg::OnCalculate()
{
    if (!UpdateData())
        return;
    const CDoubleRange range = CDoubleRange::Ordered(dSnapped(*m_start), dSnapped(*m_end));
    vSetRange(range);
    m_pStep.reset();
    if (const std::optional<SAreaResult> area = Data().AreaCalculation(range.dLow, range.dHigh))
        m_pStep = std::make_shared<CAreaCalcStep>(*m_start, *m_end, *area, Data().GetXUnits(), Data().GetYXUnits(),
                                                  Data().iGetYPrecision());
    UpdateData(false);
    vShowState();
}

void CAreaCalcDlg::vPrintResult(CStrip& strip) const
{
    const auto printResult = [&](const QString& sLabel, double SAreaResult::*pValue) {
        strip.vLine(sLabel + sResult(pValue) + ' ' + Data().GetYXUnits());
    };
    strip.vHeading(IDS_AREA_CALCULATION);
    strip.vLine(IDS_AREA_RANGE.sText() + Data().sFormatX(m_pStep->m_dStart) + " - " + Data().sFormatX(m_pStep->m_dEnd) +
                ' ' + Data().GetXUnits());
    printResult(IDS_AREA_S1, &SAreaResult::dS1);
    printResult(IDS_AREA_S2, &SAreaResult::dS2);
    printResult(IDS_AREA_S3, &SAreaResult::dS3);
    strip.vLine(IDS_AREA_SUM_NOTE);
    printResult(IDS_AREA_AVERAGE, &SAreaResult::dAveS3);
}

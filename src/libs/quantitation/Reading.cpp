#include "libs/quantitation/Reading.h"

#include "libs/processing/Smoothing.h"
#include "libs/quantitation/Calibration.h"

namespace
{
double dOnLine(CDoublePt from, CDoublePt to, double dX)
{
    return from.y + (to.y - from.y) * (dX - from.x) / (to.x - from.x);
}

double dPeakValue(SCurve spectrum, const CMethodQuantParam& quant)
{
    double dTallest = kNoValue;
    double dArea = kNoValue;
    for (const CPeak& peak : CPeakFinder::Find(spectrum, quant.m_peak))
    {
        const CDoublePt apex = spectrum.At(peak.iApex);
        const double dOffset = std::abs(apex.x - quant.m_dPeakApex);
        if (dOffset > quant.m_dPeakRange && !bIsSameX(dOffset, quant.m_dPeakRange))
            continue;
        const double dHeight = apex.y - dOnLine(spectrum.At(peak.iStart), spectrum.At(peak.iEnd), apex.x);
        if (std::isnan(dTallest) || dHeight > dTallest)
        {
            dTallest = dHeight;
            dArea = peak.dArea;
        }
    }
    return quant.m_iQuantType == QuantType::PeakArea ? dArea : dTallest;
}

double dDerivativeValue(SCurve spectrum, const CMethodQuantParam& quant)
{
    const CValuesResult derivative = Derivative(spectrum, iDerivativeWindow(quant, spectrum.iSize()),
                                                quant.m_iDerivSmoothOrder, quant.m_iDerivOrder);
    return derivative ? ValueAt({spectrum.x, *derivative}, quant.m_dDerivWL).value_or(kNoValue) : kNoValue;
}
} // namespace

double dCorrectedReading(CValueSpan wavelengths, CValueSpan readings)
{
    switch (readings.size())
    {
    case 1: return readings[0];
    case 2: return readings[0] - readings[1];
    case 3: return readings[1] - dOnLine({wavelengths[0], readings[0]}, {wavelengths[2], readings[2]}, wavelengths[1]);
    default: return kNoValue;
    }
}

double dRatioOfReadings(CValueSpan readings, const CMethodQuantParam& quant)
{
    if (readings.size() != 2 && readings.size() != 3)
        return kNoValue;
    const double dBackground = readings.size() == 3 ? readings[2] : 0;
    const auto [dK0, dK1, dK2] = quant.m_kFactors;
    const double dRatio = dK0 * (readings[0] - dBackground) / (dK1 * (readings[1] - dBackground));
    if (!std::isfinite(dRatio))
        return kNoValue;
    switch (quant.m_iRatioOperand)
    {
    case RatioOperand::Plus: return dRatio + dK2;
    case RatioOperand::Minus: return dRatio - dK2;
    default: return dRatio * dK2;
    }
}

int iDerivativeWindow(const CMethodQuantParam& quant, int iPoints)
{
    return std::min(quant.m_iDerivWindow, iPoints / 2 - 1);
}

double dValueOfSpectrum(SCurve spectrum, const CMethodQuantParam& quant)
{
    return quant.m_iQuantType == QuantType::Derivative ? dDerivativeValue(spectrum, quant)
                                                       : dPeakValue(spectrum, quant);
}

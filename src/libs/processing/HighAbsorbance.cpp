#include "libs/processing/HighAbsorbance.h"

#include "libs/processing/Smoothing.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr double kNoisyAbsorbance = 3;
constexpr int kMedianPoints = 5;

double dTransmittance(double dAbsorbance)
{
    return std::pow(10.0, -dAbsorbance);
}

} // namespace

CValuesResult CorrectHighAbsorbance(CValueSpan absorbances, SHighAbsSettings settings, double dMaxAbs)
{
    if (absorbances.empty() || !bAllFinite(absorbances) || settings.iPercent < 0 || settings.iPercent > 100)
        return std::nullopt;
    const double dStray = settings.iPercent / 100.0 * dTransmittance(std::ranges::max(absorbances));
    if (dStray >= 1)
        return std::nullopt;

    std::vector<double> result(absorbances.begin(), absorbances.end());
    if (dStray > 0)
        for (double& dValue : result)
        {
            const double dCorrected = (dTransmittance(dValue) - dStray) / (1 - dStray);
            dValue = dCorrected > 0 ? std::min(-std::log10(dCorrected), dMaxAbs) : dMaxAbs;
        }

    if (settings.bMode2)
    {
        const CValuesResult medians = MovingMedian(result, kMedianPoints);
        if (!medians)
            return std::nullopt;
        std::ranges::transform(result, *medians, result.begin(), [](double dValue, double dMedian) {
            return dValue > kNoisyAbsorbance ? dMedian : dValue;
        });
    }
    return result;
}

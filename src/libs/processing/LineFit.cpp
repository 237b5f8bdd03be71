#include "libs/processing/LineFit.h"

#include <algorithm>
#include <cmath>

namespace
{

/// Summing the distances from the first value keeps the mean of equal values exact.
double dCentre(CValueSpan values)
{
    double dSum = 0;
    for (const double dValue : values)
        dSum += dValue - values.front();
    return values.front() + dSum / static_cast<double>(values.size());
}

} // namespace

std::optional<SLineFit> FitLine(SCurve curve)
{
    if (curve.iSize() < 2 || !bAllFinite(curve.x) || !bAllFinite(curve.y))
        return std::nullopt;

    const CDoublePt mean{dCentre(curve.x), dCentre(curve.y)};
    double dXX = 0;
    double dXY = 0;
    double dYY = 0;
    for (int i = 0; i < curve.iSize(); ++i)
    {
        const double dX = curve.x[i] - mean.x;
        const double dY = curve.y[i] - mean.y;
        dXX += dX * dX;
        dXY += dX * dY;
        dYY += dY * dY;
    }
    if (dXX == 0)
        return std::nullopt;

    SLineFit line;
    line.dSlope = dXY / dXX;
    line.dIntercept = mean.y - line.dSlope * mean.x;
    if (dYY > 0)
        line.r = std::clamp(dXY / std::sqrt(dXX * dYY), -1.0, 1.0);

    // The residuals are summed themselves: taking them from the sums above would cancel most of their digits.
    double dSquares = 0;
    for (int i = 0; i < curve.iSize(); ++i)
        dSquares += std::pow(curve.y[i] - mean.y - line.dSlope * (curve.x[i] - mean.x), 2);
    line.dRms = std::sqrt(dSquares / curve.iSize());
    return line;
}

std::optional<double> Noise(SCurve curve, double dFrom, double dTo)
{
    const SCurve part = Within(curve, dFrom, dTo);
    const auto line = FitLine(part);
    return line && part.iSize() >= 3 ? std::optional(line->dRms) : std::nullopt;
}

std::optional<SKineticsResult> Kinetics(SCurve curve, double dStartTime, double dEndTime, double dKFactor)
{
    const auto line = FitLine(Within(curve, dStartTime, dEndTime));
    if (!line)
        return std::nullopt;
    const double dSlope = line->dSlope * kSecondsPerMinute;
    return SKineticsResult{*line, dSlope, dKFactor * dSlope};
}

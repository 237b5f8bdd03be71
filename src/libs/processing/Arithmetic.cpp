#include "libs/processing/Arithmetic.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace
{

double dCombine(double a, SpectralOperator eOperator, double b, double dFullScale)
{
    switch (eOperator)
    {
    case SpectralOperator::Plus: return a + b;
    case SpectralOperator::Minus: return a - b;
    case SpectralOperator::Times: return a * b / dFullScale;
    case SpectralOperator::DividedBy: return a / b * dFullScale;
    }
    return kNoValue;
}

} // namespace

std::vector<double> Scaled(CValueSpan y, double dFactor)
{
    std::vector<double> result(y.size());
    std::ranges::transform(y, result.begin(), [=](double dValue) { return dValue * dFactor; });
    return result;
}

CValuesResult SpectralCalc(SOperand first, SpectralOperator eOperator, SOperand second, bool bPercent)
{
    if (first.curve.x.empty() || second.curve.x.empty())
        return std::nullopt;
    const CDoubleRange firstRange = XRange(first.curve.x);
    const CDoubleRange secondRange = XRange(second.curve.x);
    if (!bIsSameX(firstRange.dLow, secondRange.dLow) || !bIsSameX(firstRange.dHigh, secondRange.dHigh))
        return std::nullopt;

    CValuesResult result = Resample(second.curve, first.curve.x);
    if (result)
        std::ranges::transform(first.curve.y, *result, result->begin(), [&](double a, double b) {
            const double dValue = dCombine(a * first.dFactor, eOperator, b * second.dFactor, bPercent ? 100 : 1);
            return std::isfinite(dValue) ? dValue : kNoValue;
        });
    return result;
}

std::optional<CDoubleRange> CommonRange(std::span<const SCurve> curves)
{
    if (curves.empty() || std::ranges::any_of(curves, [](SCurve curve) { return curve.x.empty(); }))
        return std::nullopt;
    CDoubleRange range = XRange(curves.front().x);
    for (const SCurve& curve : curves)
        range = range.Intersection(XRange(curve.x));
    return range.dLow <= range.dHigh ? std::optional(range) : std::nullopt;
}

CValuesResult SumOfCurves(std::span<const SCurve> curves, CValueSpan x)
{
    if (curves.empty() || x.empty())
        return std::nullopt;
    std::vector<double> sum(x.size());
    for (const SCurve& curve : curves)
    {
        const CValuesResult y = Resample(curve, x);
        if (!y)
            return std::nullopt;
        std::ranges::transform(sum, *y, sum.begin(), std::plus{});
    }
    return sum;
}

CValuesResult AverageOfCurves(std::span<const SCurve> curves, CValueSpan x)
{
    CValuesResult result = SumOfCurves(curves, x);
    if (result)
        for (double& dValue : *result)
            dValue /= static_cast<double>(curves.size());
    return result;
}

CValuesResult Normalized(SCurve curve, double dX, double dValue)
{
    const double dReference = ValueAt(curve, dX).value_or(kNoValue);
    const double dFactor = dValue / dReference;
    if (!std::isfinite(dReference) || !std::isfinite(dFactor))
        return std::nullopt;
    return Scaled(curve.y, dFactor);
}

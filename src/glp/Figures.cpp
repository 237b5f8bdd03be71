#include "glp/Figures.h"

#include "framework/Numbers.h"
#include "libs/processing/LeastSquares.h"

#include <algorithm>

namespace
{
constexpr double kEpsilon = std::numeric_limits<double>::epsilon();

std::optional<double> Edge(SCurve curve, int iApex, int iDirection, double dHeight, EdgeRule rule)
{
    const bool bStopsOnHeight = rule == EdgeRule::Inner && iDirection > 0;
    for (int i = iApex + iDirection; i >= 0 && i < curve.iSize(); i += iDirection)
    {
        const CDoublePt outer = curve.At(i);
        const CDoublePt inner = curve.At(i - iDirection);
        if (bStopsOnHeight ? outer.y > dHeight : outer.y >= dHeight)
            continue;
        if (rule != EdgeRule::Interpolated)
            return rule == EdgeRule::Inner && iDirection < 0 ? inner.x : outer.x;
        if (inner.y == outer.y)
            return std::nullopt;
        return dInterpolateX(inner.x, inner.y, outer.x, outer.y, dHeight);
    }
    return std::nullopt;
}
} // namespace

std::optional<int> ChoosePeak(SCurve curve, const CPeakList& peaks, double dTarget, PeakChoice choice)
{
    const auto bIsBetter = [&](const CPeak& one, const CPeak& other) {
        const CDoublePt a = curve.At(one.iApex);
        const CDoublePt b = curve.At(other.iApex);
        if (choice == PeakChoice::Tallest && std::abs(a.y - b.y) >= kEpsilon)
            return a.y > b.y;
        return std::abs(a.x - dTarget) < std::abs(b.x - dTarget);
    };
    return peaks.empty() ? std::nullopt : std::optional(std::ranges::min(peaks, bIsBetter).iApex);
}

std::optional<double> WidthAtHeight(SCurve curve, int iApex, double dHeight, EdgeRule rule)
{
    const auto before = Edge(curve, iApex, -1, dHeight, rule);
    const auto after = Edge(curve, iApex, 1, dHeight, rule);
    return before && after ? std::optional(std::abs(*before - *after)) : std::nullopt;
}

std::vector<CValueSpan> Stretches(SCurve curve, double dFrom, double dStep)
{
    std::vector<CValueSpan> stretches;
    for (int iFirst = 0, i = 0; i < curve.iSize(); ++i)
    {
        const double dBoundary = dRoundDecimals(dFrom + dStep * double(stretches.size() + 1), 2);
        if (bIsSameX(curve.x[i], dBoundary) || (curve.x[i] > dBoundary) == (dStep > 0))
            stretches.push_back(curve.Slice(std::exchange(iFirst, i + 1), i).y);
    }
    return stretches;
}

double dMidValue(CValueSpan values)
{
    const auto range = ValueRange(values);
    return range ? std::midpoint(range->dLow, range->dHigh) : kNoValue;
}

std::optional<CDoubleRange> Spread(const std::vector<CValueSpan>& stretches, double (*reduce)(CValueSpan))
{
    std::vector<double> values(stretches.size());
    std::ranges::transform(stretches, values.begin(), reduce);
    return ValueRange(values);
}

double dTrimmedMean(std::vector<double> values)
{
    std::ranges::sort(values);
    return dMean(std::span(values).subspan(1, values.size() - 2));
}

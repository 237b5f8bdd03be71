#include "libs/processing/HalfBandwidth.h"

#include "framework/Numbers.h"

#include <cmath>

namespace
{

constexpr int kHeightDecimals = 4;
constexpr int kCrossingDecimals = 2;

/// The first X at which the curve reaches the height on its way from the outer point to the apex.
std::optional<double> Crossing(SCurve curve, int iOuter, int iApex, double dHeight, bool bDip)
{
    const int iStep = iOuter < iApex ? 1 : -1;
    const auto dAbove = [&](int i) { return (dRoundDigits(curve.y[i], kHeightDecimals) - dHeight) * (bDip ? -1 : 1); };
    for (int i = iOuter; i != iApex; i += iStep)
    {
        if (std::abs(dAbove(i)) < std::numeric_limits<double>::epsilon())
            return curve.x[i];
        if (dAbove(i) < 0 && dAbove(i + iStep) > 0)
            return dInterpolateX(curve.x[i], curve.y[i], curve.x[i + iStep], curve.y[i + iStep], dHeight);
    }
    return std::nullopt;
}

} // namespace

std::optional<SHalfBandwidth> HalfBandwidth(SCurve curve, double dStart, double dEnd, double dPeak)
{
    const int iStart = iNearestIndex(curve.x, dStart);
    const int iEnd = iNearestIndex(curve.x, dEnd);
    const int iApex = iNearestIndex(curve.x, dPeak);
    const auto [iFirst, iLast] = std::minmax(iStart, iEnd);
    if (iApex <= iFirst || iApex >= iLast || !bAllFinite(curve.Slice(iFirst, iLast).y))
        return std::nullopt;

    const CDoublePt start = curve.At(iStart);
    const CDoublePt end = curve.At(iEnd);
    const CDoublePt apex = curve.At(iApex);
    const double dBase = start.y + (end.y - start.y) * (apex.x - start.x) / (end.x - start.x);
    const double dHalf = dRoundDigits(apex.y - (apex.y - dBase) / 2, kHeightDecimals);

    const auto first = Crossing(curve, iFirst, iApex, dHalf, dBase > apex.y);
    const auto last = Crossing(curve, iLast, iApex, dHalf, dBase > apex.y);
    if (!first || !last)
        return std::nullopt;

    const CDoublePt ptA{dRoundDigits(*first, kCrossingDecimals), dHalf};
    const CDoublePt ptB{dRoundDigits(*last, kCrossingDecimals), dHalf};
    return SHalfBandwidth{start.x, end.x, apex.x, dRoundDigits(std::abs(ptA.x - ptB.x), kCrossingDecimals), ptA, ptB};
}

#include "libs/processing/Curve.h"

#include "libs/utility/NumberText.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace
{

/// The index of the first X that does not come before the value in the direction of the data.
int iLowerBound(CValueSpan x, double dX)
{
    const auto it = bFalls(x) ? std::ranges::lower_bound(x, dX, std::greater{}) : std::ranges::lower_bound(x, dX);
    return static_cast<int>(it - x.begin());
}

} // namespace

bool bAllFinite(CValueSpan values)
{
    return std::ranges::all_of(values, [](double dValue) { return bIsComputed(dValue); });
}

bool bRisesOrFalls(CValueSpan x)
{
    const auto bOutOfOrder = [bFalling = bFalls(x)](double a, double b) { return bFalling ? b >= a : b <= a; };
    return bAllFinite(x) && std::ranges::adjacent_find(x, bOutOfOrder) == x.end();
}

bool bFalls(CValueSpan x)
{
    return !x.empty() && x.back() < x.front();
}

std::optional<CDoubleRange> ValueRange(CValueSpan values)
{
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    CDoubleRange range{kInfinity, -kInfinity};
    for (const double dValue : values)
        if (bIsComputed(dValue))
            range = range.Union({dValue, dValue});
    return range.dLow <= range.dHigh ? std::optional(range) : std::nullopt;
}

CDoubleRange XRange(CValueSpan x)
{
    return CDoubleRange::Ordered(x.front(), x.back());
}

bool bIsSameX(double a, double b)
{
    const double dDistance = std::abs(a - b);
    return std::isfinite(dDistance) && dDistance <= 1e-9 * std::max({std::abs(a), std::abs(b), 1.0});
}

bool bCoversX(CValueSpan x, double dX)
{
    return !x.empty() && bIsSameX(XRange(x).dClamp(dX), dX);
}

int iNearestIndex(CValueSpan x, double dX)
{
    if (x.empty())
        return -1;
    const int iNext = std::min(iLowerBound(x, dX), static_cast<int>(x.size()) - 1);
    return iNext > 0 && std::abs(x[iNext - 1] - dX) <= std::abs(x[iNext] - dX) ? iNext - 1 : iNext;
}

std::optional<double> UniformStep(CValueSpan x)
{
    if (x.size() < 2)
        return std::nullopt;
    const double dStep = (x.back() - x.front()) / static_cast<double>(x.size() - 1);
    const double dTolerance = std::abs(dStep) * 1e-7;
    const auto bUneven = [=](double a, double b) { return !(std::abs(b - a - dStep) < dTolerance); };
    return std::ranges::adjacent_find(x, bUneven) == x.end() ? std::optional(dStep) : std::nullopt;
}

SCurve Within(SCurve curve, double dFrom, double dTo)
{
    if (curve.x.empty() || std::isnan(dFrom) || std::isnan(dTo))
        return {};
    const auto range = CDoubleRange::Ordered(dFrom, dTo);
    const auto bInside = [&](int i) { return bIsSameX(range.dClamp(curve.x[i]), curve.x[i]); };

    const bool bFalling = bFalls(curve.x);
    int iFirst = iNearestIndex(curve.x, bFalling ? range.dHigh : range.dLow);
    int iLast = iNearestIndex(curve.x, bFalling ? range.dLow : range.dHigh);
    if (!bInside(iFirst))
        ++iFirst;
    if (!bInside(iLast))
        --iLast;
    return iFirst <= iLast ? curve.Slice(iFirst, iLast) : SCurve{};
}

std::optional<double> ValueAt(SCurve curve, double dX)
{
    if (!bCoversX(curve.x, dX))
        return std::nullopt;
    const int iNearest = iNearestIndex(curve.x, dX);
    const CDoublePt near = curve.At(iNearest);
    if (curve.iSize() == 1 || bIsSameX(near.x, dX))
        return near.y;

    const bool bLater = (dX > near.x) != bFalls(curve.x);
    const CDoublePt far = curve.At(std::clamp(iNearest + (bLater ? 1 : -1), 0, curve.iSize() - 1));
    return near.y + (far.y - near.y) * (dX - near.x) / (far.x - near.x);
}

CValuesResult Resample(SCurve curve, CValueSpan x)
{
    if (x.empty())
        return std::vector<double>{};

    // Spectra of one series share their X values, and then need no search.
    const SCurve part = Within(curve, x.front(), x.back());
    if (std::ranges::equal(part.x, x, bIsSameX))
        return std::vector(part.y.begin(), part.y.end());

    std::vector<double> y;
    y.reserve(x.size());
    for (const double dX : x)
    {
        const auto value = ValueAt(curve, dX);
        if (!value)
            return std::nullopt;
        y.push_back(*value);
    }
    return y;
}

double dInterpolateX(double x1, double y1, double x2, double y2, double y)
{
    return x1 + (x2 - x1) * (y - y1) / (y2 - y1);
}

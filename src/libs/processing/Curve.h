#pragma once

#include "libs/utility/DoubleRange.h"

#include <limits>
#include <optional>
#include <span>
#include <vector>

/// The Y of a point that has no value. Graphs leave a gap there, and texts show the mark of a value not computed.
inline constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

/// A view of values. Throughout this library X values rise or fall strictly, and X and Y are equally long.
using CValueSpan = std::span<const double>;

/// Values computed from others; empty when the input did not allow the calculation.
using CValuesResult = std::optional<std::vector<double>>;

/// A view of a curve.
struct SCurve
{
    CValueSpan x;
    CValueSpan y;

    int iSize() const { return static_cast<int>(x.size()); }
    CDoublePt At(int iPoint) const { return {x[iPoint], y[iPoint]}; }
    /// The points from `iFirst` to `iLast`, both included.
    SCurve Slice(int iFirst, int iLast) const
    {
        return {x.subspan(iFirst, iLast - iFirst + 1), y.subspan(iFirst, iLast - iFirst + 1)};
    }
};

/// False when a value is not a number, infinite, or as large as the mark of a result that was not computed.
bool bAllFinite(CValueSpan values);

/// True for finite values of which each is above the one before, or each below.
bool bRisesOrFalls(CValueSpan x);

/// True when the last X is below the first.
bool bFalls(CValueSpan x);

/// The lowest and the highest finite value; nothing when there is none.
std::optional<CDoubleRange> ValueRange(CValueSpan values);

/// The lowest and the highest of ordered, non-empty X values.
CDoubleRange XRange(CValueSpan x);

/// True when two X values differ by rounding errors only.
bool bIsSameX(double a, double b);

/// True when the value lies between the first and the last X, rounding errors aside.
bool bCoversX(CValueSpan x, double dX);

/// The index of the X nearest to the value, also from outside the range; -1 without points.
int iNearestIndex(CValueSpan x, double dX);

/// The signed distance of evenly spaced X values; nothing when the spacing varies.
std::optional<double> UniformStep(CValueSpan x);

/// The points whose X lies between the two values, which may come in any order.
SCurve Within(SCurve curve, double dFrom, double dTo);

/// The Y of the point at this X, or of the straight line between its neighbours; nothing outside the curve.
std::optional<double> ValueAt(SCurve curve, double dX);

/// The curve's values at other ordered X values. Fails when one of them lies outside the curve.
CValuesResult Resample(SCurve curve, CValueSpan x);

/// The X at which the line through two points of different Y reaches `y`.
double dInterpolateX(double x1, double y1, double x2, double y2, double y);

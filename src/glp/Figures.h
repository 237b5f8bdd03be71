#pragma once

// The arithmetic of the checks. Nothing here knows of limits, texts or instruments.

#include "libs/processing/PeakFinder.h"

enum class PeakChoice
{
    Tallest, ///< Of equally tall ones, that nearest to the target.
    Nearest,
};

/// The index of the chosen peak's apex; nothing without peaks.
std::optional<int> ChoosePeak(SCurve curve, const CPeakList& peaks, double dTarget, PeakChoice choice);

/// Where the flank of a line is taken to cross the half height.
enum class EdgeRule
{
    FirstBelow,   ///< At the first point below it.
    Inner,        ///< Before the apex at the last point that is not below it, after it at the first that is not above.
    Interpolated, ///< Between those two points.
};

/// Nothing when a flank does not come down to that height.
std::optional<double> WidthAtHeight(SCurve curve, int iApex, double dHeight, EdgeRule rule);

/// Cuts a curve into stretches that end at the first point at or beyond dFrom + dStep, dFrom + 2 dStep and so on. What
/// is left over at the end is dropped.
std::vector<CValueSpan> Stretches(SCurve curve, double dFrom, double dStep);

/// Half way between the lowest and the highest.
double dMidValue(CValueSpan values);

/// The lowest and the highest of what `reduce` makes of each stretch; nothing without stretches.
std::optional<CDoubleRange> Spread(const std::vector<CValueSpan>& stretches, double (*reduce)(CValueSpan));

/// The mean of all but the lowest and the highest of three or more values.
double dTrimmedMean(std::vector<double> values);

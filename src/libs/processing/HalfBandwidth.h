#pragma once

#include "libs/processing/Curve.h"

struct SHalfBandwidth
{
    double dStart = 0;
    double dEnd = 0;
    double dPeak = 0;
    double dWidth = 0;
    CDoublePt ptLineA; ///< the crossing on the flank that comes first in the data
    CDoublePt ptLineB;
};

/// The width of a band or a dip at half its height over the chord from start to end.
///
/// The three X values are moved to their nearest points. Heights are compared at 4 decimals; each flank gives its
/// outermost crossing, rounded to 2 decimals. Fails when the peak is not between start and end, or a flank never
/// crosses the half height.
std::optional<SHalfBandwidth> HalfBandwidth(SCurve curve, double dStart, double dEnd, double dPeak);

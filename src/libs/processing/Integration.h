#pragma once

#include "libs/processing/Curve.h"

enum class IntegMethod
{
    Rectangular = 0,
    Trapezoid = 1,
    Romberg = 2
};

/// The area between the curve and the chord from its first to its last point, the same for rising and falling X.
///
/// Rectangles take the height at their lower X. Romberg's rule extrapolates the trapezoid sums of runs of 2, 4
/// or 8 equal intervals, and takes the trapezoid for an interval that belongs to no such run.
double dAreaAboveChord(SCurve curve, IntegMethod eMethod);

struct SAreaResult
{
    double dS1 = 0;    ///< between the curve and its chord
    double dS2 = 0;    ///< under the chord
    double dS3 = 0;    ///< S1 + S2
    double dAveS3 = 0; ///< S3 over the width: the mean Y value
};

/// The areas between the points nearest to the two X values. A range of one point has no area, and its mean is
/// that point's Y. Fails for a range that leaves the curve or holds a value that is not finite.
std::optional<SAreaResult> Area(SCurve curve, double dStart, double dEnd, IntegMethod eMethod);

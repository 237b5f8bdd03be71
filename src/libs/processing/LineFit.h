#pragma once

#include "libs/processing/Curve.h"

struct SLineFit
{
    double dSlope = 0;
    double dIntercept = 0;
    std::optional<double> r; ///< the correlation coefficient; a constant Y has none
    double dRms = 0;         ///< root mean square of the residuals: the noise
};

/// The least-squares line. Fails with fewer than two points or a value that is not finite.
std::optional<SLineFit> FitLine(SCurve curve);

/// The noise of the points between two X values. Fails with fewer than three points.
std::optional<double> Noise(SCurve curve, double dFrom, double dTo);

inline constexpr double kSecondsPerMinute = 60;

struct SKineticsResult
{
    SLineFit line; ///< over X in seconds
    double dSlopePerMinute = 0;
    double dActivity = 0; ///< K factor times the slope per minute
};

/// The rate of the points between two times, in seconds.
std::optional<SKineticsResult> Kinetics(SCurve curve, double dStartTime, double dEndTime, double dKFactor);

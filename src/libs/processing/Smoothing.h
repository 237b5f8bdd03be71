#pragma once

#include "libs/processing/Curve.h"

// Every function here widens an even window by one point. It fails when the window is longer than the data or
// shorter than three points, or when a value is not finite.

/// Least-squares smoothing. Points too near an end to be a window's centre are read off the outermost fit.
/// The order must be below the number of points.
CValuesResult SavitzkyGolay(CValueSpan y, int iPoints, int iOrder);

/// The derivative of the Savitzky-Golay polynomial per X unit, with its true sign on falling X. Unevenly spaced
/// points are fitted where they lie. The derivative order runs from 1 to the order of the polynomial.
CValuesResult Derivative(SCurve curve, int iPoints, int iOrder, int iDerivOrder);

/// Moving average. Near an end, over the largest window that is still centred.
CValuesResult MovingMean(CValueSpan y, int iPoints);

/// Moving median. Near an end, over the largest window that is still centred.
CValuesResult MovingMedian(CValueSpan y, int iPoints);

/// Gaussian weights with sigma = (points - 1) / 4. Near an end, over the largest window that is still centred.
CValuesResult GaussianSmooth(CValueSpan y, int iPoints);

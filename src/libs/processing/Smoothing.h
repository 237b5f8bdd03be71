#pragma once

#include "libs/processing/Curve.h"

// Every function here widens an even window by one point. It fails when the window is longer than the data or
// shorter than three points, or when a value is not finite.

/// Least-squares smoothing. The ends follow the polynomial of the first and the last full window.
/// The order must be below the number of points.
CValuesResult SavitzkyGolay(CValueSpan y, int iPoints, int iOrder);

/// The derivative of the Savitzky-Golay polynomial per X unit, with its true sign on falling X. Unevenly spaced
/// points are fitted where they lie. The derivative order runs from 1 to the order of the polynomial.
CValuesResult Derivative(SCurve curve, int iPoints, int iOrder, int iDerivOrder);

/// Moving average. The window shrinks symmetrically at the ends.
CValuesResult MovingMean(CValueSpan y, int iPoints);

/// Moving median. The window shrinks symmetrically at the ends.
CValuesResult MovingMedian(CValueSpan y, int iPoints);

/// Gaussian weights with sigma = (points - 1) / 4. The window shrinks symmetrically at the ends.
CValuesResult GaussianSmooth(CValueSpan y, int iPoints);

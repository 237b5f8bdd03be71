#pragma once

// Polynomials, given by their coefficients with the constant first, and the statistics of repeated values.

#include "libs/processing/Curve.h"

/// The least-squares polynomial through points in any order, by QR on centred and scaled values. Through zero
/// its constant is 0. Fails when the X values do not determine it, or a value is not finite.
CValuesResult FitPolynomial(CValueSpan x, CValueSpan y, int iOrder, bool bThroughZero = false);

double dEvaluatePolynomial(CValueSpan coefficients, double dX);

std::vector<double> DerivativeOfPolynomial(CValueSpan coefficients);

/// The real roots in ascending order. A constant has none.
std::vector<double> RealRoots(CValueSpan coefficients);

/// NaN without values.
double dMean(CValueSpan values);

/// Of a sample, with n - 1; NaN for fewer than two values.
double dStandardDeviation(CValueSpan values);

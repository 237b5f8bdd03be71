#pragma once

#include "libs/processing/Curve.h"

enum class SpectralOperator
{
    Plus = 0,
    Minus = 1,
    Times = 2,
    DividedBy = 3
};

/// One side of a spectral calculation.
struct SOperand
{
    SCurve curve;
    double dFactor = 1;
};

/// Every value times the factor.
std::vector<double> Scaled(CValueSpan y, double dFactor);

/// `first operator second` at the X values of the first. Fails when the two X ranges differ. Products and quotients
/// of percentages stay percentages. A division by zero leaves that point not computed.
CValuesResult SpectralCalc(SOperand first, SpectralOperator eOperator, SOperand second, bool bPercent);

/// The X range that all the curves cover; nothing when they share none.
std::optional<CDoubleRange> CommonRange(std::span<const SCurve> curves);

/// The sum and the mean of the curves at these X values. They fail when a curve does not cover them.
CValuesResult SumOfCurves(std::span<const SCurve> curves, CValueSpan x);
CValuesResult AverageOfCurves(std::span<const SCurve> curves, CValueSpan x);

/// The values scaled so that the curve reads `dValue` at `dX`. Fails outside the curve and where it is zero.
CValuesResult Normalized(SCurve curve, double dX, double dValue);

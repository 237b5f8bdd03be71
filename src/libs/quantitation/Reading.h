#pragma once

// From the readings of one measurement to its value. What cannot be computed is NaN.

#include "libs/method/MethodQuantParam.h"
#include "libs/processing/Curve.h"

/// One wavelength: A1. Two: A1 - A2. Three: A2 less the straight line between the outer two.
double dCorrectedReading(CValueSpan wavelengths, CValueSpan readings);

/// (K0 * a) / (K1 * b), then plus, minus or times K2. A third reading is first subtracted from both.
double dRatioOfReadings(CValueSpan readings, const CMethodQuantParam& quant);

/// The method's window, or a shorter one for a spectrum of few points.
int iDerivativeWindow(const CMethodQuantParam& quant, int iPoints);

/// The area or the height, above the chord between its bounds, of the tallest peak whose apex lies in the method's
/// window; or the derivative at the method's wavelength.
double dValueOfSpectrum(SCurve spectrum, const CMethodQuantParam& quant);

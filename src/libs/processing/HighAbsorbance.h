#pragma once

#include "libs/processing/Curve.h"

struct SHighAbsSettings
{
    int iPercent = 0;    ///< mode 1: this share (0-100) of the lowest transmittance is taken as stray light
    bool bMode2 = false; ///< mode 2: points above 3 Abs are replaced by a 5-point median

    bool operator==(const SHighAbsSettings&) const = default;
};

/// Corrects absorbances for stray light s, T' = (T - s) / (1 - s), up to `dMaxAbs`, and then evens out the noisy
/// points. Fails for values that are not finite, and when the stray light would be all of the light.
CValuesResult CorrectHighAbsorbance(CValueSpan absorbances, SHighAbsSettings settings, double dMaxAbs);

#pragma once

// Munsell hue, value and chroma by ASTM D1535, for colours under illuminant C and the 2 degree observer.

#include "libs/processing/ColorValues.h"

#include <optional>

struct SMunsell
{
    double dHue = 0; ///< On the circle of 100: 5 is 5R, 15 is 5YR.
    double dValue = 0;
    double dChroma = 0;
};

enum class HVCOption
{
    Chromatic, ///< "5.0R 4.0/14.0"
    Neutral    ///< The notation for greys, with what tinge there is in brackets: "N 7.5/(Y 0.3)"
};

/// By inverse interpolation in the renotation. Nothing for a colour that lies outside it.
std::optional<SMunsell> MunsellOf(const cresult_rec& color);

/// The notation, or "*****". A colour whose chroma rounds to 0 is written "N 7.5" with either option.
QString CalcHVC(const cresult_rec& color, HVCOption iOption);

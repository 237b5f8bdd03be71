#pragma once

#include "framework/ResourceString.h"

inline constexpr CResourceString IDS_APPLI_PARAMETERS{352, "Applied Measurement Parameters"};
inline constexpr CResourceString IDS_SPECTRUM_CORRECT{403, "Spectrum Correct"};
inline constexpr CResourceString IDS_COLOR_RANGE{1742, "WL range is between 780nm and 380nm."};
inline constexpr CResourceString IDS_FACTORS_BEYOND_DATA{1746, "Error ((Factor WL range) > (Data WL range))"};
inline constexpr CResourceString IDS_DAYLIGHT_DATA_MODE{1772, "The data mode is not for Daylight Calculation."};

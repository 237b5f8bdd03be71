#pragma once

#include "framework/ResourceString.h"

inline constexpr CResourceString IDS_WAVELENGTH_DATA_TABLE{653, "Wavelength data table"};
inline constexpr CResourceString IDS_WAVE_CLIPBOARD_FORMAT{1466, "Wavelength"};
inline constexpr CResourceString IDS_SOLAR_PAINT_OVERLAY{
    1780, "The solar radiation reflectance (Paint) data file is no overlapped data file."};

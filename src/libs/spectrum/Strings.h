#pragma once

#include "framework/ResourceString.h"

inline constexpr CResourceString IDS_TIME_SCAN{394, "Time Scan"};
inline constexpr CResourceString IDS_WAVELENGTH_SCAN{395, "Wavelength Scan"};
inline constexpr CResourceString IDS_SPECTRUM_PROPERTIES{1448, "Spectrum Properties"};
inline constexpr CResourceString IDS_DISPLAY_SPECTRA{1552, "Display Spectra"};
inline constexpr CResourceString IDS_SAMPLE_COMMENT{1707, "Sample/Comment"};
inline constexpr CResourceString IDS_FIRST_OF_SHOWN{4479, "Parameters of %s, the first of the %d shown"};

#pragma once

#include "libs/method/Strings.h"
#include "libs/quantitation/Strings.h"
#include "modes/scan/Strings.h"

inline constexpr CResourceString IDS_TOO_FEW_STANDARDS_FOR_ORDER{
    1592, "There are not enough standards for a calibration of this order."};
inline constexpr CResourceString IDS_DATA_HAS_NO_SPECTRUM{1699, "This data does not include the spectrum."};
inline constexpr CResourceString IDS_ENTER_VALUE_IN_TWO_RANGES{
    57352, "Please enter a value from %5.4f to %5.4f, or from %5.4f to %5.4f."};

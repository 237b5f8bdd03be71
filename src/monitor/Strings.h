#pragma once

#include "framework/ResourceString.h"

inline constexpr CResourceString IDS_NO_SAMPLES{
    1574, "No samples have been defined.\nWould you like to edit the sample table now?"};
inline constexpr CResourceString IDS_COULD_NOT_SAVE{1593, "Could not save file "};
inline constexpr CResourceString IDS_KEY_LAST_BASELINE{1641, "Last Baseline"};
inline constexpr CResourceString IDS_SERIES_IS_OPEN{
    1739, "Measurement is being executed now.\nStop measurement by clicking End button."};
inline constexpr CResourceString IDS_NO_STARTUP_METHOD{
    57348, "The selected method file can not find. The latest method file will be used.\nConfirm the selected method "
           "file in Option/Start up tab."};

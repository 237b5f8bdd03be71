#pragma once

#include "framework/ResourceString.h"

inline constexpr CResourceString IDS_TIME_CLIPBOARD_FORMAT{1471, "UV_TIME"};
inline constexpr CResourceString IDS_END_BEFORE_START{
    1596, "The end time for the kinetics calculation must be greater than the start time."};
inline constexpr CResourceString IDS_SECONDS{1597, "s"};
inline constexpr CResourceString IDS_ENTER_BETWEEN{1598, "Please enter a number between"};
inline constexpr CResourceString IDS_AND{1599, "and"};
inline constexpr CResourceString IDS_ENTER_IN_TWO_RANGES{
    57349, "Please enter a value from %5.7f to %5.7f, or from %5.7f to %5.7f."};

#pragma once

#include "framework/ResourceString.h"

inline constexpr CResourceString IDS_SCALE{1565, "Scale"};

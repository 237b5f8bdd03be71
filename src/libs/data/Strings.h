#pragma once

#include "framework/ResourceString.h"

inline constexpr CResourceString IDS_INCOMPLETE{4950, "%s (incomplete)"};

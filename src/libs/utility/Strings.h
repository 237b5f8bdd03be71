#pragma once

#include "framework/Strings.h"

inline constexpr CResourceString IDS_NO_VALUE{359, "*****"};
inline constexpr CResourceString IDS_INCOMPLETE{4950, "%s (incomplete)"};
inline constexpr CResourceString IDS_EVENT_LOG{1472, "Event Log"};
inline constexpr CResourceString IDS_GLP_LOG{3000, "GLP/GMP Log"};

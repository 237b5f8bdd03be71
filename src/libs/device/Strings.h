#pragma once

#include "framework/ResourceString.h"

inline constexpr CResourceString IDS_INSTRUMENT_TYPE_KEY{25, "UV Instrument Type"};
inline constexpr CResourceString IDS_NEW_Q4710_METHOD{1481, "Q-4710 Method"};
inline constexpr CResourceString IDS_MODEL_Q5210{1482, "Q-5210 Spectrophotometer"};
inline constexpr CResourceString IDS_MODEL_Q4710{1483, "Q-4710 Spectrophotometer"};
inline constexpr CResourceString IDS_MODEL_Q4710_TYPE_0{1728, "Q-4710 Spectrophotometer"};
inline constexpr CResourceString IDS_MODEL_Q4710_TYPE_1{1729, "Q-7610 Spectrophotometer"};
inline constexpr CResourceString IDS_MODEL_Q4710_TYPE_2{1744, "Q-4710 Spectrophotometer"};
inline constexpr CResourceString IDS_MODEL_Q4710_TYPE_3{1745, "Q-7610 Spectrophotometer"};
inline constexpr CResourceString IDS_NEW_Q6901_METHOD{1747, "Q-6901 Method"};
inline constexpr CResourceString IDS_NEW_Q3500_METHOD{1748, "Q-3500 Method"};
inline constexpr CResourceString IDS_MODEL_Q6901{1749, "Q-6901 Spectrophotometer"};
inline constexpr CResourceString IDS_MODEL_Q3500{1750, "Q-3500 Spectrophotometer"};
inline constexpr CResourceString IDS_MODEL_Q6300{1758, "Q-6300 Spectrophotometer"};
inline constexpr CResourceString IDS_MODEL_Q8500{1759, "Q-8500 Spectrophotometer"};
inline constexpr CResourceString IDS_MODEL_Q8510{1760, "Q-8510 Spectrophotometer"};
inline constexpr CResourceString IDS_NEW_Q6400_METHOD{1761, "Q-6400 Method"};
inline constexpr CResourceString IDS_NEW_Q9100_METHOD{1762, "Q-9100 Method"};
inline constexpr CResourceString IDS_MODEL_Q6400{1763, "Q-6400 Spectrophotometer"};
inline constexpr CResourceString IDS_MODEL_Q9100{1764, "Q-9100 Spectrophotometer"};
inline constexpr CResourceString IDS_MODEL_Q9110{1765, "Q-9110 Spectrophotometer"};
inline constexpr CResourceString IDS_MODEL_Q8800{1766, "Q-8800 Spectrophotometer"};
inline constexpr CResourceString IDS_MODEL_Q8800H{1767, "Q-8800H Spectrophotometer"};
inline constexpr CResourceString IDS_NEW_Q8800_METHOD{1768, "Q-8800/8800H Method"};
inline constexpr CResourceString IDS_NEW_QH3550_METHOD{1781, "QH3550 Method"};
inline constexpr CResourceString IDS_MODEL_QH3550{1783, "QH3550 Spectrophotometer"};
inline constexpr CResourceString IDS_MODEL_QH3550_ADVANCED{1791, "QH3550 Spectrophotometer Advanced"};
inline constexpr CResourceString IDS_NEW_QH3550AD_METHOD{1792, "QH3550AD+ Method"};
inline constexpr CResourceString IDS_MODEL_Q6901_TYPE_0{1818, "Q-6901 Spectrophotometer"};
inline constexpr CResourceString IDS_MODEL_Q6901_TYPE_1{1819, "Q-2301 Spectrophotometer"};
inline constexpr CResourceString IDS_MODEL_Q2600{1976, "Q-2600 Spectrophotometer"};
inline constexpr CResourceString IDS_NEW_Q2600_METHOD{1977, "Q-2600 Method"};
inline constexpr CResourceString IDS_OTHER_PARAMETERS{4477, "Other Parameters"};
inline constexpr CResourceString IDS_NOT_RECORDED{4478, "Not recorded"};

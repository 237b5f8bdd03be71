#pragma once

#include "framework/ResourceString.h"

// Files hold the names of the steps, so these texts must never change.
inline constexpr CResourceString IDS_AREA_RESULT{53, "Area calculation result"};
inline constexpr CResourceString IDS_DERIVATIVE{1664, "Derivative"};
inline constexpr CResourceString IDS_SG_SMOOTHED{1724, "Savitsky-Golay Smoothed"};
inline constexpr CResourceString IDS_MEAN_SMOOTHED{1725, "Mean Smoothed"};
inline constexpr CResourceString IDS_MEDIAN_SMOOTHED{1726, "Median Smoothed"};
inline constexpr CResourceString IDS_SPECTRAL_ARITHMETIC{1727, "Spectral arithmetic"};
inline constexpr CResourceString IDS_DERIVATIVE_JAPANESE{2409, "微分"};
inline constexpr CResourceString IDS_AREA_RESULT_JAPANESE{2410, "面積計算結果"};
inline constexpr CResourceString IDS_SPECTRAL_ARITHMETIC_JAPANESE{2411, "ｽﾍﾟｸﾄﾙ演算"};
inline constexpr CResourceString IDS_AVERAGED_SPECTRUM{4343, "Averaged Spectrum"};
inline constexpr CResourceString IDS_SUMMARIZED_SPECTRUM{4344, "Summarized Spectrum"};
// These four steps have no numbered text: their names are written into files and read back as they stand, in every
// language, so they are plain constants rather than texts of the table.
inline constexpr const char* kGaussianStepName = "Gaussian Smoothed";
inline constexpr const char* kHalfBandwidthStepName = "Half bandwidth";
inline constexpr const char* kHighAbsStepName = "High Abs Correction";
inline constexpr const char* kNormalizedStepName = "Normalized Spectrum";

inline constexpr CResourceString IDS_HALF_BANDWIDTH_RESULT{4358, "Result of half bandwidth calculation"};

inline constexpr CResourceString IDS_COLOR_X{307, "X  ="};
inline constexpr CResourceString IDS_COLOR_Y{308, "Y  ="};
inline constexpr CResourceString IDS_COLOR_Z{309, "Z  ="};
inline constexpr CResourceString IDS_COLOR_L_STAR{310, "L* ="};
inline constexpr CResourceString IDS_COLOR_A_STAR{311, "a* ="};
inline constexpr CResourceString IDS_COLOR_B_STAR{312, "b* ="};
inline constexpr CResourceString IDS_OBSERVER_2{328, "2  deg."};
inline constexpr CResourceString IDS_OBSERVER_10{329, "10 deg."};

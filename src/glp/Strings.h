#pragma once

#include "framework/ResourceString.h"

inline constexpr CResourceString IDS_GLP_REPORT_TITLE{565, "GLP/GMP Test Report"};
inline constexpr CResourceString IDS_JP_FILTER_DATA{570, "Wavelength Accuracy JP (Filter) Test Data"};
inline constexpr CResourceString IDS_JP_D2_DATA{571, "Wavelength Accuracy JP (D2) Test Data"};
inline constexpr CResourceString IDS_JP_HG_DATA{572, "Wavelength Accuracy JP (Hg) Test Data"};
inline constexpr CResourceString IDS_JP_PHOT_ACCURACY_DATA{573, "Photometric Accuracy JP Test Data"};
inline constexpr CResourceString IDS_GLP_REPORT_FILE{1961, "Report.GDR"};
inline constexpr CResourceString IDS_TEST_RESULTS{1962, "Test Results"};
inline constexpr CResourceString IDS_PHOT_ACCURACY_DATA{1963, "Photometric Accuracy Test Data"};
inline constexpr CResourceString IDS_PHOT_REPRODUCIBILITY_DATA{1965, "Photometry Reproducibility Test Data"};
inline constexpr CResourceString IDS_HARDWARE_RESULTS{1966, "Hardware Check Results"};

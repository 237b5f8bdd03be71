#pragma once

#include "framework/ResourceString.h"

inline constexpr CResourceString IDS_KIND_WAVELENGTH{600, "Wavelength Scan"};
inline constexpr CResourceString IDS_KIND_TIME{601, "Time Scan"};
inline constexpr CResourceString IDS_KIND_COLOR{602, "Color Calculation Scan"};
inline constexpr CResourceString IDS_KIND_APPLIED{603, "Applied Measurement"};
inline constexpr CResourceString IDS_KIND_NUCLEIC_ACID{604, "Nucleic Acid Measurement"};
inline constexpr CResourceString IDS_KIND_GLP_WAVELENGTH{605, "WL scan of GLP/GMP"};
inline constexpr CResourceString IDS_KIND_GLP_TIME{606, "Time scan of GLP/GMP"};
inline constexpr CResourceString IDS_CANNOT_FIND_FILE{610, "Cannot find the specified file."};
inline constexpr CResourceString IDS_WAVELENGTH_COLUMN{642, "Wavelength"};
inline constexpr CResourceString IDS_SAMPLE_NAME_COLUMN{643, "Sample Name"};
inline constexpr CResourceString IDS_NANOMETRES{647, "nm"};
inline constexpr CResourceString IDS_CANNOT_NORMALIZE{678, "It cannot be standardized with the specified data."};
inline constexpr CResourceString IDS_OVERLAY_LIMIT{
    1586, "The data specified cannot be added to this overlay.\nThe maximum number of data in an overlay is  "};
inline constexpr CResourceString IDS_TOO_FEW_TO_SMOOTH{
    1610, "This spectrum contains too few data points to calculate the smoothing function."};
inline constexpr CResourceString IDS_TOO_FEW_TO_DERIVE{
    1611, "This spectrum contains too few data points to calculate the derivative."};
inline constexpr CResourceString IDS_KEEP_ONE_SPECTRUM{1653, "The window must contain at least one spectrum."};
inline constexpr CResourceString IDS_AREA_CALCULATION{1800, "Area Calculation"};
inline constexpr CResourceString IDS_AREA_RANGE{1801, "Calculation Range : "};
inline constexpr CResourceString IDS_AREA_S1{1802, " S1 = "};
inline constexpr CResourceString IDS_AREA_S2{1803, " S2 = "};
inline constexpr CResourceString IDS_AREA_S3{1804, " S3 = "};
inline constexpr CResourceString IDS_AREA_SUM_NOTE{1805, "    (S3 = S1 + S2)"};
inline constexpr CResourceString IDS_AREA_AVERAGE{1806, " Ave(S3) = "};
inline constexpr CResourceString IDS_DIFFERENT_RANGES{1810,
                                                      "Can not calculate! Because of different wavelength ranges."};
inline constexpr CResourceString IDS_HISTORY_FULL{
    61781, "This spectrum has been processed %d times, as often as its data file can record. It cannot be processed "
           "further."};
inline constexpr CResourceString IDS_DIFFERENT_DATA_MODES{1824, "Inadequate data mode. Use the same data mode."};
inline constexpr CResourceString IDS_READOUT_X{1831, "X Axis value"};
inline constexpr CResourceString IDS_READOUT_DATA{1832, "Data"};
inline constexpr CResourceString IDS_READOUT_SAMPLE{1833, "Sample"};
inline constexpr CResourceString IDS_READOUT_FULL{
    1944, "The maximum number of data is %d. \nThe data specified cannot be added."};
inline constexpr CResourceString IDS_CHOOSE_FILE{1945, "Choose a file."};
inline constexpr CResourceString IDS_CHOOSE_TO_ADD{1946, "Choose a spectrum to add."};
inline constexpr CResourceString IDS_CHOOSE_TO_REMOVE{1947, "Choose a spectrum to remove."};
inline constexpr CResourceString IDS_DERIVATIVE_ORDERS{
    3066, "Parameter is unusual. In order to carry out Derivative processing, please input so that Derivative order "
          "becomes below Smoothing order."};
inline constexpr CResourceString IDS_NO_WAVELENGTH_RANGE{
    4340, "The wavelength range necessary for the calculation doesn't exist.\nPlease check the wavelength area(greater "
          "than %.fnm) include all spectrum."};
inline constexpr CResourceString IDS_NO_TIME_RANGE{
    4341, "The time range necessary for the calculation doesn't exist.\nPlease check the time range (greater than "
          "%.fs) include all spectrum."};
inline constexpr CResourceString IDS_RANGE_START_WL{4345, "&Start WL:"};
inline constexpr CResourceString IDS_RANGE_END_WL{4346, "&End WL:"};
inline constexpr CResourceString IDS_RANGE_START_TIME{4347, "&Start time:"};
inline constexpr CResourceString IDS_RANGE_END_TIME{4348, "&End time:"};
inline constexpr CResourceString IDS_NORMALIZED_WL{4349, "&Normalized WL:"};
inline constexpr CResourceString IDS_NORMALIZED_TIME{4350, "&Normalized time:"};
inline constexpr CResourceString IDS_AVERAGE_NAME{4351, "Average %d"};
inline constexpr CResourceString IDS_SUMMARIZED_NAME{4352, "Summalized %d"};
inline constexpr CResourceString IDS_NORMALIZED_NAME{4353, "Normalized %d"};
inline constexpr CResourceString IDS_STANDARD_VALUE_KEY{4354, "Standard value"};
inline constexpr CResourceString IDS_WAVELENGTH_RANGE_NARROW{
    4355, "Please specify wavelength range (Start WL - End WL) over %.fnm."};
inline constexpr CResourceString IDS_TIME_RANGE_NARROW{4356,
                                                       "Please specify time range (End time - Start time) over %.fs."};
inline constexpr CResourceString IDS_HALF_BANDWIDTH_PRINT_KEY{4360, "halfbandwidthWithSpectrum"};
inline constexpr CResourceString IDS_START_EQUALS_END{
    4361, "Can not calculate because Start wavelength equal to End wavelength."};
inline constexpr CResourceString IDS_PEAK_NOT_BETWEEN{4362, "Please specify Peak wavelength between Start and End."};
inline constexpr CResourceString IDS_STD_LINE_FILES{7549, "Standard line Files (*.usd)"};
inline constexpr CResourceString IDS_STD_FACTOR_FILES{7557, "Standard line Factor Files (*.ufa)"};
inline constexpr CResourceString IDS_ASK_DELETE_READING{32859, "Would you like to delete the data?"};
inline constexpr CResourceString IDS_ASK_DELETE_ALL_READINGS{32860, "Would you like to delete the all data?"};

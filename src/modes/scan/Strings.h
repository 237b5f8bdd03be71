#pragma once

#include "framework/ResourceString.h"

inline constexpr CResourceString IDS_REFLECT_OVERLAID{615, "Can not reflect method because the Data is overlaid."};
inline constexpr CResourceString IDS_REFLECT_GLP{616, "Can not reflect method from GLP/GMP data file."};
inline constexpr CResourceString IDS_OVERLAY{1470, "Overlay"};
inline constexpr CResourceString IDS_ASK_SAVE_DATA{1682,
                                                   "%s has not been saved. Would you like to save the data now ?"};
inline constexpr CResourceString IDS_WRONG_DATA_MODE{1691, "Inadequate data mode.There is no overlapped data file."};
inline constexpr CResourceString IDS_WRONG_DATA_MODE_IN_FILE{
    1692, "The '%s' file is a inadequate data mode. \nThis file cannot overlay."};
inline constexpr CResourceString IDS_NAME_OF_OPEN_FILE{
    1836, "Quorlan cannot give a file the same name as an open data file or original file.\nType a different name for "
          "the data file you want to save."};
inline constexpr CResourceString IDS_SMOOTHING_SKIPPED{3073, "Data points are lack. Smoothing processing was skipped."};
inline constexpr CResourceString IDS_ARITHMETIC_NOT_REPEATED{
    61761, "The spectral arithmetic could not be repeated: its second spectrum is missing or does not fit. The first "
           "spectrum is shown without it."};
inline constexpr CResourceString IDS_PROBLEM_SAVING{57347,
                                                    "Problem to save file to target disk.  Check your target disk."};

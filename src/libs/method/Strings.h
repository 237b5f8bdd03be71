#pragma once

#include "framework/ResourceString.h"

inline constexpr CResourceString IDS_NO_PERTINENT_FILES{52, "No pertinent files are found."};
inline constexpr CResourceString IDS_METHOD_UNREADABLE{268, "Analysis condition file : %s cannot be read."};
inline constexpr CResourceString IDS_METHOD_OF_OTHER_MODEL{
    490, "Because the selected method file is a method file for %s, it is not possible to use it."};
inline constexpr CResourceString IDS_METHOD_OF_OTHER_TYPE{
    491, "Because the selected method file is a method file for %s, it is not possible to use it.\nPlease save it "
         "after loading the method file by using \"Open\" command of the File menu, and correcting the photometer "
         "name in the General tab. After that, please select the Method command of the Edit menu and load it again by "
         "using Load button in the General tab."};
inline constexpr CResourceString IDS_SPECIFIED_DUPLICATED{644, "The specified wavelength is duplicated."};
inline constexpr CResourceString IDS_SPECIFIED_NOT_ENTERED{645, "A specified wavelength is not entered."};
inline constexpr CResourceString IDS_SPECIFIED_OUT_OF_RANGE{646, "Specified wavelength out of range."};
inline constexpr CResourceString IDS_METHOD_IS_FOR_GLP{3054, "This method file:%s is for GLP/GMP measurement mode. "};
inline constexpr CResourceString IDS_FILE_PATH_TOO_LONG{3063, "File: %s is over %d characters."};
inline constexpr CResourceString IDS_WRONG_FILE_NAME{3067, "File name:%s is not correct. A file cannot be saved."};
inline constexpr CResourceString IDS_INPUT_FILE_NAME{4342, "Input file name."};
inline constexpr CResourceString IDS_BAD_FILE_NAME{
    4406, "A file name cannot contain any of the following characters:\n \\/:*?\"<>|"};

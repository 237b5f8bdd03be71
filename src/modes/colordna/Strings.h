#pragma once

#include "framework/ResourceString.h"

inline constexpr CResourceString IDS_HUNTER_L{313, "L  ="};
inline constexpr CResourceString IDS_HUNTER_A{314, "a  ="};
inline constexpr CResourceString IDS_HUNTER_B{315, "b  ="};
inline constexpr CResourceString IDS_COLOR_U_STAR{316, "u* ="};
inline constexpr CResourceString IDS_COLOR_V_STAR{317, "v* ="};
inline constexpr CResourceString IDS_CHROMATICITY{318, "( x , y ) = "};
inline constexpr CResourceString IDS_COLOR_STANDARD{319, "Standard"};
inline constexpr CResourceString IDS_DIFF_E_STAR_AB{321, "d(E*ab) ="};
inline constexpr CResourceString IDS_DIFF_E_STAR_UV{322, "d(E*uv) ="};
inline constexpr CResourceString IDS_DIFF_E_HUNTER{323, "d(Eab)  ="};
inline constexpr CResourceString IDS_DIFF_L_STAR{336, "d(L*) ="};
inline constexpr CResourceString IDS_DIFF_A_STAR{337, "d(a*) ="};
inline constexpr CResourceString IDS_DIFF_B_STAR{338, "d(b*) ="};
inline constexpr CResourceString IDS_DIFF_HUNTER_L{339, "d(L)  ="};
inline constexpr CResourceString IDS_DIFF_HUNTER_A{340, "d(a)  ="};
inline constexpr CResourceString IDS_DIFF_HUNTER_B{341, "d(b)  ="};
inline constexpr CResourceString IDS_DIFF_U_STAR{342, "d(u*) ="};
inline constexpr CResourceString IDS_DIFF_V_STAR{343, "d(v*) ="};
inline constexpr CResourceString IDS_COLOR_PARAMETERS{351, "Color Parameters"};
inline constexpr CResourceString IDS_DOMINANT_WAVELENGTH{353, "Dominant Wavelength ="};
inline constexpr CResourceString IDS_EXCITATION_PURITY{354, "Excitation purity ="};
inline constexpr CResourceString IDS_HVC{355, "HV/C ="};
inline constexpr CResourceString IDS_YELLOW_INDEX{356, "Yellow Index ="};
inline constexpr CResourceString IDS_WHITENESS{363, "W ="};
inline constexpr CResourceString IDS_TINT{364, "TW ="};
inline constexpr CResourceString IDS_DNA_MEASUREMENT{401, "Nucleic Acid Measurement"};
inline constexpr CResourceString IDS_CORRECTION_OF_THICKNESS{402, "Correction Of Thickness"};
inline constexpr CResourceString IDS_BAD_COLOR_STANDARD{1743, "Error (Standard Sample Calculation)"};
inline constexpr CResourceString IDS_COLOR_DATA_MODE{1771,
                                                     "The data mode of the Color calculation should be %T or %R."};
inline constexpr CResourceString IDS_DNA_WAVELENGTH_MISSING{
    1773, "The data of wavelength necessary for the calculation doesn't exist."};
inline constexpr CResourceString IDS_DNA_DATA_MODE{1774, "The data mode is not for Nucleic Acid Calculation."};
inline constexpr CResourceString IDS_DNA_PARAMETERS{1949, "Nucleic acid calculation parameter"};

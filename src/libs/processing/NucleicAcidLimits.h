#pragma once

#include "libs/utility/DoubleRange.h"

/// The ranges of the nucleic-acid settings: what the pages accept, and what a file may hold.
namespace DNALimits
{
inline constexpr CDoubleRange kWavelength{190, 1100};
inline constexpr CDoubleRange kConcFactor{0.01, 99999.99};
inline constexpr CDoubleRange kBackground{-9.9999, 9.9999};
inline constexpr CDoubleRange kExpectedRatio{0.001, 99.999};
inline constexpr CDoubleRange kPurity{0, 999.9};
inline constexpr CDoubleRange kProteinFactor{0, 9999.99};
inline constexpr CDoubleRange kBaseAbsorptivity{0.01, 999.99};
/// E1 and E3 are divisors; E2 is zero for a dye that is clear where the oligonucleotide is read.
inline constexpr CDoubleRange kAbsorptivity{1, 99999999};
inline constexpr CDoubleRange kCrossAbsorptivity{0, kAbsorptivity.dHigh};
} // namespace DNALimits

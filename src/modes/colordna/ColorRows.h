#pragma once

// Which colour values are shown, in which order and in which words. One catalogue serves the table, its text and its
// printout, and the reports.

#include "libs/spectrum/UVColorData.h"
#include "modes/appli/Results.h"

/// The columns of the table and of its printout: a caption, and up to three values.
inline constexpr int kColorColumns = 4;

/// For the illuminant and the observer of the parameters.
CResultRows ColorRows(const CUVColorData& color, const CUVColorCalcParam& param, ResultUse eUse);

/// The same values, each in a cell of its own beside its name.
STextTable ColorReportTable(const CUVColorData& color, const CUVColorCalcParam& param, bool bWithDifference);

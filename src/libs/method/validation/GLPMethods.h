#pragma once

// The methods with which the checks measure. A check's method file keeps the conditions that its searches have found;
// everything else follows from the model and the validation settings, and so cannot go stale.

#include "libs/method/UVMethod.h"

/// The method of a check, with the operator, the accessory and the report settings of the analyst's. The second
/// method of a check stands at one wavelength, for the search of the conditions. Throws CException when the check's
/// file is damaged.
CUVMethod LoadGLPMethod(GLPType iType, const CUVMethod& analysts, bool bSecond = false);

/// Throws CFileException.
void vSaveGLPMethod(GLPType iType, const CUVMethod& method);

QString sGetGLPMethodFileName(GLPType iType, Model iModel);

/// Makes a method scan this range, as far as the model reaches.
void vSetScanRange(CUVMethod& method, CDoubleRange range);

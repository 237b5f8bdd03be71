#pragma once

#include "libs/device/Conditions.h"
#include "libs/legacy/LegacyFile.h"
#include "libs/method/RunConditions.h"

#include <optional>
#include <vector>

/// What the pages tell of one scan, or of a whole photometric run.
struct SFileSample
{
    QString sName;
    QString sComment;
    QString sDateTime;
    CRunConditions run;
    ConditionRowList rows; ///< From "Measurement Type" on.
    std::optional<LegacyLine> olderLine;
};

/// The samples of a native data file or of an older instrument's, in their order. A file that cannot be read, is
/// damaged or is of another kind has none.
std::vector<SFileSample> ReadSamples(const QString& sPath);

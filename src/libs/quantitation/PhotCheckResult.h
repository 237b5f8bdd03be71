#pragma once

#include "libs/graph/TextTable.h"

class CUVUnknownData;

/// What a photometric validation check shows in place of a run's results. The validation folder implements it.
class CPhotCheckResult
{
public:
    virtual ~CPhotCheckResult() = default;

    /// The list on the screen, on the clipboard and in the plain print: a row for each measurement, in their order,
    /// and then the check's own rows.
    virtual STextTable ListTable(const CUVUnknownData& unknowns) const = 0;
    /// The table of the printed report and of the text export, with the certified values and tolerances.
    virtual STextTable ReportTable(const CUVUnknownData& unknowns) const = 0;
    /// The last line of both: the check, its figures, its tolerance and its judgement. Empty if it has none.
    virtual QStringList Summary() const = 0;
    /// The sampling accessory that the check was made with.
    virtual QString sGetOptionName() const = 0;
};

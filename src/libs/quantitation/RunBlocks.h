#pragma once

// What the texts, the printed report and the property pages say of a run beside its tables. Each key is the name of
// a report item.

#include "libs/device/Conditions.h"

class CPhotometryRun;

/// Sample, file name, run date, operator and comment, as far as the run and its report parameters have them.
ConditionRowList RunInfoRows(const CPhotometryRun& run, const QString& sFileName);

/// The labels of the lines that the run information leaves out for samples of a table, which have many names and
/// comments; a page still gives them their room, so that the block looks the same for every run.
QStringList HiddenRunInfoLabels(const CPhotometryRun& run);

/// Under a heading: model, serial number, ROM version, and the sampling device and accessory if there are any.
ConditionRowList InstrumentRows(const CPhotometryRun& run, bool bWithCellMode = true);

/// The measuring conditions under a heading.
ConditionRowList ParameterRows(const CPhotometryRun& run);

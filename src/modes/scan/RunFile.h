#pragma once

// Measured scans as a native file. No document is needed for that, so any thread may do it.

#include "libs/files/UVProcScanFile.h"
#include "libs/spectrum/UVScanData.h"

/// The raw values of one or more scans of the same kind, with their conditions, measurement scale, peak settings
/// and range of the kinetics, and each with the mode records of the run's mode.
CUVProcScanFile MakeRunFile(const CScanDataList& scans, const QCborMap& modeRecords = {});

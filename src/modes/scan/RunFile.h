#pragma once

// Measured scans as a native file. Neither function needs a document, so any thread may call them.

#include "libs/files/UVProcScanFile.h"
#include "libs/spectrum/UVScanData.h"

/// The raw values of one or more scans of the same kind, with their conditions, measurement scale, peak settings
/// and range of the kinetics.
CUVProcScanFile MakeRunFile(const CScanDataList& scans);

/// Writes safely. Throws CFileException.
void vWriteRunFile(const QString& sPath, const CUVProcScanFile& file);

#pragma once

// Files of the older instruments in the terms of the present ones.

#include "libs/files/ScanDataObj.h"
#include "libs/legacy/LegacyFile.h"
#include "libs/method/RunConditions.h"

/// The parameters of the line's successor, with what the file tells.
CRunConditions ToConditions(const CLegacyScanFile& file);
CRunConditions ToConditions(const CLegacyQuantFile& file);

/// The scan as a native file would hold it.
CScanDataObj ToScanObj(const CLegacyScanFile& file);

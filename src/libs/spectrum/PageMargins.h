#pragma once

#include "libs/graph/PageDecorations.h"

struct CMethodReportParam;

/// The margins that report settings ask for on a page of the file at `sPath`: their report font, the header and
/// footer names they choose, and page numbers when the saved report options want them.
SPageMargins PageMargins(const CMethodReportParam& report, const QString& sPath);

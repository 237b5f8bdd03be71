#pragma once

#include "report/DDEReport.h"

#include <functional>

class CUVScanData;
class CUVSpectrumVector;

/// Adds the items that only one mode has to the record of a scan.
using CAddResults = std::function<void(CDDEReport& record, const CUVScanData& data)>;

/// Fills a report for the data system with one record for each scan, hidden or not: its run, its conditions and
/// its listings. The graph of the whole document goes into the first record.
void vWriteScanRecords(CDDEReportArray& array, CUVSpectrumVector& document, ReportMode mode,
                       const QString& sMeasurementMode, const CAddResults& addResults = {});

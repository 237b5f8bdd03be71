#pragma once

// What a scan's panes, property pages, reports and data-system records show, as tables of texts.

#include "libs/device/Conditions.h"
#include "libs/spectrum/UVScanData.h"

class CFields;

/// Reads the saved value when it is made, and writes it with vSave.
struct CPeakTableOptions
{
    CPeakTableOptions();
    void vSave();
    void vFields(CFields& f);

    bool m_bPeakArea = true;
};

/// Row k is peak k: number, start, apex, end, height, the area if asked for, and the valley's X and Y.
STextTable PeakTable(const CUVScanData& data, bool bWithArea = CPeakTableOptions().m_bPeakArea);

/// One row for each time course: start, end, K factor, slope, activity, R and R squared, after its name when there
/// are several.
STextTable KineticsTable(const CScanDataList& curves);
/// The same as a block of a report.
SReportBlock KineticsBlock(const CScanDataList& curves);

/// X and Y of all points, or else of those that the report parameters list.
STextTable DataListTable(const CUVScanData& data, bool bAllPoints);

/// The Y values at the report's twelve specified wavelengths or times; empty for one that is unused or outside.
QStringList SpecifyDataListing(const CUVScanData& data);

// Rows of a label and a value. A heading has no value.

/// Sample name, file name, run date, operator and comment.
STextTable SampleFields(const CUVScanData& data, bool bWithRunDate = true);
/// Model, serial number, ROM version and option.
STextTable InstrumentFields(const CUVScanData& data);
/// The measurement type and the conditions of the model. An empty type is that of a time or a wavelength scan.
STextTable ConditionFields(const CUVScanData& data, const QString& sMeasurementType = {});
STextTable FieldsOf(const ConditionRowList& rows);
STextTable AccessoryFields(const CUVScanData& data);
/// Each step's name as a heading with its parameters, and last the peak settings.
STextTable ProcessFields(const CUVScanData& data);
/// Whether a report names the processing: as its settings ask, and always for a check's record whose trace has been
/// processed, since the judged or shown trace is then not the measured one.
bool bReportsProcessing(const CUVScanData& data);

/// When the first curve is of a time scan that ran cell by cell through a positioner, the curves that its report has a
/// row for: all of them, but at most six behind a 6-cell positioner. Otherwise none.
CScanDataList CellRows(const CScanDataList& curves);
/// The report of a cell-by-cell time scan: the conditions once, then the kinetics of all cells, their peaks, and
/// the data list with the cells side by side.
CScanReport MultiCellReport(const CScanDataList& curves);

#include "modes/scan/ScanRecord.h"

#include "framework/Numbers.h"
#include "libs/spectrum/ScanTables.h"
#include "libs/spectrum/UVSpectrumVector.h"
#include "report/RunItems.h"

namespace
{
/// How the items and files of a kind of scan are named.
struct SNames
{
    QString sItem;
    QString sValueItem;
    QString sGraphFile;
    QString sDataFile;
    QString sPeakFile;
};

const SNames kWaveNames{"WaveScan", "SpecVal_", "WV", "WvD", "WvP"};
const SNames kTimeNames{"TimeScan", "TimeVal_", "TM", "TmD", "TmP"};

void vSetHeader(CDDEReport& record, const CUVScanData& data)
{
    record["SampleName"] = '\'' + data.GetNameForGraph();
    record["FileName"] = data.m_sFileName;
    record["RunDateTime"] = '\'' + data.m_sDateTime;
    record["Comment"] = '\'' + data.m_sComment;
}

/// Whether the record serves the slit as the text of its place in the model's list, rather than as its width or
/// "Auto change": so do the models that choose their slit from a list, and in the applied and the colour records
/// one more model each.
bool bServesSlitListText(const CUVInstrParameters& instr, ReportMode mode)
{
    return instr.bHas(Feature::SlitList) || (mode == ReportMode::Appli && instr.m_iModel == Model::Q2600) ||
           (mode == ReportMode::Color && instr.m_iModel == Model::Q3800);
}

void vSetConditions(CDDEReport& record, const CDDEReportArray& array, const CUVScanData& data, ReportMode mode)
{
    const CUVInstrParameters& instr = data.InstParam();
    vSetRunItems(record, data.m_run, ConditionRows(instr, ConditionsFor::Record));
    if (bServesSlitListText(instr, mode) && !instr.m_bOlderFile)
        record["SlitValue"] = instr.GetSlitValuesTxt();

    // The intervals have the decimals of the data's own axis.
    const auto sInterval = [&](double dValue) { return sFixed(dValue, data.iGetXPrecision()); };
    if (!data.bIsTimeScan())
        record["WaveScanSamplingIntervals"] = sInterval(instr.m_dSampleInt);
    else if (!instr.bIsMultiCellTimeScan())
        record["TimeScanSamplingIntervals"] = sInterval(instr.m_dTimeInterval);
    else
    {
        record["DwellTime"] = sInterval(instr.m_multiCell.m_dDwellTime);
        record["CellCycleTime"] =
            data.iGetNumPts() > 1 ? sInterval(data.GetValue(1).x - data.GetValue(0).x) : QString();
    }

    if (!data.bIsTimeScan() && instr.bIsMultiScan())
        record["MultiScanList"] = array.sWriteListing("Mst", STextTable{.rows = MultiScanTable(instr)}.sText());
}

void vSetListings(CDDEReport& record, const CDDEReportArray& array, const CUVScanData& data, const SNames& names)
{
    record["ProcessList"] = array.sWriteListing("Prc", ProcessFields(data).sText());

    const QString sListed = array.sWriteListing(names.sDataFile, DataListTable(data, false).sText());
    record[names.sItem + "DataList"] = sListed;
    record[names.sItem + "DataListOverWrite"] = sListed;
    record[names.sItem + "AllDataList"] = array.sWriteListing(names.sDataFile, DataListTable(data, true).sText());
    for (int i = 0; const QString& sValue : SpecifyDataListing(data))
        record[names.sValueItem + QString::number(++i)] = sValue;

    // The peak table is served both as a file and, under the name of a step, cell by cell.
    const STextTable peaks = PeakTable(data);
    if (peaks.rows.empty())
        return;
    record[names.sItem + "PeakList"] = array.sWriteListing(names.sPeakFile, peaks.sText());
    record[names.sItem + "SmoothStepColumns"] = QString::number(peaks.headings.size());
    record[names.sItem + "SmoothStepColHeadings"] = peaks.headings.join('\t') + '\t';
    QString& sBody = record[names.sItem + "SmoothStepBody"];
    for (const QStringList& row : peaks.rows)
        sBody += row.join('\t') + '\t';
}
} // namespace

void vWriteScanRecords(CDDEReportArray& array, CUVSpectrumVector& document, ReportMode mode,
                       const QString& sMeasurementMode, const CAddResults& addResults)
{
    const SNames& names = mode == ReportMode::Time ? kTimeNames : kWaveNames;
    array.vBegin(mode, document.GetPathName());
    for (const CUVScanData* pData : document.AllData())
    {
        CDDEReport& record = array.Add();
        record["MeasurementMode"] = sMeasurementMode;
        vSetHeader(record, *pData);
        vSetConditions(record, array, *pData, mode);
        if (array.GetSize() == 1)
            record[names.sItem + "Graph"] = array.sWriteGraph(names.sGraphFile, document.Metafile());
        vSetListings(record, array, *pData, names);
        if (addResults)
            addResults(record, *pData);
    }
}

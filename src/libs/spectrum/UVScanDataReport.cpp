// Which blocks the report of a scan has, and in which order.

#include "libs/device/Conditions.h"
#include "libs/spectrum/ScanTables.h"

namespace
{

using Kind = SReportBlock::Kind;

SReportBlock Block(Kind eKind, const QString& sTitle, STextTable table)
{
    table.sTitle = sTitle;
    return {eKind, std::move(table)};
}

/// Everything that the report says before the results.
CScanReport Preamble(const CUVScanData& data, const QString& sMeasurementType = {})
{
    const CMethodReportParam& items = data.ReportParam();
    CScanReport report{{Kind::Words, SampleFields(data, items.m_bRunDate)}};
    if (items.m_bInstrumentBlock)
    {
        report.push_back(Block(Kind::Words, "Instrument", InstrumentFields(data)));
        report.push_back(Block(Kind::Fields, "Instrument Parameters", ConditionFields(data, sMeasurementType)));
        if (const auto segments = MultiScanTable(data.InstParam()); !segments.empty())
            report.push_back({Kind::Table, {"Multi Scan", segments.front(), {segments.begin() + 1, segments.end()}}});
    }
    if (items.m_bAccessory && data.bHasOptionParam())
        report.push_back(Block(Kind::Fields, "Option Parameters", AccessoryFields(data)));
    if (bReportsProcessing(data))
        report.push_back(Block(Kind::Fields, "Processing Performed", ProcessFields(data)));
    return report;
}

void vAddPeaks(CScanReport& report, const CUVScanData& data, const QString& sTitle)
{
    if (data.ReportParam().m_bPeakTable && !data.PeakList().empty())
        report.push_back(Block(Kind::Table, sTitle, PeakTable(data)));
}

/// The cells are read one after the other, so each keeps its own times beside its values.
STextTable CellLists(std::span<const CUVScanData* const> curves)
{
    STextTable table;
    for (const CUVScanData* pCurve : curves)
    {
        const qsizetype nBefore = table.headings.size();
        const STextTable list = DataListTable(*pCurve, false);
        table.headings << list.headings[0] << QString("Cell %1 (%2)").arg(pCurve->m_iCell).arg(list.headings[1]);
        table.rows.resize(std::max(table.rows.size(), list.rows.size()));
        for (std::size_t i = 0; i < list.rows.size(); ++i)
        {
            table.rows[i].resize(nBefore);
            table.rows[i] << list.rows[i];
        }
    }
    return table;
}

} // namespace

SReportBlock KineticsBlock(const CScanDataList& curves)
{
    return Block(Kind::Table, "Kinetics", KineticsTable(curves));
}

CScanReport CUVScanData::Report(const CScanReport& results, bool bWithDataList, const QString& sMeasurementType) const
{
    CScanReport report = Preamble(*this, sMeasurementType);
    vAddPeaks(report, *this, "Peaks");
    const std::size_t nBefore = report.size();
    vAddResults(report);
    report.insert(report.end(), results.begin(), results.end());
    // The results begin beside what the report says of the curve, never alone at the top of a page.
    if (report.size() > nBefore)
        report[nBefore].bWithPrevious = true;
    if (bWithDataList && ReportParam().m_bDataList)
        report.push_back(Block(Kind::List, "Data Points", DataListTable(*this, false)));
    // So does the judgement of a check.
    if (m_glpResult)
    {
        report.push_back(*m_glpResult);
        report.back().bWithPrevious = true;
    }
    return report;
}

CScanDataList CellRows(const CScanDataList& curves)
{
    if (curves.empty() || !curves.front()->InstParam().bIsMultiCellTimeScan())
        return {};
    constexpr std::size_t kSixCellRows = 6;
    const bool bSixCell = curves.front()->InstParam().m_iSamplingDevice == SamplingDevice::SixCell;
    return {curves.begin(),
            curves.begin() + std::ptrdiff_t(bSixCell ? std::min(curves.size(), kSixCellRows) : curves.size())};
}

CScanReport MultiCellReport(const CScanDataList& curves)
{
    if (curves.empty())
        return {};
    const CUVScanData& first = *curves.front();
    const std::unique_ptr<CUVScanData> pRun = first.pClone();
    pRun->m_iCell = 0;

    CScanReport report = Preamble(*pRun);
    if (first.ReportParam().m_bKinetics && !first.bIsDerivative())
    {
        report.push_back(KineticsBlock(curves));
        report.back().bWithPrevious = true;
    }
    for (const CUVScanData* pCurve : curves)
        vAddPeaks(report, *pCurve, "Peaks: " + pCurve->GetNameForGraph());

    constexpr std::size_t kCellsAcross = 4;
    for (std::span rest(curves); first.ReportParam().m_bDataList && !rest.empty();)
    {
        const auto band = rest.first(std::min(rest.size(), kCellsAcross));
        report.push_back(Block(Kind::Table, "Data Points", CellLists(band)));
        rest = rest.subspan(band.size());
    }
    return report;
}

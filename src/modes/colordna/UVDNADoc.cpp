#include "modes/colordna/UVDNADoc.h"

#include "modes/colordna/Strings.h"

namespace
{
SReportBlock Block(const QString& sTitle, const std::vector<CUVDNAData::SResult>& results)
{
    STextTable table{.sTitle = sTitle};
    for (const CUVDNAData::SResult& result : results)
        table.rows.push_back({result.sTitle, result.sText});
    return {SReportBlock::Kind::Fields, std::move(table)};
}
} // namespace

bool CUVDNADoc::bBeginReading(const CUVProcScanFile& /*file*/)
{
    vFixYMode(true);
    return true;
}

void CUVDNADoc::vPrepareScan(CUVScanData& data, const CUVProcScanFile& file)
{
    CCalcDoc::vPrepareScan(data, file);
    if (file.m_header.m_sDataKind != DataKind::ProcessedSave)
        data.bSetYMode(GetSize() > 0 ? DataAt(0).eGetYMode() : YMode::Absorbance);
    data.vFixYMode(true);
}

void CUVDNADoc::vPrepareImport(CUVScanData& data, const SOlderFormat& format)
{
    data.vFixXMode(format.line != LegacyLine::Q4700);
    data.vFixYMode(format.line != LegacyLine::Q4700);
}

QString CUVDNADoc::sMeasurementType() const
{
    return IDS_DNA_MEASUREMENT;
}

CScanReport CUVDNADoc::ModeResults(const CUVScanData& data) const
{
    const CMethodReportParam& items = DataAt(0).ReportParam();
    CScanReport report;
    if (items.m_bCalcConditions)
        report.push_back(Block("Nucleic Acid Calculation Conditions", DNAData(data).Conditions()));
    if (items.m_bCalcResults)
        report.push_back(Block("Nucleic Acid Calculation", DNAData(data).Results()));
    return report;
}

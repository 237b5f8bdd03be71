#include "modes/colordna/UVColorDoc.h"

#include "app/Strings.h"
#include "app/Vantrel.h"
#include "framework/Numbers.h"
#include "libs/spectrum/UVWaveData.h"
#include "modes/colordna/ColorRows.h"
#include "modes/scan/SaveData.h"

CUVColorDoc::CUVColorDoc() : CCorrectingDoc(DataType::Color, &CUVMethod::m_color, LegacyKind::ColorProcessed, "UV4") {}

CUVColorData CUVColorDoc::ColorData(const CUVScanData& data) const
{
    return {data, m_param, theApp().m_ColorCalcProc};
}

QString CUVColorDoc::sIlluminantName() const
{
    return theApp().m_ColorCalcProc.GetIllumiName(m_param.m_viewing.iIlluminant);
}

void CUVColorDoc::vPrepareImport(CUVScanData& data, const SOlderFormat& format)
{
    data.vFixXMode(format.line != LegacyLine::Q4700);
    data.vFixYMode(format.line == LegacyLine::Q86X);
}

void CUVColorDoc::vTakeCalcParam(const CUVMethod& method)
{
    CCorrectingDoc::vTakeCalcParam(method);
    // Now, so that the run's file keeps the standard as it was when the sample was measured.
    if (m_param.m_bColorDifference)
        bReadReferenceData();
}

void CUVColorDoc::vGiveCalcParam(CUVMethod& method) const
{
    CCorrectingDoc::vGiveCalcParam(method);
    method.m_color.m_standard.m_bRead = false;
}

/// The colour of the file's first spectrum, under the file's own parameters. Throws CException.
std::optional<colorresult_rec> CUVColorDoc::CalcReferenceFile(const QString& sPath) const
{
    const auto pFile = pOpenFile(sPath);
    if (!CUVFile::bIsWavelengthFile(*pFile) || !CUVFile::bIsProcessedDataFile(*pFile))
        return std::nullopt;
    const CUVProcScanFile file(*pFile);
    file.vCheckGood();
    if (file.m_scans.empty())
        return std::nullopt;

    const SStoredScan& scan = file.m_scans.front();
    CUVWaveData data;
    data.vInitScanData(scan.m_data);
    if (scan.m_display)
        data.bSetYMode(static_cast<YMode>(scan.m_display->m_iYMode));
    const CUVColorCalcParam ownParam = StoredParam(file).value_or(CUVColorCalcParam());
    const CUVColorData color(data, ownParam, theApp().m_ColorCalcProc);
    return color.GetStatus() == CUVColorData::Status::Good ? std::optional(color.Results()) : std::nullopt;
}

bool CUVColorDoc::bReadReferenceData()
{
    SColorStandard& standard = m_param.m_standard;
    if (!standard.bIsDue())
        return true;

    std::optional<colorresult_rec> results;
    if (!bSucceeds([&] { results = CalcReferenceFile(standard.m_sPath); }) || !results)
    {
        standard = {};
        return false;
    }
    std::ranges::transform(results->blocks.values, standard.m_values.values.begin(), [](const cresult_rec& block) {
        return block.xyz.bIsKnown() ? block.xyz : SColorStandard::kUnknown;
    });
    standard.m_bRead = true;
    return true;
}

STextTable CUVColorDoc::Conditions(const CUVScanData& data, bool bWithDifference) const
{
    STextTable table{.sTitle = "Color Calculation Conditions"};
    if (const auto correction = CorrectionOf(data))
    {
        table.rows.push_back({"Measured Thickness", sFixed(correction->m_dMeasured, 3) + " mm"});
        table.rows.push_back({"Wanted Thickness", sFixed(correction->m_dWanted, 3) + " mm"});
        table.rows.push_back({"Surface Loss", sFixed(correction->m_dSurfaceLoss, 2) + " %"});
    }
    else
        table.rows.push_back({"Thickness Correction", "Off"});
    table.rows.push_back({"White Plate Correction", ColorData(data).bUsesWhitePlate() ? "On" : "Off"});
    if (const SColorStandard& standard = m_param.m_standard; bWithDifference)
        table.rows.push_back({"Standard", standard.m_bFromFile ? standard.m_sPath : "Entered values"});
    return table;
}

QString CUVColorDoc::sMeasurementType() const
{
    return IDS_OPEN_AS_COLOR;
}

CScanReport CUVColorDoc::ModeResults(const CUVScanData& data) const
{
    const CMethodReportParam& items = DataAt(0).ReportParam();
    // The standard is read when it is first needed, which may be by a report.
    if (items.m_bColorDifference)
        const_cast<CUVColorDoc*>(this)->bReadReferenceData();
    const bool bWithDifference = items.m_bColorDifference && m_param.m_bColorDifference;

    CScanReport report;
    if (items.m_bCalcConditions)
        report.emplace_back(SReportBlock::Kind::Words, Conditions(data, bWithDifference));
    if (items.m_bCalcResults)
    {
        STextTable table = ColorReportTable(ColorData(data), m_param, bWithDifference);
        table.sTitle = QString("%1 (%2, %3)")
                           .arg(IDS_OPEN_AS_COLOR.sText(), sIlluminantName(),
                                sObserverName(m_param.m_viewing.iObserver).simplified());
        report.emplace_back(SReportBlock::Kind::Table, std::move(table));
    }
    return report;
}

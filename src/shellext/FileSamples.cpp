#include "shellext/FileSamples.h"

#include "framework/Fields.h"
#include "framework/File.h"
#include "libs/files/UVPhotFile.h"
#include "libs/files/UVProcScanFile.h"
#include "libs/method/LegacyRun.h"
#include "libs/method/MethodQuantParam.h"
#include "libs/utility/RunMark.h"

namespace
{
using CSamples = std::vector<SFileSample>;

const QString kWavelengthScan = "Wavelength Scan";
const QString kTimeScan = "Time Scan";

ConditionRowList ScanRows(CUVInstrParameters instr, bool bTimeScan, const QString& sWavelengthType)
{
    instr.m_iMeasMode = bTimeScan ? MeasMode::TimeScan : MeasMode::WavelengthScan;
    ConditionRowList rows = ConditionRows(instr, ConditionsFor::FilePage);
    rows.insert(rows.begin(), {"MeasurementMode", "Measurement Type", bTimeScan ? kTimeScan : sWavelengthType});
    return rows;
}

ConditionRowList PhotometryRows(CUVInstrParameters instr, const CMethodQuantParam& quant)
{
    // The sampling interval is that of the scan which each measurement makes.
    instr.m_iMeasMode = MeasMode::WavelengthScan;
    instr.vCalculateNumberOfSamples();
    instr.m_iMeasMode = MeasMode::Photometry;
    return quant.ConditionRows(instr, ConditionsFor::FilePage);
}

/// The extension tells the calculation modes apart, and the last scan speaks for the whole file.
QString sWavelengthType(const QString& sPath, const CScanDataObj& lastScan)
{
    if (bHasExtension(sPath, "UDC"))
        return "Color Calculation Scan";
    if (bHasExtension(sPath, "UDD"))
        return "Nucleic Acid Measurement";
    if (!bHasExtension(sPath, "UDA"))
        return kWavelengthScan;
    return lastScan.m_run.m_instrument.m_bSolarPaintScan ? "Applied Measurement, Solar radiation reflectance (Paint)"
                                                         : "Applied Measurement";
}

CSamples ReadScans(QFile& device)
{
    const bool bTimeScan = CUVFile::bIsTimeScanFile(device);
    const CUVProcScanFile file(device);
    file.vCheckGood();

    CSamples samples;
    for (const SStoredScan& stored : file.m_scans)
    {
        const CScanDataObj& scan = stored.m_data;
        const CRunConditions run(scan.m_run);
        samples.push_back(
            {sMarkedIfIncomplete(scan.m_sName, scan.m_bComplete && scan.m_bRunComplete), scan.m_sComment,
             scan.m_sDateTime, run,
             ScanRows(run.m_instr, bTimeScan, sWavelengthType(device.fileName(), file.m_scans.back().m_data))});
    }
    return samples;
}

SFileSample ReadPhotometry(QFile& device)
{
    const CUVPhotFile file(device);
    file.vCheckGood();

    const CPhotParamsObj& params = file.m_params;
    const CRunConditions run(params.m_run);
    CMethodQuantParam quant;
    vFromCbor(params.m_quant, quant);
    return {sMarkedIfIncomplete(params.m_sName, params.m_bComplete), params.m_sComment, params.m_sDateTime, run,
            PhotometryRows(run.m_instr, quant)};
}

/// Whether a file of this name is taken for one of that line and kind.
bool bNameFits(const QString& sPath, LegacyLine line, LegacyKind kind)
{
    const bool bQ6900 = bHasExtension(sPath, "UV1") || bHasExtension(sPath, "UV2") || bHasExtension(sPath, "UV3");
    const auto bIsScanNamed = [&](const char* pWavelength, const char* pTime) {
        return kind != LegacyKind::Quantitation && bHasExtension(sPath, kind == LegacyKind::Time ? pTime : pWavelength);
    };
    switch (line)
    {
    case LegacyLine::Q4700: return !bQ6900;
    case LegacyLine::Q6900: return bQ6900;
    case LegacyLine::Q86X: return bIsScanNamed("UTS", "UTT");
    case LegacyLine::Q91: return bIsScanNamed("WDT", "TDT");
    }
    return false;
}

SFileSample OlderSample(const CLegacyFile& file, const CRunConditions& run, ConditionRowList rows)
{
    return {file.m_sName, file.m_sComment, file.m_sDateTime, run, std::move(rows), file.m_line};
}

SFileSample ReadOlder(QFile& device, LegacyLine line, LegacyKind kind)
{
    if (kind == LegacyKind::Quantitation)
    {
        const CLegacyQuantFile file(device, line);
        const CRunConditions run = ToConditions(file);
        return OlderSample(file, run, PhotometryRows(run.m_instr, {.m_wavelengths = file.m_wavelengths}));
    }
    const CLegacyScanFile file(device, line, kind);
    const CRunConditions run = ToConditions(file);
    return OlderSample(file, run, ScanRows(run.m_instr, kind == LegacyKind::Time, kWavelengthScan));
}

CSamples ReadAnyFormat(QFile& device)
{
    if (CUVFile::bIsWavelengthFile(device) || CUVFile::bIsTimeScanFile(device))
        return ReadScans(device);
    if (CUVFile::bIsPhotometryFile(device))
        return {ReadPhotometry(device)};

    for (const LegacyLine line : {LegacyLine::Q4700, LegacyLine::Q6900, LegacyLine::Q86X, LegacyLine::Q91})
        for (const LegacyKind kind : {LegacyKind::Wavelength, LegacyKind::Time, LegacyKind::Quantitation})
            if (bNameFits(device.fileName(), line, kind) && CLegacyFile::bIs(device, line, kind))
                return {ReadOlder(device, line, kind)};
    return {};
}
} // namespace

std::vector<SFileSample> ReadSamples(const QString& sPath)
{
    CSamples samples;
    bSucceeds([&] { samples = ReadAnyFormat(*pOpenFile(sPath)); });
    return samples;
}

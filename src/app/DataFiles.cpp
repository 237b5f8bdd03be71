#include "app/DataFiles.h"

#include "app/DocTypes.h"

#include "app/Strings.h"
#include "framework/File.h"
#include "framework/MessageBox.h"
#include "libs/files/UVPhotFile.h"
#include "libs/files/UVProcScanFile.h"
#include "libs/legacy/LegacyLines.h"
#include "libs/method/UVMethod.h"

#include <QFileInfo>

#include <algorithm>

namespace
{
struct SContentTest
{
    const char* pExtension;
    bool (*pTest)(QIODevice&);
};

constexpr SContentTest kContentTests[] = {
    {"UVM", CUVFile::bIsMethodFile},
    {"UVS", CUVFile::bIsSampleTableFile},
    {"UVR", [](QIODevice&) { return true; }},
    {"UDS", bIsWavelengthDataFile},
    {"UDT", bIsTimeScanOrQ4700TimeFile},
    {"UDQ", bIsPhotometryOrQ4700QuantFile},
    {"UDC", bIsColorDataFile},
    {"UDA", bIsAppliDataFile},
    {"UDD", bIsDNADataFile},
    {"UDP", bIsProcessedDataFile},
    {"WDT", bIsQ91WavelengthFile},
    {"TDT", bIsQ91TimeFile},
    {"TXT", [](QIODevice& file) { return bIsQ91WavelengthFile(file) || bIsQ91TimeFile(file); }},
    {"GDS", CUVFile::bIsWavelengthFile},
    {"GDT", CUVFile::bIsTimeScanFile},
    {"GDQ", CUVFile::bIsPhotometryFile},
    {"GDH", CUVFile::bIsGLPHardInitilizeFile},
    {"GDR", CUVFile::bIsGLPReportFile},
};

/// An extension of an older line that no template registers: the line's files of one kind, and the document that
/// reads them.
struct SOlderExtension
{
    const char* pExtension;
    LegacyLine line;
    LegacyKind kind;
    TemplateId id;
};

constexpr SOlderExtension kOlderExtensions[] = {
    {"UV1", LegacyLine::Q6900, LegacyKind::Wavelength, TemplateId::Wave},
    {"UV2", LegacyLine::Q6900, LegacyKind::Time, TemplateId::Time},
    {"UV3", LegacyLine::Q6900, LegacyKind::Quantitation, TemplateId::Photometry},
    {"UV4", LegacyLine::Q6900, LegacyKind::ColorProcessed, TemplateId::Color},
    {"UV5", LegacyLine::Q6900, LegacyKind::AppliProcessed, TemplateId::Appli},
    {"UTS", LegacyLine::Q86X, LegacyKind::Wavelength, TemplateId::Wave},
    {"UTT", LegacyLine::Q86X, LegacyKind::Time, TemplateId::Time},
    {"UTQ", LegacyLine::Q86X, LegacyKind::Quantitation, TemplateId::Photometry},
};

const SOlderExtension* pOlderExtensionOf(const QString& sPath)
{
    const auto found = std::ranges::find_if(
        kOlderExtensions, [&](const SOlderExtension& row) { return bHasExtension(sPath, row.pExtension); });
    return found == std::end(kOlderExtensions) ? nullptr : &*found;
}

bool bHoldsKindOf(const QString& sPath, const SOlderExtension& row)
{
    // The colour and applied documents take the line's plain spectra under their extensions too.
    const bool bProcessed = row.kind == LegacyKind::ColorProcessed || row.kind == LegacyKind::AppliProcessed;
    return bFilePasses(sPath, [&](QIODevice& file) {
        return CLegacyFile::bIs(file, row.line, row.kind) ||
               (bProcessed && CLegacyFile::bIs(file, row.line, LegacyKind::Wavelength));
    });
}

bool bIsServed(const CRunObj& run)
{
    return CUVMethod::bValidInstrument(run.m_instrument);
}

bool bIsUsable(QIODevice& device)
{
    if (CUVFile::bIsMethodFile(device))
    {
        const CUVMethodFile file(device);
        return file.bIsGood() && CUVMethod::bValidInstrument(file.m_method.m_instrument);
    }
    if (bIsProcessedDataFile(device))
    {
        const CUVProcScanFile file(device);
        // The readers of data refuse a version that they do not take, so that every way of opening refuses it.
        return file.bIsGood() &&
               std::ranges::all_of(file.m_scans, [](const SStoredScan& scan) { return bIsServed(scan.m_data.m_run); });
    }
    if (CUVFile::bIsPhotometryFile(device))
    {
        const CUVPhotFile file(device);
        return file.bIsGood() && bIsServed(file.m_params.m_run);
    }
    return true;
}

bool bHoldsModelScan(QIODevice& device)
{
    if (!CUVFile::bIsWavelengthFile(device))
        return false;
    const CUVProcScanFile file(device);
    return file.bIsGood() && std::ranges::any_of(file.m_scans, [](const SStoredScan& scan) {
               return scan.m_data.m_run.m_instrument.m_sInstrumentName.startsWith("Q-26", Qt::CaseInsensitive);
           });
}
} // namespace

bool bIsWavelengthDataFile(QIODevice& file)
{
    return CUVFile::bIsWavelengthFile(file) || CQ4700WaveDataFile::bIsQ4700WavelengthFile(file);
}

bool bIsTimeScanOrQ4700TimeFile(QIODevice& file)
{
    return CUVFile::bIsTimeScanFile(file) || CQ4700TimeDataFile::bIsQ4700TimeFile(file);
}

bool bIsPhotometryOrQ4700QuantFile(QIODevice& file)
{
    return CUVFile::bIsPhotometryFile(file) || CQ4700QuantDataFile::bIsQ4700QuantFile(file);
}

bool bIsColorDataFile(QIODevice& file)
{
    return bIsWavelengthDataFile(file) || CQ4700WaveDataFile::bIsQ4700ColorProcFile(file);
}

bool bIsAppliDataFile(QIODevice& file)
{
    return bIsWavelengthDataFile(file) || CQ4700WaveDataFile::bIsQ4700AppliProcFile(file);
}

bool bIsDNADataFile(QIODevice& file)
{
    return bIsWavelengthDataFile(file);
}

bool bIsQ91WavelengthFile(QIODevice& file)
{
    return CQ91WaveDataFile::bIsQ91WavelengthFile(file);
}

bool bIsQ91TimeFile(QIODevice& file)
{
    return CQ91TimeDataFile::bIsQ91TimeFile(file);
}

bool bIsProcessedDataFile(QIODevice& file)
{
    return CUVFile::bIsWavelengthFile(file) || CUVFile::bIsTimeScanFile(file);
}

bool bFilePasses(const QString& sPath, const std::function<bool(QIODevice&)>& test)
{
    try
    {
        return test(*pOpenFile(sPath));
    }
    catch (const CException&)
    {
        return false;
    }
}

bool bMatchFileContent(const QString& sPath)
{
    if (const SOlderExtension* pOlder = pOlderExtensionOf(sPath))
        return bHoldsKindOf(sPath, *pOlder);
    return std::ranges::any_of(kContentTests, [&](const SContentTest& row) {
        return bHasExtension(sPath, row.pExtension) && bFilePasses(sPath, row.pTest);
    });
}

std::optional<TemplateId> OlderFileTemplate(const QString& sPath)
{
    const SOlderExtension* pOlder = pOlderExtensionOf(sPath);
    return pOlder ? std::optional(pOlder->id) : std::nullopt;
}

bool bCheckDataFile(const QString& sPath, bool bShowMessage)
{
    const QString sFile = sUnquoted(sPath);
    const bool bUsable = bFilePasses(sFile, bIsUsable);
    if (!bUsable && bShowMessage)
        vWarn(IDS_FILE_NOT_USABLE.Format(sFile));
    return bUsable;
}

bool bIsModelScanFile(const QString& sPath)
{
    return bFilePasses(sUnquoted(sPath), bHoldsModelScan);
}

bool bCheckNotEmpty(const QString& sPath)
{
    if (QFileInfo(sPath).size() > 0)
        return true;
    vTellPlain(IDS_UNEXPECTED_FILE_FORMAT);
    return false;
}

QString sUnquoted(const QString& sPath)
{
    return QFileInfo::exists(sPath) ? sPath : QString(sPath).remove('"');
}

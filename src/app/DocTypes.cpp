#include "app/DocTypes.h"

#include "framework/Fields.h"
#include "framework/File.h"
#include "libs/method/UVMethod.h"

namespace
{
std::vector<SExportFormat>& FormatTable()
{
    using enum TemplateId;
    constexpr int kScans = Exporter::Scans;
    constexpr int kModeScans = Exporter::ModeScans;
    constexpr int kAllData = Exporter::Scans | Exporter::Photometry;
    static constexpr SExportFormat kFormats[] = {
        {JcampDx, "JCAMP-DX Files (*.dx)", ".DX", &CExporter::bWriteJCAMP, kScans, RunOption::Jcamp},
        {Text, "ASCII Text Files (*.txt)", ".TXT", &CExporter::bWriteReportText, kAllData, RunOption::Text},
        {Ascii1, "ASCII Type1 files (*.txt)", ".TXT", &CExporter::bWriteAscii1, kModeScans},
        {Ascii2, "ASCII Type2 files (*.txt)", ".TXT", &CExporter::bWriteAscii2, kModeScans},
        {Metafile, "Graph Meta Files (*.wmf)", ".WMF", &CExporter::bWriteMetafile, kAllData, RunOption::Metafile},
    };
    static std::vector<SExportFormat> formats(std::begin(kFormats), std::end(kFormats));
    return formats;
}

std::vector<SDocTypeRow> MakeDocTypeRows()
{
    using enum TemplateId;
    constexpr const char* kWaveClass = "{AFAB9620-DF24-11CE-A979-0800097ADB7B}";
    constexpr const char* kTimeClass = "{C992B151-1BB2-11CF-A9A9-0800097ADB7B}";
    static constexpr SDocTypeRow kDocuments[] = {
        {Wave, "UVWave", "UV Wavelength Scan Files (*.uds)", ".UDS", "UV Wavelength Scan", "vantrel", kWaveClass},
        {Time, "UVTime", "UV Time Scan Files (*.udt)", ".UDT", "UV Time Scan", "vantrel", kTimeClass},
        {Photometry, "UVPhot", "UV Photometry Files (*.udq)", ".UDQ", "UV Photometry", "standard-data"},
        {Color, "UVColor", "Color Calculation Data Files (*.udc)", ".UDC", "UV Color Scan", "color",
         "{3FB4D320-39D8-11D2-A306-00C04FDB321D}"},
        {Appli, "UVAppli", "Applied Measurement Data Files (*.uda)", ".UDA", "UV Appli Scan", "applied",
         "{3FB4D336-39D8-11D2-A306-00C04FDB321D}"},
        {DNA, "UVDNA", "DNA Scan Data Files (*.udd)", ".UDD", "UV DNA Scan", "nucleic-acid",
         "{73124816-65CE-4FA7-90ED-4875C8B47B6E}"},
        {GLPWave, "UVGWave", "GLP/GMP Wavelength Scan Files (*.gds)", ".GDS", "UV GLPGMP Wavelength Scan", "vantrel",
         "{127FBFAD-356A-4DDC-B158-DEA9129A4281}"},
        {GLPTime, "UVGTime", "GLP/GMP Time Scan Files (*.gdt)", ".GDT", "UV GLPGMP Time Scan", "vantrel",
         "{56B531AF-C012-4602-A8F5-B5C26E4DA9D1}"},
        {GLPPhotometry, "UVGPhot", "GLP/GMP Photometry Files (*.gdq)", ".GDQ", "UV GLPGMP Photometry", "standard-data"},
        {GLPReport, "UVGReport", "GLP/GMP Report Files (*.gdr)", ".GDR", "UV GLPGMP Report", "report"},
        {GLPHardInit, "UVGHard", "GLP/GMP Hard Check Files (*.gdh)", ".GDH", "UV GLPGMP Hard", "initialize"},
        {Method, "UVMethod", "UV Method Files (*.uvm)", ".UVM", "UV Method", "method"},
        {SampleTable, "UVSampleTable", "UV SampleTable Files (*.uvs)", ".UVS", "UV Sample Table", "sample-table"},
        {Monitor, "UVMon", "", "", "UV Monitor", "monitor"},
        {Report, "UVReport", "UV Report Files (*.uvr)", ".UVR", "UV Report", "report"},
        {Processed, "UVProc", "UV Processed Data Files (*.udp)", ".UDP", "UV Processed"},
        {TakeData, "", "", "", "", "trace"},
        {Q91Wave, "UVWave", "Q-9100 UV Wavelength Scan Text Files (*.wdt)", ".WDT", "UV Wavelength Scan", "vantrel",
         kWaveClass},
        {Q91Time, "UVTime", "Q-9100 UV Time Scan Text Files (*.tdt)", ".TDT", "UV Time Scan", "vantrel", kTimeClass},
    };
    std::vector<SDocTypeRow> rows(std::begin(kDocuments), std::end(kDocuments));
    for (const SExportFormat& format : FormatTable())
        rows.push_back({format.id, "", format.pFilterName, format.pExtension});
    return rows;
}

std::vector<SDocTypeRow>& DocTypeTable()
{
    static std::vector<SDocTypeRow> rows = MakeDocTypeRows();
    return rows;
}
} // namespace

std::span<const SExportFormat> ExportFormats()
{
    return FormatTable();
}

CAddedExportFormat::CAddedExportFormat(const SExportFormat& format)
{
    Q_ASSERT(!pExportFormatOf(format.id));
    FormatTable().push_back(format);
    DocTypeTable() = MakeDocTypeRows();
}

CAddedExportFormat::~CAddedExportFormat()
{
    FormatTable().pop_back();
    DocTypeTable() = MakeDocTypeRows();
}

const SExportFormat* pExportFormatFor(const QString& sPath)
{
    const auto formats = ExportFormats();
    const auto found = std::ranges::find_if(
        formats, [&](const SExportFormat& format) { return bHasExtension(sPath, format.pExtension); });
    return found == formats.end() ? nullptr : &*found;
}

bool bIsChosenByName(const SExportFormat& format)
{
    for (const SExportFormat& earlier : ExportFormats())
    {
        if (&earlier == &format)
            return true;
        if (QString(earlier.pExtension).compare(format.pExtension, Qt::CaseInsensitive) == 0)
            return false;
    }
    return false;
}

const SExportFormat* pExportFormatOf(TemplateId id)
{
    const auto formats = ExportFormats();
    const auto found = std::ranges::find(formats, id, &SExportFormat::id);
    return found == formats.end() ? nullptr : &*found;
}

bool bExportByName(CExporter& document, const QString& sPath)
{
    const SExportFormat* pFormat = pExportFormatFor(sPath);
    return pFormat && document.bOffers(*pFormat) && (document.*pFormat->write)(sPath);
}

bool CExporter::bOffers(const SExportFormat& format) const
{
    return (format.iExporters & iExporter()) != 0;
}

int iScanExporterOf(DataType type)
{
    return type == DataType::Photometry || type == DataType::GLP ? Exporter::Spectra : Exporter::ModeScans;
}

QStringList ExportExtensionsOf(int iExporter)
{
    QStringList extensions;
    for (const SExportFormat& format : ExportFormats())
        if ((format.iExporters & iExporter) && !extensions.contains(format.pExtension))
            extensions << format.pExtension;
    return extensions;
}

std::span<const SDocTypeRow> DocTypeRows()
{
    return DocTypeTable();
}

TemplateId TemplateOf(DataType type)
{
    switch (type)
    {
    case DataType::Time: return TemplateId::Time;
    case DataType::Photometry: return TemplateId::Photometry;
    case DataType::Color: return TemplateId::Color;
    case DataType::Appli: return TemplateId::Appli;
    case DataType::DNA: return TemplateId::DNA;
    default: return TemplateId::Wave;
    }
}

TemplateId TemplateOf(WaveOpenType type)
{
    switch (type)
    {
    case WaveOpenType::Color: return TemplateId::Color;
    case WaveOpenType::Appli: return TemplateId::Appli;
    case WaveOpenType::DNA: return TemplateId::DNA;
    default: return TemplateId::Wave;
    }
}

TemplateId ResultTemplateOf(const CUVMethod& method)
{
    if (method.bIsPhotometry())
        return TemplateId::Photometry;
    if (method.iGetMeasMode() == MeasMode::TimeScan)
        return TemplateId::Time;
    switch (method.m_iOptionMode)
    {
    case OptionMode::Color: return TemplateId::Color;
    case OptionMode::Appli: return TemplateId::Appli;
    case OptionMode::DNA: return TemplateId::DNA;
    case OptionMode::GLP: return TemplateId::GLPWave;
    default: return TemplateId::Wave;
    }
}

QString sModeRecordKey(DataType type)
{
    switch (type)
    {
    case DataType::Color: return "Color";
    case DataType::Appli: return "Applied";
    case DataType::DNA: return "DNA";
    default: return {};
    }
}

std::optional<TemplateId> CalcTemplateOf(const QCborMap& modeRecords)
{
    for (const DataType type : {DataType::Color, DataType::Appli, DataType::DNA})
        if (modeRecords.contains(sModeRecordKey(type)))
            return TemplateOf(type);
    return std::nullopt;
}

QCborMap RunModeRecords(const CUVMethod& method)
{
    if (method.bIsPhotometry() || method.iGetMeasMode() != MeasMode::WavelengthScan)
        return {};
    switch (method.m_iOptionMode)
    {
    case OptionMode::Color: return {{sModeRecordKey(DataType::Color), ToCbor(method.m_color)}};
    case OptionMode::Appli: return {{sModeRecordKey(DataType::Appli), ToCbor(method.m_appli)}};
    case OptionMode::DNA: return {{sModeRecordKey(DataType::DNA), ToCbor(method.m_dna)}};
    default: return {};
    }
}

TemplateId IdOf(const CDocTemplate& docTemplate)
{
    return static_cast<TemplateId>(docTemplate.Type().iID);
}

std::vector<SFileFilter> SFileTypes::Filters() const
{
    std::vector<SFileFilter> filters;
    for (const CDocTemplate* pTemplate : templates)
        filters.push_back(pTemplate->Filter());
    return filters;
}

CDocTemplate* SFileTypes::pFindFor(const QString& sPath) const
{
    const auto found = std::ranges::find_if(
        templates, [&](const CDocTemplate* pTemplate) { return bHasExtension(sPath, pTemplate->Type().sExtension); });
    return found == templates.end() ? nullptr : *found;
}

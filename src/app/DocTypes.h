#pragma once

// The program's kinds of document and file.

#include "framework/DocTemplate.h"

#include <QCborMap>
#include <optional>
#include <span>

class CAutomationObject;
struct CUVMethod;

enum class TemplateId
{
    Wave = 129,
    Time = 131,
    Photometry = 132,
    Color = 133,
    Appli = 134,
    DNA = 137,
    Method = 139,
    Monitor = 140,
    Report = 141,
    Processed = 142,
    JcampDx = 143,
    Text = 144,
    SampleTable = 145,
    Metafile = 147,
    Ascii1 = 148,
    Ascii2 = 149,
    Q91Wave = 165,
    Q91Time = 166,
    TakeData = 207,
    GLPWave = 220,
    GLPTime = 221,
    GLPPhotometry = 222,
    GLPReport = 223,
    GLPHardInit = 224,
};

/// What a data window holds.
enum class DataType
{
    Wavelength = 0,
    Time = 1,
    Photometry = 2,
    Color = 3,
    Appli = 4,
    DNA = 5,
    GLP = 6,
};

/// The document that File Open makes of a wavelength file.
enum class WaveOpenType
{
    Wavelength = 0,
    Color = 1,
    Appli = 2,
    DNA = 3,
};

/// What the folder that implements a kind of document supplies for its template.
struct SDocClasses
{
    /// Makes the object that a client on the bus gets when it creates one of this kind.
    using Server = std::function<std::unique_ptr<CAutomationObject>(CDocTemplate&)>;

    std::function<std::unique_ptr<CDocument>()> document;
    std::function<std::unique_ptr<CMDIChildWnd>()> frame;
    std::function<std::unique_ptr<CView>()> view;
    CMenuItems menu;
    Server server;
};

/// What is to become of a finished run.
namespace RunOption
{
enum : int
{
    Window = 0x1,
    KeepFile = 0x2,
    Report = 0x4,
    Minimize = 0x8,
    Accumulate = 0x10,
    Metafile = 0x20,
    Jcamp = 0x40,
    Text = 0x80,
    BackToMonitor = 0x100,
};
} // namespace RunOption

/// The kinds of document that export, by which the format table says which formats each of them writes.
namespace Exporter
{
enum : int
{
    ModeScans = 0x1,  ///< The spectra or time courses of a measuring mode.
    Spectra = 0x2,    ///< The spectra that a photometric run or a validation measures, which have no mode of their own.
    Photometry = 0x4, ///< A photometric run, its results and its calibration graph.
    Scans = ModeScans | Spectra,
};
} // namespace Exporter

struct SExportFormat;

/// The second base of a document that exports: the writers that the format table names. A writer answers false,
/// and writes nothing, for a format that the document does not have; otherwise it throws CFileException on failure.
class CExporter
{
public:
    /// One of Exporter.
    virtual int iExporter() const = 0;
    /// Whether the document writes the format. Save As offers it, and the bus takes its extension.
    bool bOffers(const SExportFormat& format) const;

    virtual bool bWriteJCAMP(const QString&) { return false; }
    virtual bool bWriteReportText(const QString&) { return false; }
    virtual bool bWriteAscii1(const QString&) { return false; }
    virtual bool bWriteAscii2(const QString&) { return false; }
    virtual bool bWriteMetafile(const QString&) { return false; }

protected:
    ~CExporter() = default;
};

/// A form in which a window's data leave the program besides its own file. Save As offers it under its template's
/// filter to the documents that write it; a run writes it when its options have the bit.
struct SExportFormat
{
    TemplateId id;
    const char* pFilterName;
    const char* pExtension;
    bool (CExporter::*write)(const QString& sPath);
    int iExporters;     ///< Of Exporter: the documents that write it.
    int iRunOption = 0; ///< 0 for a format that only Save As writes.
};

/// In the order of the Save As filters, then any added ones. Of formats that share an extension, the first is the one
/// that a file's name alone chooses.
std::span<const SExportFormat> ExportFormats();

/// A row beside the built-in ones for as long as this object lives, so that a new format can be tried before its row
/// is written into the table. Its template is made by a program that starts after it; it uses a writer that exists.
/// Rows are added and removed last in, first out, while no run is going on.
class CAddedExportFormat
{
public:
    explicit CAddedExportFormat(const SExportFormat& format);
    ~CAddedExportFormat();
    CAddedExportFormat(const CAddedExportFormat&) = delete;
    CAddedExportFormat& operator=(const CAddedExportFormat&) = delete;
};

/// The format that the file's extension chooses, or null.
const SExportFormat* pExportFormatFor(const QString& sPath);
/// Whether a file's name alone can choose the format: no format before it has its extension.
bool bIsChosenByName(const SExportFormat& format);
/// The format of this template, or null.
const SExportFormat* pExportFormatOf(TemplateId id);
/// Writes the file in the format that its extension chooses. False, and nothing written, if that is none of the
/// document's formats. Throws CFileException.
bool bExportByName(CExporter& document, const QString& sPath);
/// The kind of exporter that a scan document of this type is.
int iScanExporterOf(DataType type);
/// The extensions of the formats that this kind of document writes, each once, in the table's order: ".DX", ".TXT",
/// ".WMF".
QStringList ExportExtensionsOf(int iExporter);

/// One row of the template table.
struct SDocTypeRow
{
    TemplateId id;
    const char* pName;
    const char* pFilterName;
    const char* pExtension;
    const char* pLongName = ""; ///< Empty for a row that the framework is not told of.
    const char* pIcon = "";
    const char* pClassId = ""; ///< Of a kind that other programs can embed.
};

/// In the order of the File Open filters; the export formats' templates last.
std::span<const SDocTypeRow> DocTypeRows();

TemplateId TemplateOf(DataType type);
TemplateId TemplateOf(WaveOpenType type);
/// The kind of document that a run with this method gives.
TemplateId ResultTemplateOf(const CUVMethod& method);
/// The key under which a calculation mode keeps its parameters among the mode records of each scan of its files;
/// empty for a type that has none.
QString sModeRecordKey(DataType type);
/// The calculation mode whose parameters the mode records hold, if any.
std::optional<TemplateId> CalcTemplateOf(const QCborMap& modeRecords);
/// What the files of a run with this method carry in each scan's mode records, so that the run comes back in its own
/// mode from any of them, the one that kept it while it was measured or held it in a window included.
QCborMap RunModeRecords(const CUVMethod& method);
TemplateId IdOf(const CDocTemplate& docTemplate);

/// The file types that a dialog offers. The chosen filter's position is the position of its template.
struct SFileTypes
{
    std::vector<SFileFilter> Filters() const;
    /// The first whose extension the file has, or null.
    CDocTemplate* pFindFor(const QString& sPath) const;

    std::vector<CDocTemplate*> templates;
};

#include "report/MacroDocument.h"

#include "framework/Desktop.h"
#include "framework/File.h"
#include "framework/ResourceString.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QUrl>
#include <QXmlStreamReader>
#include <QtEndian>

#include <functional>
#include <optional>
#include <zlib.h>

namespace
{
/// Whether the desktop would run the file when asked to open it. Desktops go by the name or by the content.
bool bIsProgram(const QFileInfo& file)
{
    static const QStringList kinds{"application/x-executable",
                                   "application/x-pie-executable",
                                   "application/x-sharedlib",
                                   "application/x-desktop",
                                   "application/x-java-archive",
                                   "application/x-java-jnlp-file",
                                   "application/x-ms-dos-executable",
                                   "application/x-msdownload",
                                   "application/x-ms-shortcut",
                                   "application/x-msi",
                                   "application/x-bat"};
    const QMimeDatabase types;
    for (const auto match : {QMimeDatabase::MatchExtension, QMimeDatabase::MatchContent})
    {
        const QMimeType type = types.mimeTypeForFile(file, match);
        if (std::ranges::any_of(kinds, [&](const QString& sKind) { return type.inherits(sKind); }))
            return true;
    }
    // On network shares every file is executable; there a known kind of document stays a document.
    const QMimeType type = types.mimeTypeForFile(file);
    return file.isExecutable() && (type.isDefault() || type.inherits("text/plain"));
}

/// A member of a ZIP archive, as its central directory gives it.
struct SZipMember
{
    QString sName;
    int iMethod = 0;
    qint64 iPackedSize = 0;
    qint64 iSize = 0;
    qint64 iHeaderAt = 0;
};

/// The members of a ZIP archive, from its central directory; none if it is not one.
std::vector<SZipMember> ZipMembers(QFile& file)
{
    constexpr qint64 kEndRecord = 22;
    constexpr qint64 kLongestComment = 0xFFFF;
    const qint64 iSize = file.size();
    if (iSize < kEndRecord || !file.seek(std::max<qint64>(0, iSize - kEndRecord - kLongestComment)))
        return {};
    const QByteArray tail = file.readAll();
    const qsizetype iEnd = tail.lastIndexOf(QByteArrayView("PK\x05\x06"));
    if (iEnd < 0 || tail.size() - iEnd < kEndRecord)
        return {};
    const auto* pEnd = reinterpret_cast<const uchar*>(tail.constData() + iEnd);
    const int nMembers = qFromLittleEndian<quint16>(pEnd + 10);
    const qint64 iDirectorySize = qFromLittleEndian<quint32>(pEnd + 12);
    if (!file.seek(qFromLittleEndian<quint32>(pEnd + 16)))
        return {};
    const QByteArray directory = file.read(std::min<qint64>(iDirectorySize, iSize));
    std::vector<SZipMember> members;
    for (qsizetype i = 0; std::ssize(members) < nMembers && i + 46 <= directory.size();)
    {
        const auto* pEntry = reinterpret_cast<const uchar*>(directory.constData() + i);
        if (qFromLittleEndian<quint32>(pEntry) != 0x02014B50)
            return {};
        const int nName = qFromLittleEndian<quint16>(pEntry + 28);
        members.push_back({.sName = QString::fromUtf8(directory.mid(i + 46, nName)),
                           .iMethod = qFromLittleEndian<quint16>(pEntry + 10),
                           .iPackedSize = qFromLittleEndian<quint32>(pEntry + 20),
                           .iSize = qFromLittleEndian<quint32>(pEntry + 24),
                           .iHeaderAt = qFromLittleEndian<quint32>(pEntry + 42)});
        i += 46 + nName + qFromLittleEndian<quint16>(pEntry + 30) + qFromLittleEndian<quint16>(pEntry + 32);
    }
    return std::ssize(members) == nMembers ? members : std::vector<SZipMember>();
}

/// The content of a small member, stored or deflated; nothing if it cannot be read or is larger than iMost.
std::optional<QByteArray> ZipContent(QFile& file, const SZipMember& member, qint64 iMost)
{
    constexpr qint64 kLocalHeader = 30;
    if (member.iSize > iMost || member.iPackedSize > iMost || !file.seek(member.iHeaderAt))
        return std::nullopt;
    const QByteArray header = file.read(kLocalHeader);
    if (header.size() < kLocalHeader || !header.startsWith("PK\x03\x04"))
        return std::nullopt;
    const auto* pHeader = reinterpret_cast<const uchar*>(header.constData());
    if (!file.seek(member.iHeaderAt + kLocalHeader + qFromLittleEndian<quint16>(pHeader + 26) +
                   qFromLittleEndian<quint16>(pHeader + 28)))
        return std::nullopt;
    QByteArray packed = file.read(member.iPackedSize);
    if (packed.size() != member.iPackedSize)
        return std::nullopt;
    if (member.iMethod == 0)
        return packed.size() == member.iSize ? std::optional(packed) : std::nullopt;
    if (member.iMethod != Z_DEFLATED)
        return std::nullopt;
    QByteArray content(member.iSize, Qt::Uninitialized);
    z_stream stream{};
    // Raw deflate, without the zlib header.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = reinterpret_cast<Bytef*>(content.data());
    stream.avail_out = static_cast<uInt>(content.size());
    const int iResult = inflate(&stream, Z_FINISH);
    inflateEnd(&stream);
    return iResult == Z_STREAM_END && stream.total_out == uLong(member.iSize) ? std::optional(content) : std::nullopt;
}

/// Whether the archive is an Office Open XML package of that main part, and no other kind of archive as well: no
/// Java archive, whose manifest a desktop would run, and no document with macros. Its content types name every part
/// whose type they give, and give the main part the type of the document that the name says.
bool bIsOfficeOpenPackage(QFile& file, const char* pFolder, const QString& sMainType)
{
    const std::vector<SZipMember> members = ZipMembers(file);
    const auto Find = [&](const QString& sName) {
        return std::ranges::find_if(
            members, [&](const SZipMember& m) { return m.sName.compare(sName, Qt::CaseInsensitive) == 0; });
    };
    if (members.empty() || Find("_rels/.rels") == members.end() ||
        std::ranges::any_of(members, [](const SZipMember& m) {
            return m.sName.startsWith("META-INF/", Qt::CaseInsensitive) ||
                   m.sName.contains("vbaProject", Qt::CaseInsensitive);
        }))
        return false;
    const auto types = Find("[Content_Types].xml");
    constexpr qint64 kMostTypes = 1 << 20;
    const std::optional<QByteArray> content =
        types == members.end() ? std::nullopt : ZipContent(file, *types, kMostTypes);
    if (!content)
        return false;
    int nMain = 0;
    QXmlStreamReader xml(*content);
    while (!xml.atEnd())
    {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString sType = xml.attributes().value("ContentType").toString();
        if (sType.contains("macroEnabled", Qt::CaseInsensitive))
            return false;
        if (xml.name() != QLatin1String("Override"))
            continue;
        const QString sPart = xml.attributes().value("PartName").toString();
        if (!sPart.startsWith('/') || Find(sPart.mid(1)) == members.end())
            return false;
        if (sType == sMainType && !sPart.startsWith(QString('/') + pFolder))
            return false;
        nMain += sType == sMainType;
    }
    return !xml.hasError() && nMain == 1;
}

/// The type that an OpenDocument archive gives in its first member, which is stored uncompressed.
QByteArray OpenDocumentType(const QByteArray& head)
{
    constexpr qsizetype kLocalHeader = 30;
    if (!head.startsWith("PK\x03\x04") || head.mid(kLocalHeader, 8) != "mimetype")
        return {};
    const auto* pHeader = reinterpret_cast<const uchar*>(head.constData());
    const qsizetype iData =
        kLocalHeader + qFromLittleEndian<quint16>(pHeader + 26) + qFromLittleEndian<quint16>(pHeader + 28);
    return head.mid(iData, qFromLittleEndian<quint32>(pHeader + 22));
}

/// The class of a compound file's root and the names of its entries; nothing if it is not a sound compound file.
struct SCompoundFile
{
    QByteArray rootClass;
    QStringList names;
};

std::optional<SCompoundFile> ReadCompoundFile(QFile& file)
{
    constexpr qint64 kHeader = 512;
    constexpr quint32 kLastSector = 0xFFFFFFFA; // numbers above stand for the end of a chain, a free sector and so on
    constexpr int kFirstDirectorySectorAt = 48;
    constexpr int kTableSectorsAt = 76;
    constexpr int nTableSectorsInHeader = 109;
    constexpr qint64 kEntry = 128;
    constexpr int kEntryNameSizeAt = 64;
    constexpr int kEntryTypeAt = 66;
    constexpr int kEntryClassAt = 80;
    constexpr uchar kUnused = 0;
    constexpr uchar kRoot = 5;
    const QByteArray header = file.seek(0) ? file.read(kHeader) : QByteArray();
    if (header.size() < kHeader || !header.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"))
        return std::nullopt;
    const auto* pHeader = reinterpret_cast<const uchar*>(header.constData());
    const int iShift = qFromLittleEndian<quint16>(pHeader + 30);
    if (qFromLittleEndian<quint16>(pHeader + 28) != 0xFFFE || (iShift != 9 && iShift != 12))
        return std::nullopt;
    const qint64 iSector = qint64(1) << iShift;
    // The header fills the first sector; a last sector may be short.
    const qint64 nSectors = (file.size() - 1) / iSector;
    const auto Sector = [&](quint32 i) -> QByteArray {
        if (i >= nSectors || !file.seek(iSector * (qint64(i) + 1)))
            return {};
        QByteArray bytes = file.read(iSector);
        return bytes.size() == iSector ? bytes : QByteArray();
    };
    // The sectors of the allocation table that the header lists; enough for the directory of a template.
    std::vector<quint32> table;
    for (int i = 0; i < nTableSectorsInHeader && std::ssize(table) <= nSectors; ++i)
    {
        const quint32 iAt = qFromLittleEndian<quint32>(pHeader + kTableSectorsAt + 4 * i);
        if (iAt > kLastSector)
            break;
        const QByteArray sector = Sector(iAt);
        if (sector.isEmpty())
            return std::nullopt;
        for (qint64 j = 0; j < iSector; j += 4)
            table.push_back(qFromLittleEndian<quint32>(sector.constData() + j));
    }
    SCompoundFile compound;
    qint64 nVisited = 0;
    for (quint32 iAt = qFromLittleEndian<quint32>(pHeader + kFirstDirectorySectorAt); iAt <= kLastSector;
         iAt = table[iAt])
    {
        const QByteArray sector = Sector(iAt);
        if (sector.isEmpty() || iAt >= table.size() || ++nVisited > nSectors)
            return std::nullopt;
        for (qint64 j = 0; j + kEntry <= iSector; j += kEntry)
        {
            const auto* pEntry = reinterpret_cast<const uchar*>(sector.constData() + j);
            const int nNameBytes = qFromLittleEndian<quint16>(pEntry + kEntryNameSizeAt);
            if (pEntry[kEntryTypeAt] == kUnused)
                continue;
            // The name ends with a null character.
            if (nNameBytes < 2 || nNameBytes > kEntryNameSizeAt)
                return std::nullopt;
            compound.names << QString::fromUtf16(reinterpret_cast<const char16_t*>(pEntry), nNameBytes / 2 - 1);
            if (pEntry[kEntryTypeAt] == kRoot)
                compound.rootClass = QByteArray(reinterpret_cast<const char*>(pEntry + kEntryClassAt), 16);
        }
    }
    return compound.rootClass.isNull() ? std::nullopt : std::optional(compound);
}

/// Whether a compound file is a document of Word or Excel 97: its root is of that program's class, or of none, and it
/// holds the stream of its document. An installer or any other program's compound file is of another class.
bool bIsCompoundDocument(QFile& file, const QStringList& streams, const std::vector<QByteArray>& classes)
{
    const std::optional<SCompoundFile> compound = ReadCompoundFile(file);
    return compound &&
           (compound->rootClass == QByteArray(16, '\0') ||
            std::ranges::find(classes, compound->rootClass) != classes.end()) &&
           std::ranges::any_of(streams, [&](const QString& sStream) { return compound->names.contains(sStream); });
}

/// The class of an Office program's document, from its first 32 bits.
QByteArray OfficeClass(quint32 iFirst)
{
    return QByteArray(reinterpret_cast<const char*>(&iFirst), 4) + QByteArray(4, '\0') +
           QByteArray("\xC0\x00\x00\x00\x00\x00\x00\x46", 8);
}

/// How a document of each kind that a template can be begins, or is laid out, and the types that the desktop gives it.
struct STemplateKind
{
    QStringList suffixes;
    QStringList types;
    QString sRule; ///< What its content must be, for the analyst.
    std::function<bool(QFile& file, const QByteArray& head)> bHolds;
};

/// A text holds no control characters but line ends and tabs anywhere, and its content is of no other kind, such as
/// a script or a link that a desktop would follow.
bool bIsPlainText(QFile& file, const QByteArray& head)
{
    const auto bPrintable = [](const QByteArray& bytes) {
        return std::ranges::none_of(bytes, [](char c) {
            const auto u = static_cast<uchar>(c);
            return (u < 0x20 && c != '\t' && c != '\n' && c != '\r') || u == 0x7F;
        });
    };
    if (!head.isEmpty() && QMimeDatabase().mimeTypeForData(head).name() != "text/plain")
        return false;
    constexpr qint64 kChunk = 1 << 20;
    for (QByteArray chunk = file.read(kChunk); !chunk.isEmpty(); chunk = file.read(kChunk))
        if (!bPrintable(chunk))
            return false;
    return file.atEnd();
}

const std::vector<STemplateKind>& TemplateKinds()
{
    const auto Begins = [](const char* pStart) {
        return [pStart](QFile&, const QByteArray& head) { return head.startsWith(pStart); };
    };
    const auto OfficeOpen = [](QStringList suffixes, QStringList types, const QString& sWhat, const char* pFolder,
                               const char* pMainType) {
        return STemplateKind{
            std::move(suffixes), std::move(types),
            QString("%1 is a ZIP archive of its content types, its relationships and its %2 part, and holds no Java "
                    "archive or macros")
                .arg(sWhat, pFolder),
            [pFolder, pMainType](QFile& file, const QByteArray&) {
                return bIsOfficeOpenPackage(file, pFolder,
                                            QString("application/vnd.openxmlformats-officedocument.") + pMainType);
            }};
    };
    const auto Compound = [](QStringList streams, std::vector<QByteArray> classes) {
        return
            [streams, classes](QFile& file, const QByteArray&) { return bIsCompoundDocument(file, streams, classes); };
    };
    const auto OpenDocument = [](const char* pType) {
        return [pType](QFile&, const QByteArray& head) {
            return OpenDocumentType(head) == QByteArray("application/vnd.oasis.opendocument.") + pType;
        };
    };
    const QString sWord = "application/vnd.openxmlformats-officedocument.wordprocessingml.";
    const QString sExcel = "application/vnd.openxmlformats-officedocument.spreadsheetml.";
    const QString sOpen = "application/vnd.oasis.opendocument.";
    // Some desktops tell a template from its document by the name alone, so they give a template either type.
    static const std::vector<STemplateKind> kinds{
        {{"pdf"}, {"application/pdf"}, "a PDF document begins with \"%PDF-\"", Begins("%PDF-")},
        {{"rtf"}, {"application/rtf"}, "an RTF document begins with \"{\\rtf\"", Begins("{\\rtf")},
        {{"doc", "dot"},
         {"application/msword", "application/msword-template"},
         "a Word 97 document is a compound file of Word's class that holds its document",
         Compound({"WordDocument"}, {OfficeClass(0x00020906)})},
        {{"xls", "xlt"},
         {"application/vnd.ms-excel"},
         "an Excel 97 workbook is a compound file of Excel's class that holds its workbook",
         Compound({"Workbook", "Book"}, {OfficeClass(0x00020820), OfficeClass(0x00020810)})},
        OfficeOpen({"docx"}, {sWord + "document"}, "a Word document", "word/", "wordprocessingml.document.main+xml"),
        OfficeOpen({"dotx"}, {sWord + "template", sWord + "document"}, "a Word template", "word/",
                   "wordprocessingml.template.main+xml"),
        OfficeOpen({"xlsx"}, {sExcel + "sheet"}, "an Excel workbook", "xl/", "spreadsheetml.sheet.main+xml"),
        OfficeOpen({"xltx"}, {sExcel + "template", sExcel + "sheet"}, "an Excel template", "xl/",
                   "spreadsheetml.template.main+xml"),
        {{"odt"},
         {sOpen + "text"},
         "an OpenDocument text names its type first in its ZIP archive",
         OpenDocument("text")},
        {{"ott"},
         {sOpen + "text-template", sOpen + "text"},
         "an OpenDocument template names its type first in its ZIP archive",
         OpenDocument("text-template")},
        {{"ods"},
         {sOpen + "spreadsheet"},
         "an OpenDocument spreadsheet names its type first in its ZIP archive",
         OpenDocument("spreadsheet")},
        {{"ots"},
         {sOpen + "spreadsheet-template", sOpen + "spreadsheet"},
         "an OpenDocument template names its type first in its ZIP archive",
         OpenDocument("spreadsheet-template")},
        {{"csv", "tsv", "txt"},
         {"text/plain", "text/csv", "text/tab-separated-values", "inode/x-empty"},
         "a text holds no control characters, and is no script, link or other kind of file",
         bIsPlainText},
    };
    return kinds;
}

/// Why the file cannot be a report template, or nothing when it is a document of the kind that its name gives.
/// Anything else could go to an installer or an interpreter: desktops open a file by its content as much as by its
/// name, and many programs have no type that the desktop knows.
QString sWhyNoTemplate(const QFileInfo& file)
{
    const QString sSuffix = file.suffix().toLower();
    const auto kind =
        std::ranges::find_if(TemplateKinds(), [&](const STemplateKind& k) { return k.suffixes.contains(sSuffix); });
    if (kind == TemplateKinds().end())
        return sFormat("%s is of no kind that a report template can be: %s.", file.fileName(),
                       kTemplateSuffixes.join(", "));
    QFile content(file.filePath());
    if (!content.open(QIODevice::ReadOnly))
        return sFormat("%s cannot be read: %s.", file.fileName(), content.errorString());
    constexpr qint64 kHead = 4096;
    if (!kind->bHolds(content, content.peek(kHead)))
        return sFormat("%s is not what its name says: %s.", file.fileName(), kind->sRule);
    // The desktop opens the file as what it finds, which must be what the name says.
    const QString sFound = sDesktopFileType(file.filePath());
    const QMimeType found = QMimeDatabase().mimeTypeForName(sFound);
    if (!kind->types.contains(found.isValid() ? found.name() : sFound))
        return sFormat("%s is not what its name says: the desktop takes it for %s.", file.fileName(),
                       sFound.isEmpty() ? QString("a file of no type that it knows") : sFound);
    return {};
}
} // namespace

const QStringList kTemplateSuffixes = [] {
    QStringList suffixes;
    for (const STemplateKind& kind : TemplateKinds())
        suffixes << kind.suffixes;
    suffixes.sort();
    return suffixes;
}();

QString sMacroDocumentPath(const QString& sName)
{
    return sName.contains('/') ? sName : sFolder(Folder::Macros) + '/' + sName;
}

LaunchResult LaunchDDEDocument(const QString& sName, QString* pWhyRefused)
{
    const QFileInfo file(QFileInfo(sMacroDocumentPath(sName)).canonicalFilePath());
    if (!file.isFile())
        return LaunchResult::NotFound;

    const bool bInside = file.filePath().startsWith(QFileInfo(sFolder(Folder::Macros)).canonicalFilePath() + '/');
    if (!bInside)
    {
        const QString sWhy = sName.contains('/') ? sWhyNoTemplate(file)
                                                 : sFormat("A name without a folder names a document in %s, and %s "
                                                           "leads out of it.",
                                                           sFolder(Folder::Macros), sName);
        if (!sWhy.isEmpty())
        {
            if (pWhyRefused)
                *pWhyRefused = sWhy;
            return LaunchResult::Refused;
        }
    }
    const bool bProgram = bInside && bIsProgram(file);

    bool bStarted = false;
    if (bHasExtension(file.filePath(), ".desktop"))
    {
        // The launcher ends once it has started the entry's program, and fails where it cannot.
        QProcess launcher;
        launcher.start("gio", {"launch", file.filePath()});
        constexpr int kPatienceMs = 5000;
        bStarted = launcher.waitForFinished(kPatienceMs) && launcher.exitStatus() == QProcess::NormalExit &&
                   launcher.exitCode() == 0;
    }
    else if (bProgram && file.isExecutable())
        bStarted = QProcess::startDetached(file.filePath(), {});
    else
        bStarted = bOpenOnDesktop(file.filePath());
    return bStarted ? LaunchResult::Started : LaunchResult::NoApplication;
}

void vDDETrace(const QString& sLine)
{
    // A trace that cannot be written is none: the report goes on.
    bSucceeds([&] {
        pOpenOwnFile(sJoinPath(sFolder(Folder::Program), "ddetrace.log"), QIODevice::Append)
            ->write(sLine.toUtf8() + '\n');
    });
}

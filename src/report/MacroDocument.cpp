#include "report/MacroDocument.h"

#include "framework/Desktop.h"
#include "framework/File.h"
#include "framework/ResourceString.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QUrl>
#include <QtEndian>

#include <functional>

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

/// The names of the members of a ZIP archive, from its central directory; none if it is not one.
QStringList ZipMembers(QFile& file)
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
    QStringList names;
    for (qsizetype i = 0; names.size() < nMembers && i + 46 <= directory.size();)
    {
        const auto* pEntry = reinterpret_cast<const uchar*>(directory.constData() + i);
        if (qFromLittleEndian<quint32>(pEntry) != 0x02014B50)
            return {};
        const int nName = qFromLittleEndian<quint16>(pEntry + 28);
        names << QString::fromUtf8(directory.mid(i + 46, nName));
        i += 46 + nName + qFromLittleEndian<quint16>(pEntry + 30) + qFromLittleEndian<quint16>(pEntry + 32);
    }
    return names;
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

/// How a document of each kind that a template can be begins, or is laid out.
struct STemplateKind
{
    QStringList suffixes;
    const char* pRule; ///< What its content must be, for the analyst.
    std::function<bool(QFile& file, const QByteArray& head)> bHolds;
};

/// A text holds no control characters but line ends and tabs, and its content is of no other kind, such as a script
/// or a link that a desktop would follow.
bool bIsPlainText(const QByteArray& head)
{
    const bool bPrintable = std::ranges::none_of(head, [](char c) {
        const auto u = static_cast<uchar>(c);
        return (u < 0x20 && c != '\t' && c != '\n' && c != '\r') || u == 0x7F;
    });
    return bPrintable && (head.isEmpty() || QMimeDatabase().mimeTypeForData(head).name() == "text/plain");
}

const std::vector<STemplateKind>& TemplateKinds()
{
    const auto Begins = [](const char* pStart) {
        return [pStart](QFile&, const QByteArray& head) { return head.startsWith(pStart); };
    };
    const auto OfficeOpen = [](const char* pPart) {
        return [pPart](QFile& file, const QByteArray& head) {
            const QStringList members = head.startsWith("PK\x03\x04") ? ZipMembers(file) : QStringList();
            return members.contains("[Content_Types].xml") &&
                   std::ranges::any_of(members, [&](const QString& sMember) { return sMember.startsWith(pPart); });
        };
    };
    const auto OpenDocument = [](const char* pType) {
        return [pType](QFile&, const QByteArray& head) {
            return OpenDocumentType(head) == QByteArray("application/vnd.oasis.opendocument.") + pType;
        };
    };
    static const std::vector<STemplateKind> kinds{
        {{"pdf"}, "a PDF document begins with \"%PDF-\"", Begins("%PDF-")},
        {{"rtf"}, "an RTF document begins with \"{\\rtf\"", Begins("{\\rtf")},
        {{"doc", "dot", "xls", "xlt"},
         "a Word or Excel 97 document is a compound file",
         Begins("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")},
        {{"docx", "dotx"},
         "a Word document is a ZIP archive of its content types and its word/ part",
         OfficeOpen("word/")},
        {{"xlsx", "xltx"},
         "an Excel workbook is a ZIP archive of its content types and its xl/ part",
         OfficeOpen("xl/")},
        {{"odt"}, "an OpenDocument text names its type first in its ZIP archive", OpenDocument("text")},
        {{"ott"}, "an OpenDocument template names its type first in its ZIP archive", OpenDocument("text-template")},
        {{"ods"}, "an OpenDocument spreadsheet names its type first in its ZIP archive", OpenDocument("spreadsheet")},
        {{"ots"},
         "an OpenDocument template names its type first in its ZIP archive",
         OpenDocument("spreadsheet-template")},
        {{"csv", "tsv", "txt"},
         "a text holds no control characters, and is no script, link or other kind of file",
         [](QFile&, const QByteArray& head) { return bIsPlainText(head); }},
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
        return sFormat("%s is not what its name says: %s.", file.fileName(), kind->pRule);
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

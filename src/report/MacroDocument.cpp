#include "report/MacroDocument.h"

#include "framework/File.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QUrl>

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

/// Whether the file is of a kind that a report template can be. Anything else could go to an installer or an
/// interpreter, and many of those have no type that the desktop knows.
bool bIsTemplateKind(const QFileInfo& file)
{
    return kTemplateSuffixes.contains(file.suffix().toLower()) && !bIsProgram(file);
}
} // namespace

const QStringList kTemplateSuffixes{"csv", "doc", "docx", "dot", "dotx", "ods",  "odt", "ots", "ott",
                                    "pdf", "rtf", "tsv",  "txt", "xls",  "xlsx", "xlt", "xltx"};

QString sMacroDocumentPath(const QString& sName)
{
    return sName.contains('/') ? sName : sFolder(Folder::Macros) + '/' + sName;
}

LaunchResult LaunchDDEDocument(const QString& sName)
{
    const QFileInfo file(QFileInfo(sMacroDocumentPath(sName)).canonicalFilePath());
    if (!file.isFile())
        return LaunchResult::NotFound;

    const bool bInside = file.filePath().startsWith(QFileInfo(sFolder(Folder::Macros)).canonicalFilePath() + '/');
    if (!bInside && !(sName.contains('/') && bIsTemplateKind(file)))
        return LaunchResult::Refused;
    const bool bProgram = bInside && bIsProgram(file);

    bool bStarted = false;
    if (bHasExtension(file.filePath(), ".desktop"))
        bStarted = QProcess::startDetached("gio", {"launch", file.filePath()});
    else if (bProgram && file.isExecutable())
        bStarted = QProcess::startDetached(file.filePath(), {});
    else
        bStarted = QDesktopServices::openUrl(QUrl::fromLocalFile(file.filePath()));
    return bStarted ? LaunchResult::Started : LaunchResult::NoApplication;
}

void vDDETrace(const QString& sLine)
{
    QFile log(sJoinPath(sFolder(Folder::Program), "ddetrace.log"));
    if (log.open(QIODevice::Append))
        log.write(sLine.toUtf8() + '\n');
}

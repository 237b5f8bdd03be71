#include "shellext/Registration.h"

#include "framework/File.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>

namespace
{
const QString kHostEntry = "org.orvane.Kirrel.desktop";
const QString kProgramEntry = "org.orvane.Vantrel.desktop";

QStringList DataMimeTypes()
{
    QStringList types;
    for (const char* pKind : {"wavelength-scan", "time-scan", "photometry", "color-scan", "appli-scan", "dna-scan",
                              "glp-wavelength-scan", "glp-time-scan", "glp-photometry", "wavelength-text", "time-text"})
        types << QString("application/x-vantrel-") + pKind;
    return types;
}

/// A path as one word of an Exec line, which is unescaped twice: as a value, and then as a command.
QString sExecWord(QString sPath)
{
    sPath.replace(QRegularExpression(R"((["`$\\]))"), R"(\\1)").replace('%', "%%");
    return '"' + sPath.replace('\\', R"(\\)").replace('\n', R"(\n)").replace('\r', R"(\r)") + '"';
}

const QString kAddedKey = "X-Vantrel-Added=";

/// The types whose line got Vantrel's entry from a registration: taking the registration out removes it from these
/// lines only, so that a user who had chosen Vantrel for a type keeps that choice.
QString sDesktopEntry(const QString& sHostPath, const QStringList& addedFor)
{
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Measurement Properties\n"
           "Comment=Show who measured a data file, and how\n"
           "Icon=vantrel\n"
           "NoDisplay=true\n"
           "InitialPreference=0\n"
           "Exec=" +
           sExecWord(sHostPath) + " %F\nMimeType=" + DataMimeTypes().join(';') + ";\n" + kAddedKey +
           addedFor.join(';') + (addedFor.isEmpty() ? "" : ";") + "\n";
}

QStringList AddedFor(const QString& sEntry)
{
    for (const QString& sLine : sEntry.split('\n'))
        if (sLine.startsWith(kAddedKey))
            return sLine.mid(kAddedKey.size()).split(';', Qt::SkipEmptyParts);
    return {};
}

/// Changes only the lines of the program's own types in the one section; the rest is the user's.
QString sWithAssociations(const QString& sList, QStringList& addedFor)
{
    const QString kSection = "[Added Associations]";
    QStringList lines = sList.split('\n');
    if (lines.back().isEmpty())
        lines.removeLast();
    if (!lines.contains(kSection))
        lines << kSection;
    const qsizetype iFirst = lines.indexOf(kSection) + 1;

    for (const QString& sType : DataMimeTypes())
    {
        const auto end = std::find_if(lines.begin() + iFirst, lines.end(), [](auto& s) { return s.startsWith('['); });
        auto line = std::find_if(lines.begin() + iFirst, end,
                                 [&](const QString& s) { return s.section('=', 0, 0).trimmed() == sType; });
        if (line == end)
            line = lines.insert(lines.cbegin() + iFirst, QString());

        QStringList entries = line->section('=', 1).trimmed().split(';', Qt::SkipEmptyParts);
        if (!entries.contains(kProgramEntry) && !addedFor.contains(sType))
            addedFor << sType;
        entries << kProgramEntry << kHostEntry;
        entries.removeDuplicates();
        *line = sType + '=' + entries.join(';') + ';';
    }
    return lines.join('\n') + '\n';
}

QString sUserFile(QStandardPaths::StandardLocation location, const QString& sName)
{
    const QString sFolder = QStandardPaths::writableLocation(location);
    QDir().mkpath(sFolder);
    return sJoinPath(sFolder, sName);
}
} // namespace

void vRegisterHost(const QString& sHostPath)
{
    // The order first: without it, a user's own entry would outrank Vantrel's, which is the system's.
    const QString sListPath = sUserFile(QStandardPaths::GenericConfigLocation, "mimeapps.list");
    const QString sList = QFile::exists(sListPath) ? QString::fromUtf8(ReadFile(sListPath)) : QString();
    const QString sEntryPath = sUserFile(QStandardPaths::ApplicationsLocation, kHostEntry);
    // A renewal keeps what an earlier registration added, now that it stands in the list like the user's own.
    QStringList addedFor =
        QFile::exists(sEntryPath) ? AddedFor(QString::fromUtf8(ReadFile(sEntryPath))) : QStringList();
    vWriteFile(sListPath, sWithAssociations(sList, addedFor).toUtf8());
    vWriteFile(sEntryPath, sDesktopEntry(sHostPath, addedFor).toUtf8());
}

#include "framework/Desktop.h"

#include "framework/MessageBox.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

namespace
{
/// The desktop's opener, which ends with an error where it finds no program for the file or cannot start it.
bool bRunOpener(const QString& sPath)
{
    const QString sOpener = QStandardPaths::findExecutable("xdg-open");
    if (sOpener.isEmpty())
        return false;
    // The application owns an opener that outlives the call, and removes it when the opener ends.
    auto* pOpener = new QProcess(QCoreApplication::instance());
    pOpener->setProcessChannelMode(QProcess::ForwardedChannels);
    pOpener->setStandardInputFile(QProcess::nullDevice());
    const CWaitCursor wait;
    pOpener->start(sOpener, {sPath});
    // An opener that finds no program ends within a fraction of a second.
    constexpr int kPatienceMs = 2000;
    if (!pOpener->waitForStarted() || pOpener->waitForFinished(kPatienceMs))
    {
        const bool bStarted = pOpener->exitStatus() == QProcess::NormalExit && pOpener->exitCode() == 0 &&
                              pOpener->error() == QProcess::UnknownError;
        delete pOpener;
        return bStarted;
    }
    // Without a desktop the opener waits for the program, which goes on when the opener is ended with this one.
    QObject::connect(pOpener, &QProcess::finished, pOpener, &QObject::deleteLater);
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, pOpener, [pOpener] {
        pOpener->kill();
        pOpener->waitForFinished();
    });
    return true;
}

/// The opener asks the desktop's type query, which each desktop answers with its own detection, and which without
/// a desktop goes by the content alone.
QString sQueryFileType(const QString& sPath)
{
    const QString sQuery = QStandardPaths::findExecutable("xdg-mime");
    if (sQuery.isEmpty())
        return {};
    QProcess query;
    query.setStandardInputFile(QProcess::nullDevice());
    query.start(sQuery, {"query", "filetype", sPath});
    constexpr int kPatienceMs = 5000;
    if (!query.waitForFinished(kPatienceMs) || query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
    {
        query.kill();
        query.waitForFinished();
        return {};
    }
    // A parameter such as "; charset=us-ascii" may follow the type.
    return QString::fromUtf8(query.readAllStandardOutput()).section(';', 0, 0).trimmed();
}

DesktopOpener& Opener()
{
    static DesktopOpener opener = bRunOpener;
    return opener;
}
} // namespace

bool bOpenOnDesktop(const QString& sPath)
{
    return Opener()(sPath);
}

QString sDesktopFileType(const QString& sPath)
{
    // The query refuses what looks like an option.
    return sPath.startsWith('-') ? QString() : sQueryFileType(sPath);
}

DesktopOpener ReplaceDesktopOpener(DesktopOpener opener)
{
    return std::exchange(Opener(), std::move(opener));
}

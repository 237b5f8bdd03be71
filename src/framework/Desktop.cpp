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

DesktopOpener ReplaceDesktopOpener(DesktopOpener opener)
{
    return std::exchange(Opener(), std::move(opener));
}

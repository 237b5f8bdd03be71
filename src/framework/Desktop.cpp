#include "framework/Desktop.h"

#include <QDesktopServices>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace
{
/// What the desktop's own tools say. Without them the opener is left to decide.
QString sAskDesktop(const QString& sMimeType)
{
    const QString sTool = QStandardPaths::findExecutable("xdg-mime");
    if (sTool.isEmpty())
        return "unknown";
    QProcess query;
    query.start(sTool, {"query", "default", sMimeType});
    constexpr int kPatienceMs = 3000;
    if (!query.waitForFinished(kPatienceMs) || query.exitStatus() != QProcess::NormalExit)
        return "unknown";
    return QString::fromUtf8(query.readAllStandardOutput()).trimmed();
}

DefaultApplication& LookUp()
{
    static DefaultApplication lookUp = sAskDesktop;
    return lookUp;
}
} // namespace

bool bOpenOnDesktop(const QString& sPath)
{
    const QString sType = QMimeDatabase().mimeTypeForFile(sPath).name();
    if (LookUp()(sType).isEmpty())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(sPath));
}

DefaultApplication ReplaceDefaultApplication(DefaultApplication lookUp)
{
    return std::exchange(LookUp(), std::move(lookUp));
}

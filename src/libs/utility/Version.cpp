#include "libs/utility/Version.h"

#include <QCoreApplication>
#include <QLocale>

void vSetCurrentVersion(const QString& sVersion)
{
    QCoreApplication::setApplicationVersion(sVersion);
}

QString sGetCurrentVersion()
{
    return QCoreApplication::applicationVersion();
}

bool bIsJapMode()
{
    return QLocale().language() == QLocale::Japanese;
}

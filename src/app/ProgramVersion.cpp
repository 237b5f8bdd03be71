#include "app/ProgramVersion.h"

#include "app/Strings.h"

QVersionNumber ProgramVersion()
{
    return QVersionNumber::fromString(QStringLiteral(VANTREL_VERSION));
}

QString sVersionText(const QVersionNumber& version)
{
    QString sText = sFormat("%s %d.%d", IDS_VERSION, version.majorVersion(), version.minorVersion());
    if (version.microVersion() > 0)
        sText += QChar('a' + version.microVersion() - 1);
    return sText;
}

QString sBuildText(const QVersionNumber& version)
{
    return sFormat(" ( %s %d ) ", IDS_BUILD, version.segmentAt(3));
}

QString sProgramNumber()
{
    return "OV4100-01";
}

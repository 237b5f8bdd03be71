#pragma once

#include <QString>
#include <QVersionNumber>

/// Major, minor, revision and build, as the build system has them.
QVersionNumber ProgramVersion();

/// "Version 1.0", and "Version 1.0a" for the first revision.
QString sVersionText(const QVersionNumber& version);

/// " ( Build 25 ) "
QString sBuildText(const QVersionNumber& version);

/// The part number under which the program is sold.
QString sProgramNumber();

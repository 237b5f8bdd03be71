#pragma once

#include <QString>

/// The program's version text, as it is written into data files and results. Start-up sets it.
void vSetCurrentVersion(const QString& sVersion);
QString sGetCurrentVersion();

/// Whether the Japanese wordings and instrument names apply: when the user's language is Japanese.
bool bIsJapMode();

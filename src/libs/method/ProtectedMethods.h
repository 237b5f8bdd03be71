#pragma once

// The method files that belong to the program. They can be opened, but an editor never writes them.

#include <QString>

QString sGLPMethodFolder();
QString sSolarPaintMethodFolder();

/// Whether the path leads into the folder of these methods. With bSayWhy a message then tells the user that the
/// file cannot be written.
bool bIsGLPMethodFile(const QString& sPath, bool bSayWhy = false);
bool bIsASolarPaintMethodFile(const QString& sPath, bool bSayWhy = false);
bool bIsProtectedMethodFile(const QString& sPath, bool bSayWhy = false);

#pragma once

#include <QString>

class QWidget;

/// A full path "<folder>/<prefix><random>.tmp" whose 64 random bits keep it apart from every other,
/// also when the caller changes the extension. The file is not created.
QString sGetDefName(const QString& sPrefix, const QString& sFolder);

/// Lets the user choose a folder, starting at sFolder, which takes the choice. False if cancelled.
bool bBrowseFolder(QWidget* pParent, QString& sFolder);

/// Whether files can be created in the folder. If not, the user is told.
bool bIsSavePathCheck(const QString& sFolder);

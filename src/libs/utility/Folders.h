#pragma once

#include <QString>

class QWidget;

/// A full path "<folder>/<prefix><random>.<extension>" whose 64 random bits keep it apart from every other. The name is
/// taken (bReserveName) in the same step, so that nothing else can be there when it is written; sExtension may begin
/// with a dot.
QString sGetDefName(const QString& sPrefix, const QString& sFolder, const QString& sExtension);

/// Lets the user choose a folder, starting at sFolder, which takes the choice. False if cancelled.
bool bBrowseFolder(QWidget* pParent, QString& sFolder);

/// Whether files can be created in the folder. If not, the user is told.
bool bIsSavePathCheck(const QString& sFolder);

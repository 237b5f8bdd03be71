#pragma once

// Choosing method and sample-table files. Each function tells the user why it refuses a file, and remembers the folder.

#include "libs/method/FileDialogPath.h"
#include "libs/method/UVMethod.h"

#include <optional>

struct SChosenMethod
{
    QString sPath;
    CUVMethod method;
};

/// Takes only a sound method of this model, and of this instrument type if one is given. A method of the GLP/GMP
/// checks is refused.
std::optional<SChosenMethod> AskMethodFile(Model iModel, std::optional<int> instType, QWidget* pParent = nullptr);
std::optional<CUVSampleTable> AskSampleTableFile(QWidget* pParent = nullptr);

/// Asks where to save a method or a sample table, and gives only a path that bCheckSavePath accepts.
std::optional<QString> AskSavePath(DialogKind iKind, const QString& sProposed, bool bConfirmOverwrite,
                                   QWidget* pParent = nullptr);

/// Whether the path has the kind's extension, is short enough, and is not that of a protected method.
bool bCheckSavePath(DialogKind iKind, const QString& sPath);

/// Write into a device that is open; they throw CFileException.
void vStoreMethod(const CUVMethod& method, QIODevice& file, const QString& sPath);
void vStoreSampleTable(const CUVSampleTable& table, QIODevice& file, const QString& sPath);

/// Whether a text can be the name of a file or folder: the message that refuses it, or an empty text.
QString sCheckFileName(const QString& sName);

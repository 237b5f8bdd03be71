#pragma once

#include <QString>
#include <array>

class CFields;

enum class DialogKind
{
    Data = 0,
    Method = 1,
    SampleTable = 2,
};

/// The folder in which each kind of file dialog was last used. A new object holds the saved ones.
class CFileDialogPath
{
public:
    CFileDialogPath();
    void vSave();

    /// Where a dialog should start: the name's last part in the remembered folder, or in the data folder when that
    /// is gone. For no name, or only an extension, it is the folder with a closing "/".
    QString sGetPath(DialogKind iKind, const QString& sName = {}) const;
    /// Takes the folder of a file.
    void vSetPath(DialogKind iKind, const QString& sFilePath);

    /// Sets and saves.
    static void vRemember(DialogKind iKind, const QString& sFilePath);

    void vFields(CFields& f);

private:
    std::array<QString, 3> m_folders;
};

#include "libs/method/FileDialogPath.h"

#include "framework/Profile.h"

#include <QFileInfo>

namespace
{
const QString kSection = "Folders";
}

CFileDialogPath::CFileDialogPath()
{
    CProfile(kSection).vLoad(*this);
}

void CFileDialogPath::vSave()
{
    CProfile(kSection).vSave(*this);
}

QString CFileDialogPath::sGetPath(DialogKind iKind, const QString& sName) const
{
    const QString& sRemembered = m_folders.at(static_cast<int>(iKind));
    const QString sStart = QFileInfo(sRemembered).isDir() ? sRemembered : sFolder(Folder::Data);
    const QString sFile = sFileName(sName);
    const bool bOnlyExtension = sFile.lastIndexOf('.') == 0;
    return sStart + (sStart.endsWith('/') ? "" : "/") + (bOnlyExtension ? QString() : sFile);
}

void CFileDialogPath::vSetPath(DialogKind iKind, const QString& sFilePath)
{
    m_folders.at(static_cast<int>(iKind)) = QFileInfo(sFilePath).absolutePath();
}

void CFileDialogPath::vRemember(DialogKind iKind, const QString& sFilePath)
{
    CFileDialogPath paths;
    paths.vSetPath(iKind, sFilePath);
    paths.vSave();
}

void CFileDialogPath::vFields(CFields& f)
{
    f("Data", m_folders[0]);
    f("Method", m_folders[1]);
    f("SampleTable", m_folders[2]);
}

#pragma once

#include "framework/Dialog.h"

/// Makes a folder inside another.
class CUVCreateFolderDlg : public CDialog
{
public:
    explicit CUVCreateFolderDlg(const QString& sParentFolder, QWidget* pParent = nullptr);

    /// After OK: the folder that was made, or that was there already.
    QString sGetFolder() const;

private:
    void OnOK() override;

    QString m_sParentFolder;
    QString m_sName;
};

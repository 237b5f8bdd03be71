#include "libs/method/UVCreateFolderDlg.h"

#include "framework/File.h"
#include "framework/MessageBox.h"
#include "libs/method/MethodFileDialogs.h"
#include "libs/utility/Folders.h"

#include <QDir>

CUVCreateFolderDlg::CUVCreateFolderDlg(const QString& sParentFolder, QWidget* pParent)
    : CDialog("Create Folder", pParent, HelpTopic::CreateFolder),
      m_sParentFolder(sParentFolder.isEmpty() ? sFolder(Folder::Data) : sParentFolder)
{
    CForm& place = Form().Inline("Create in:");
    place.Note([this] { return m_sParentFolder; });
    place.Button("&Browse...", [this] {
        if (bBrowseFolder(this, m_sParentFolder))
            Form().vRefresh();
    });
    Form().Text("Folder &name:", m_sName, 255).Check([this] { return sCheckFileName(m_sName); });
}

QString CUVCreateFolderDlg::sGetFolder() const
{
    return QDir::cleanPath(sJoinPath(m_sParentFolder, m_sName.trimmed()));
}

void CUVCreateFolderDlg::OnOK()
{
    if (!UpdateData())
        return;
    if (QDir().mkpath(sGetFolder()))
        EndDialog(true);
    else
        vWarn(QString("The folder %1 cannot be created.").arg(sGetFolder()));
}

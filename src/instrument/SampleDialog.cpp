#include "instrument/SampleDialog.h"

#include "app/Vantrel.h"
#include "framework/File.h"
#include "framework/FileDialog.h"
#include "instrument/Strings.h"
#include "libs/method/MethodFileDialogs.h"
#include "libs/method/Strings.h"
#include "libs/method/UVCreateFolderDlg.h"
#include "libs/method/UVMethod.h"
#include "libs/utility/Folders.h"

#include <QLineEdit>

namespace
{
/// Leaves room for the suffixes and extensions of automatic names.
constexpr int kMaxPathChars = 223;

struct SNameMessages
{
    CResourceString empty;
    CResourceString tooLong;
    CResourceString badCharacter;
};

constexpr SNameMessages kOfFileName{IDS_INPUT_FILE_NAME, IDS_FILE_PATH_TOO_LONG, IDS_BAD_FILE_NAME};
constexpr SNameMessages kOfSampleName{IDS_INPUT_SAMPLE_NAME, IDS_SAMPLE_PATH_TOO_LONG, IDS_BAD_SAMPLE_NAME};

bool bHasBadCharacter(const QString& sName)
{
    return sCheckFileName(sName) == IDS_BAD_FILE_NAME.sText();
}

QString sObjection(const QString& sFolder, const QString& sName, const SNameMessages& messages)
{
    if (sName.trimmed().isEmpty())
        return messages.empty;
    if (const QString sPath = sFolder + '/' + sName; sPath.size() > kMaxPathChars)
        return messages.tooLong.Format(sPath, kMaxPathChars);
    return bHasBadCharacter(sName) ? messages.badCharacter.sText() : QString();
}
} // namespace

CSampleDialog::CSampleDialog(const CUVMethod& method, QWidget* pParent)
    : CDialog("Sample/Comment", pParent, HelpTopic::SampleComment), m_entry(method.m_sample),
      m_strFolder(sFolderOf(m_entry.m_sFilePath)), m_strFileName(sFileName(m_entry.m_sFilePath)),
      m_pTemplate(theApp().pGetTemplate(ResultTemplateOf(method)))
{
    if (m_strFolder.isEmpty())
        m_strFolder = sFolder(Folder::Data);
    m_entry.m_bAutoJcamp &= !method.bIsPhotometry();

    Form().Text("Sample &name:", m_entry.m_sName, CUVSampleEntry::kMaxNameChars).Check([this] {
        return bNamedAfterSample() ? sObjection(m_strFolder, m_entry.m_sName, kOfSampleName) : QString();
    });
    Form().MultiLine("&Comment:", m_entry.m_sComment, CUVSampleEntry::kMaxCommentChars);
    vAddFileGroup(method.bIsPhotometry());
    vAddHelpButton();
}

void CSampleDialog::vAddFileGroup(bool bPhotometry)
{
    const auto bAutoFile = [this] { return m_entry.m_bAutoFile; };
    const auto bAfterSample = [this] { return bNamedAfterSample(); };

    CForm& group = Form().Group("Automatic saving");
    group.Check("&Auto File", m_entry.m_bAutoFile);
    CForm& exports = group.Inline().EnabledIf(bAutoFile);
    exports.Check("Auto &Meta file", m_entry.m_bAutoMeta);
    exports.Check("Auto &Text file", m_entry.m_bAutoText);
    exports.Check("Auto &JCAMP-DX file", m_entry.m_bAutoJcamp).EnabledIf([=] { return !bPhotometry; });
    group.Check("&Sample name is applied", m_entry.m_bNameAsFile).EnabledIf(bAutoFile);

    auto& folderField = *group.Text("Destination:", m_strFolder).EnabledIf(bAutoFile).pWidget<QLineEdit>();
    folderField.setReadOnly(true);
    vFitPathField(folderField);
    m_pFileNameField = &group.Text("&File name:", m_strFileName, 255)
                            .EnabledIf(bAutoFile)
                            .VisibleIf(std::not_fn(bAfterSample))
                            .Check([this] { return sObjection(m_strFolder, m_strFileName, kOfFileName); });

    CForm& buttons = group.Inline();
    buttons.Button("Select F&ile...", [this] { OnSelectFile(); }).VisibleIf(std::not_fn(bAfterSample));
    buttons.Button("Select F&older...", [this] { OnSelectFolder(); }).VisibleIf(bAfterSample);
    buttons.Button("C&reate Folder...", [this] { OnCreateFolder(); }).VisibleIf(bAfterSample);
}

CUVSampleEntry CSampleDialog::Entry() const
{
    CUVSampleEntry entry = m_entry;
    entry.m_sFilePath = m_strFolder + '/' + m_strFileName;
    return entry;
}

void CSampleDialog::OnOK()
{
    if (!UpdateData())
        return;
    if (bNamedAfterSample())
        m_strFileName = m_entry.m_sName;
    EndDialog(true);
}

void CSampleDialog::OnSelectFolder()
{
    if (QString sChosen = m_strFolder; bBrowseFolder(this, sChosen) && bIsSavePathCheck(sChosen))
        m_strFolder = sChosen;
    UpdateData(false);
}

void CSampleDialog::OnCreateFolder()
{
    if (CUVCreateFolderDlg dialog(m_strFolder, this); dialog.DoModal())
        m_strFolder = dialog.sGetFolder();
    UpdateData(false);
}

void CSampleDialog::OnSelectFile()
{
    if (bHasBadCharacter(m_strFileName))
        return m_pFileNameField->vRefuse(IDS_BAD_FILE_NAME);

    // No run overwrites a file, so there is nothing to confirm.
    const auto choice =
        AskSaveFile({.filters = {m_pTemplate ? m_pTemplate->Filter() : SFileFilter{"*.FDS", ".FDS"}, AllFilesFilter()},
                     .sInitialPath = m_strFolder + '/' + m_strFileName,
                     .bConfirmOverwrite = false,
                     .pParent = this});
    if (!choice)
        return;
    m_strFolder = sFolderOf(choice->sPath);
    m_strFileName = sBaseName(choice->sPath);
    UpdateData(false);
}

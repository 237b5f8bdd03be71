#include "app/QuerySaveDialog.h"

#include "framework/Strings.h"

CQuerySaveDialog::CQuerySaveDialog(const QString& sWhy, bool bOffersApplicationFolder, QWidget* pParent)
    : CDialog(IDS_APP_TITLE.sText() + ": Save Files", pParent, HelpTopic::SaveFiles)
{
    vShowIcon(MessageIcon::Warning);
    Form().Note("Can't save to the disk.");
    if (!sWhy.isEmpty())
        Form().Note(sWhy);
    vSetButtons("Check target disk and retry to save", "Don't save");
    if (bOffersApplicationFolder)
        pAddButton("Save to application directory", [this] { vAnswer(SaveQuery::ApplicationFolder); });
}

void CQuerySaveDialog::OnOK()
{
    vAnswer(SaveQuery::Retry);
}

void CQuerySaveDialog::OnCancel()
{
    vAnswer(SaveQuery::DontSave);
}

void CQuerySaveDialog::vAnswer(SaveQuery answer)
{
    m_nResult = answer;
    EndDialog(answer != SaveQuery::DontSave);
}

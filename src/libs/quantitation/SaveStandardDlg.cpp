#include "libs/quantitation/SaveStandardDlg.h"

#include "framework/MessageBox.h"

CSaveStandardDlg::CSaveStandardDlg(const QString& sCaption, QWidget* pParent)
    : CDialog(sCaption, pParent, HelpTopic::SaveStandard)
{
    vShowIcon(MessageIcon::Question);
    Form().Note("Standard data which is not saved exists.");
    Form().Radios({}, m_iChoice,
                  {"&Measure samples and save Standard data.", "&Delete Standard data and set up Method."});
}

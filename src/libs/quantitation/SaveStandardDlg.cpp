#include "libs/quantitation/SaveStandardDlg.h"

#include "framework/MessageBox.h"

CSaveStandardDlg::CSaveStandardDlg(const QString& sCaption, QWidget* pParent) : CDialog(sCaption, pParent, 20051)
{
    vShowIcon(MessageIcon::Question);
    Form().Note("Standard data which is not saved exists.");
    Form().Radios({}, m_iChoice,
                  {"&Measure samples and save Standard data.", "&Delete Standard data and set up Method."});
}

#include "libs/quantitation/SaveStandardDlg.h"

#include <QLabel>
#include <QStyle>

CSaveStandardDlg::CSaveStandardDlg(const QString& sCaption, QWidget* pParent) : CDialog(sCaption, pParent, 20051)
{
    auto* pIcon = new QLabel;
    pIcon->setPixmap(style()
                         ->standardIcon(QStyle::SP_MessageBoxQuestion)
                         .pixmap(style()->pixelMetric(QStyle::PM_MessageBoxIconSize)));
    pIcon->setAlignment(Qt::AlignTop);
    pIcon->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);

    CForm& columns = Form().Columns();
    columns.Add(pIcon);
    CForm& question = columns.Group({}, 1);
    question.Note("Standard data which is not saved exists.");
    question.Radios({}, m_iChoice,
                    {"&Measure samples and save Standard data.", "&Delete Standard data and set up Method."});
}

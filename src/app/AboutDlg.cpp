#include "app/AboutDlg.h"

#include "app/ProgramVersion.h"
#include "app/Strings.h"
#include "framework/Command.h"
#include "framework/Strings.h"
#include "libs/utility/Version.h"

#include <QLabel>

CAboutDlg::CAboutDlg(QWidget* pParent) : CDialog("About " + IDS_APP_TITLE.sText(), pParent, HelpTopic::About)
{
    const auto Line = [this](const QString& sText) -> QLabel& {
        auto* pLabel = new QLabel(sText);
        pLabel->setAlignment(Qt::AlignCenter);
        pLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
        Form().Add(pLabel);
        return *pLabel;
    };
    Line({}).setPixmap(Icon("vantrel").pixmap(72));
    Line(IDS_MAKER.sText() + " Spectrophotometer");
    Line(IDS_APP_TITLE.sText() + ' ' + sVersionText(ProgramVersion())).setStyleSheet("font: bold 15pt");
    Line(IDS_PROGRAM_NO.sText() + sProgramNumber() + sBuildText(ProgramVersion()));
    Line(IDS_FIRST_NOTICE);
    if (!bIsJapMode())
        Line(IDS_SECOND_NOTICE);
    vSetButtons("OK", {});
}

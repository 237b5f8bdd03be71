#include "tools/Install.h"

#include "app/Menus.h"
#include "app/Vantrel.h"
#include "tools/OpenSpecDlg.h"
#include "tools/SpecifySpecProp.h"
#include "tools/StandardLineProps.h"
#include "tools/TakeDataView.h"

void vInstallTools(CVantrel& app)
{
    app.vRegisterTemplate<CTakeDataDoc, CTakeDataFrame, CTakeDataView>(
        TemplateId::TakeData, MenuBar({.toolbars = Toolbars::Standard, .edit = {Command::Copy}}));
    app.On(Command::LoadSpectrum, [] { COpenSpecDlg().DoModal(); });
    app.vRegisterOptionPage(OptionPage::Wavelength, pMake<CSpecifySpecProp>);
    app.vRegisterOptionPage(OptionPage::StandardLine, pMake<CStandardLineProp>);
    app.vRegisterOptionPage(OptionPage::StandardLineType, pMake<CStdLineTypeProp>);
}

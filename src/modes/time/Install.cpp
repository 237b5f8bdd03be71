#include "modes/time/Install.h"

#include "app/Vantrel.h"
#include "modes/scan/ScanSrvrItem.h"
#include "modes/time/UVTimeDataVector.h"
#include "modes/time/UVTimeFrame.h"
#include "modes/time/UVTimeView.h"

void vInstallTime(CVantrel& app)
{
    app.vRegisterTemplate<CUVTimeDoc, CUVTimeFrame, CUVTimeView>(TemplateId::Time, ScanMenuBar(CUVTimeFrame::Menus()),
                                                                 CScanSrvrItem::pCreate);
    app.vRegisterService([] {
        return std::make_shared<CClassFactory>("UV Time Scan Data", "{19F488C8-1ADB-11CF-A9A9-0800097ADB7B}",
                                               pMake<CUVTimeDataVector>);
    });
}

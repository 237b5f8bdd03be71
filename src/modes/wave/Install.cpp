#include "modes/wave/Install.h"

#include "app/Vantrel.h"
#include "modes/scan/ScanSrvrItem.h"
#include "modes/wave/UVWaveDataVector.h"
#include "modes/wave/UVWaveDoc.h"
#include "modes/wave/UVWaveFrame.h"
#include "modes/wave/UVWaveView.h"

void vInstallWave(CVantrel& app)
{
    app.vRegisterTemplate<CUVWaveDoc, CUVWaveFrame, CUVWaveView>(TemplateId::Wave, ScanMenuBar(CUVWaveFrame::Menus()),
                                                                 CScanSrvrItem::pCreate);
    app.vRegisterService([] {
        return std::make_shared<CClassFactory>("UV Wavelength Scan Data", "{19F488C6-1ADB-11CF-A9A9-0800097ADB7B}",
                                               pMake<CUVWaveDataVector>);
    });
}

#include "modes/appli/Install.h"

#include "app/Vantrel.h"
#include "modes/appli/UVAppliDoc.h"
#include "modes/appli/UVAppliFrame.h"
#include "modes/scan/ScanSrvrItem.h"
#include "modes/wave/UVWaveView.h"

void vInstallAppli(CVantrel& app)
{
    using enum Command;
    app.vRegisterTemplate<CUVAppliDoc, CUVAppliFrame, CUVWaveView>(
        TemplateId::Appli, CResultFrame::MenuBar(AppliResult, {AppliParameters, SpectrumCorrect}),
        CScanSrvrItem::pCreate);
}

#include "modes/colordna/Install.h"

#include "app/Vantrel.h"
#include "modes/colordna/UVColorDoc.h"
#include "modes/colordna/UVColorFrame.h"
#include "modes/colordna/UVDNADoc.h"
#include "modes/colordna/UVDNAFrame.h"
#include "modes/scan/ScanSrvrItem.h"
#include "modes/wave/UVWaveView.h"

void vInstallColorDNA(CVantrel& app)
{
    using enum Command;
    app.vRegisterTemplate<CUVColorDoc, CUVColorFrame, CUVWaveView>(
        TemplateId::Color, CResultFrame::MenuBar(ColorResult, {ColorParameters, ThicknessCorrection}),
        CScanSrvrItem::pCreate);
    app.vRegisterTemplate<CUVDNADoc, CUVDNAFrame, CUVWaveView>(
        TemplateId::DNA, CResultFrame::MenuBar(NucleicAcidResult, {NucleicAcidParameter}), CScanSrvrItem::pCreate);
}

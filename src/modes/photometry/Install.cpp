#include "modes/photometry/Install.h"

#include "app/Menus.h"
#include "app/Vantrel.h"
#include "modes/photometry/UVPhotometryDoc.h"
#include "modes/photometry/UVPhotometryFrame.h"
#include "modes/photometry/UVUnknownListView.h"

void vInstallPhotometry(CVantrel& app)
{
    app.vRegisterTemplate<CUVPhotometryDoc, CUVPhotometryFrame, CUVUnknownListView>(TemplateId::Photometry,
                                                                                    PhotometryMenuBar());
}

CMenuItems PhotometryMenuBar()
{
    using enum Command;
    return MenuBar({
        .edit = {Copy, Separator, ReflectMethod, Separator, EditSampleComment, Properties},
        .view = {Grid, Separator, Scale, ResetAxes, Autoscale, RestoreScale},
        .own = {{"&Data",
                 {EditStandardsConc, ConcCorrectionFactor, Separator, LoadSpectrumFromQuantData, Separator, Report}}},
    });
}

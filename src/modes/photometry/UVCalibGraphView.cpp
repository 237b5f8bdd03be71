#include "modes/photometry/UVCalibGraphView.h"

#include "modes/photometry/PaneCommands.h"
#include "modes/photometry/UVPhotometryDoc.h"

void CUVCalibGraphView::OnInitialUpdate()
{
    vSetGraphs(PhotometryDocOf(*this).pGetGraph());
    vShowTrace(false);
    CGraph2DView::OnInitialUpdate();
}

void CUVCalibGraphView::vMapCommands()
{
    CGraph2DView::vMapCommands();
    // The cursor follows a curve of ordered points, which the standards are not.
    On(Command::Trace).Disabled();
    vMapPaneCommands(*this, PhotSubject::Standards, PhotSubject::Samples);
}

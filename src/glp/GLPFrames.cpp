#include "glp/GLPFrames.h"

#include "app/CommentInputDlg.h"
#include "app/Vantrel.h"
#include "glp/UVGLPView.h"
#include "modes/scan/Strings.h"

void vMapGLPCommands(CDataFrame& frame)
{
    frame.On(Command::Comment,
             [&frame] { CCommentInputDlg(frame.GetActiveDocument()->GetPathName(), &frame).DoModal(); });
}

SLowerPane GLPResultPane(std::function<const CScanDoc&()> document)
{
    return {.id = Command::GLPResult, .create = pMake<CUVGLPView>, .enabled = [document] {
                return !document().bIsOverlay();
            }};
}

void CUVGLPPhotometryFrame::vMapCommands()
{
    CUVPhotometryFrame::vMapCommands();
    vMapGLPCommands(*this);
    On(Command::ReflectMethod, [] { vWarn(IDS_REFLECT_GLP); }).Enabled([] { return theApp().bCanMonitorExecute(); });
}

void CUVGLPReportFrame::vMapCommands()
{
    CDataFrame::vMapCommands();
    vMapGLPCommands(*this);
}

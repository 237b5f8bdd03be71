#include "app/DataFrame.h"

#include "app/MainFrame.h"

void CDataFrame::OnMDIActivate(bool bActivate)
{
    CMDIChildWnd::OnMDIActivate(bActivate);
    if (auto* pMainFrame = dynamic_cast<CMainFrame*>(&GetMDIFrame()))
        pMainFrame->vOnChildActivate(bActivate, m_dataType);
}

void CDataFrame::vSetContent(QWidget* pContent)
{
    CMDIChildWnd::vSetContent(pContent);
    if (m_bFixedPlaceWhenMinimized && GetMDIFrame().isMinimized())
        setGeometry(200, 200, 840, 600);
}

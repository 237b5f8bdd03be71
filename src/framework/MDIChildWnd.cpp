#include "framework/MDIChildWnd.h"

#include "framework/MDIFrameWnd.h"

#include <QCloseEvent>
#include <QMdiArea>

CMDIChildWnd::CMDIChildWnd() : CFrameWnd(*static_cast<QWidget*>(this)) {}

CMDIChildWnd::~CMDIChildWnd()
{
    if (m_pMainFrame)
        m_pMainFrame->vRemoveChild(*this);
}

void CMDIChildWnd::ActivateFrame()
{
    if (!GetActiveDocument())
        return;
    if (isMinimized())
        showNormal();
    show();
    m_pMainFrame->vSetActiveFrame(this);
    m_pMainFrame->Client().setActiveSubWindow(this);
}

void CMDIChildWnd::DestroyWindow()
{
    vEndPreview();
    m_pMainFrame->vRemoveChild(*this);
    if (isMaximized())
    {
        // Takes this window's buttons and title off the main frame.
        const QSignalBlocker quiet(m_pMainFrame->Client());
        showNormal();
    }
    CFrameWnd::DestroyWindow();
}

std::vector<CCmdTarget*> CMDIChildWnd::FrameRoute()
{
    std::vector<CCmdTarget*> route = m_pMainFrame->FrameRoute();
    route.insert(route.begin(), this);
    return route;
}

QSize CMDIChildWnd::sizeHint() const
{
    const QSize client = m_pMainFrame && m_pMainFrame->isVisible() ? m_pMainFrame->Client().size() : QSize();
    return (client * 0.9).expandedTo({840, 600});
}

void CMDIChildWnd::vSetContent(QWidget* pContent)
{
    setWidget(pContent);
}

void CMDIChildWnd::closeEvent(QCloseEvent* pEvent)
{
    pEvent->setAccepted(OnClose());
}

#include "support/app/RunningApp.h"

#include "app/MainFrame.h"
#include "framework/Document.h"

void CRunningApp::vStart(SCommandLine commandLine)
{
    m_pApp = std::make_unique<CVantrel>(std::move(commandLine));
    for (const CInstaller& vInstall : m_installers)
        vInstall(*m_pApp);
    ASSERT_TRUE(m_pApp->InitInstance());

    // The smallest screen that the program must fit.
    MainFrame().showNormal();
    MainFrame().resize(1366, 768);
    QCoreApplication::processEvents();
}

void CRunningApp::vEnd()
{
    m_pApp.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void CRunningApp::vRestart(SCommandLine commandLine)
{
    vEnd();
    vStart(std::move(commandLine));
}

bool CRunningApp::bCloseMainWindow()
{
    CClock::vAdvance(std::chrono::minutes(1));
    return MainFrame().close();
}

QStringList CRunningApp::WindowTitles() const
{
    QStringList titles;
    for (const CMDIChildWnd* pFrame : MainFrame().ChildFrames())
        titles << pFrame->GetActiveDocument()->GetTitle();
    return titles;
}

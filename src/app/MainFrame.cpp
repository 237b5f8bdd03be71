#include "app/MainFrame.h"

#include "app/Menus.h"
#include "app/Monitor.h"
#include "app/Vantrel.h"
#include "framework/Event.h"
#include "framework/MessageBox.h"
#include "libs/device/AutoSamplerInstrument.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScopedValueRollback>
#include <QSessionManager>

namespace
{
/// An instrument that has only just been attached must not be cut off in the middle of starting.
constexpr CClock::Duration kShortestLife{6};
} // namespace

CMainFrame::CMainFrame() : CMDIFrameWnd(DefaultMenuBar()), m_closeAllowed(CClock::Now() + kShortestLife)
{
    setWindowIcon(Icon("vantrel"));
    vCreateToolbars();
    vLoadToolbarState();

    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& session) {
        if (session.allowsInteraction() && !theApp().SaveAllModified())
            session.cancel();
        vSaveToolbarState();
    });
}

bool CMainFrame::bIsPrintPreviewActive()
{
    const CMDIFrameWnd* pMainWnd = CWinApp::pGet() ? CWinApp::pGet()->GetMainWnd() : nullptr;
    return pMainWnd && pMainWnd->GetActiveFrame() && pMainWnd->GetActiveFrame()->bIsPreviewing();
}

void CMainFrame::vMapCommands()
{
    CMDIFrameWnd::vMapCommands();
    vMapToolbarCommands();
    On(Command::CloseAll, [this] { vCloseWindows(false); });
}

bool CMainFrame::OnClose()
{
    if (bIsPrintPreviewActive())
    {
        GetActiveFrame()->vEndPreview();
        return false;
    }
    if (m_bCloseRequested)
        return false;
    const QScopedValueRollback requested(m_bCloseRequested, true);

    vSaveToolbarState();
    if (const CClock::Duration remaining = m_closeAllowed - CClock::Now(); remaining.count() > 0)
    {
        const CWaitCursor wait;
        bSleep(remaining);
    }

    // A run that was handed in before this point gets its window, and with that its save question.
    theApp().vTakeWorkItems();
    {
        const QScopedValueRollback closing(m_bClosing, true);
        vCloseWindows(false);
        vCloseWindows(true);
        theApp().vTakeWorkItems();
    }
    if (!ChildFrames().empty())
        return false;

    const CWaitCursor wait;
    for (const auto& pSampler : theApp().m_aAutoSamplers)
        pSampler->vRequestTermination();
    return CMDIFrameWnd::OnClose();
}

void CMainFrame::vCloseWindows(bool bMonitors)
{
    // Closing one window can close others, so each is looked up again.
    const std::vector<QPointer<CMDIChildWnd>> frames(ChildFrames().begin(), ChildFrames().end());
    for (CMDIChildWnd* pFrame : frames)
    {
        if (std::ranges::find(ChildFrames(), pFrame) == ChildFrames().end())
            continue;
        if ((dynamic_cast<CMonitorDocBase*>(pFrame->GetActiveDocument()) != nullptr) != bMonitors)
            continue;
        pFrame->vEndPreview();
        // The window that asks about its changes is the one in front.
        if (!pFrame->isHidden())
            pFrame->ActivateFrame();
        pFrame->close();
    }
}

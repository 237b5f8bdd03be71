#include "app/MainFrame.h"

#include "app/Menus.h"
#include "app/Monitor.h"
#include "app/Vantrel.h"
#include "framework/Event.h"
#include "framework/MessageBox.h"
#include "libs/device/AutoSamplerInstrument.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QScopedValueRollback>
#include <QSessionManager>
#include <QThread>
#include <QTimer>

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
        if (!bEndSession(session.allowsInteraction() ? SessionEnd::Asked : SessionEnd::Unattended))
            session.cancel();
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

bool CMainFrame::bEndSession(SessionEnd end)
{
    if (end == SessionEnd::Asked && !theApp().SaveAllModified())
        return false;
    if (end == SessionEnd::Signal)
        theApp().vTakeWorkItems(); // A run handed in just now is kept with the others.
    if (end != SessionEnd::Asked)
        for (CMDIChildWnd* pFrame : ChildFrames())
            if (CDocument* pDocument = pFrame->GetActiveDocument())
                pDocument->vKeepForNextStart(end == SessionEnd::Signal);
    vSaveToolbarState();
    if (end != SessionEnd::Signal)
        return true;

    const CWaitCursor wait;
    {
        const QScopedValueRollback closing(m_bClosing, true);
        // Their work is kept: they close with no question, the data windows first. A monitor stops what it measures.
        for (const bool bMonitors : {false, true})
            for (const QPointer<CMDIChildWnd>& pFrame :
                 std::vector<QPointer<CMDIChildWnd>>(ChildFrames().begin(), ChildFrames().end()))
                if (CDocument* pDocument = pFrame ? pFrame->GetActiveDocument() : nullptr;
                    pDocument && (dynamic_cast<CMonitorDocBase*>(pDocument) != nullptr) == bMonitors)
                    pDocument->OnCloseDocument();
        theApp().vTakeWorkItems();
    }
    for (const auto& pSampler : theApp().m_aAutoSamplers)
        pSampler->vRequestTermination();
    if (theApp().iMainLoopLevel() > 0)
        QCoreApplication::quit();
    return true;
}

void CMainFrame::vEndBySignal()
{
    if (std::exchange(m_bEnding, true))
        return;
    // The end waits for the boxes and the waits of the moment to unwind, since they may use what it closes.
    auto* pUnwind = new QTimer(this);
    connect(pUnwind, &QTimer::timeout, this, [this, pUnwind] {
        if (QWidget* pPopup = QApplication::activePopupWidget())
            pPopup->close();
        if (QWidget* pModal = QApplication::activeModalWidget())
        {
            if (auto* pDialog = qobject_cast<QDialog*>(pModal))
                pDialog->reject();
            else
                pModal->close();
            return;
        }
        if (QThread::currentThread()->loopLevel() > theApp().iMainLoopLevel())
            return;
        pUnwind->deleteLater();
        pUnwind->stop();
        bEndSession(SessionEnd::Signal);
    });
    pUnwind->start(10);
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

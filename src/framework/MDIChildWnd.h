#pragma once

#include "framework/FrameWnd.h"

#include <QMdiSubWindow>

class CMDIFrameWnd;

/// A document's window inside the main frame. Templates make them; close() asks as the user's click would.
class CMDIChildWnd : public QMdiSubWindow, public CFrameWnd
{
public:
    CMDIChildWnd();
    ~CMDIChildWnd() override;

    CMDIFrameWnd& GetMDIFrame() const { return *m_pMainFrame; }
    void ActivateFrame() override;
    void DestroyWindow() override;
    std::vector<CCmdTarget*> FrameRoute() override;

    /// The size that the window opens with, as far as there is room: by default most of the main frame's client.
    QSize sizeHint() const override;

protected:
    /// The frame became, or ceased to be, the active one. On activation the menu bar is already its template's.
    virtual void OnMDIActivate(bool /*bActivate*/) {}
    void vSetContent(QWidget* pContent) override;
    void closeEvent(QCloseEvent* pEvent) override;

private:
    friend class CMDIFrameWnd;
    CMDIFrameWnd* m_pMainFrame = nullptr;
    /// Where the main frame put the window, and the size it wanted; empty once the window has been moved or sized.
    QRect m_placed;
    QSize m_wanted;
};

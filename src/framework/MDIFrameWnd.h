#pragma once

#include "framework/MDIChildWnd.h"
#include "framework/TopFrameWnd.h"

class QMdiArea;

/// The main window, which holds the documents' frames. Its menu bar follows the active one. Files dropped on
/// it, once setAcceptDrops is on, go to the application's OpenDocumentFile.
class CMDIFrameWnd : public CTopFrameWnd
{
public:
    /// How many windows the Window menu lists itself.
    static constexpr std::ptrdiff_t kListedWindows = 9;

    /// The menu is the one shown while no document is open.
    explicit CMDIFrameWnd(CMenuItems defaultMenu);
    ~CMDIFrameWnd() override;

    QMdiArea& Client() const { return *m_pClient; }
    /// In the order they were opened.
    const std::vector<CMDIChildWnd*>& ChildFrames() const { return m_children; }
    /// Null when there is none. It stays the active one while a dialog or another program has the focus.
    CMDIChildWnd* GetActiveFrame() const { return m_pActiveFrame; }
    CDocument* GetActiveDocument() const override;
    CView* GetActiveView() const override;
    std::vector<CCmdTarget*> Route() override;
    /// Closed by the user, and hidden while clients hold the program.
    bool bIsAwaitingRelease() const { return m_bAwaitingRelease; }
    /// The last client has let go: closing may end the program again.
    void vEndAwaitingRelease();

protected:
    /// Also the commands that arrange the windows.
    void vMapCommands() override;
    /// Asks every document to save, then closes them all.
    bool OnClose() override;
    /// The first windows, and past them an entry that lists all.
    void vListWindows(QMenu& menu) override;

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void dragEnterEvent(QDragEnterEvent* pEvent) override;
    void dropEvent(QDropEvent* pEvent) override;

private:
    friend class CMDIChildWnd;
    friend class CDocTemplate;
    void vAddChild(CMDIChildWnd& child);
    void vRemoveChild(CMDIChildWnd& child);
    /// A window that nobody has moved or sized since it was placed keeps within the client, which toolbars that
    /// come and go make narrower or wider.
    void vFitPlacedChildren();
    void vSetActiveFrame(CMDIChildWnd* pFrame);
    /// In the order they were opened, without the hidden ones.
    std::vector<CMDIChildWnd*> ShownFrames() const;
    /// Lets the user pick any window from a list, and activates it.
    void vChooseWindow();
    void vTile(Qt::Orientation orientation);
    void vArrangeIcons();

    CMenuItems m_defaultMenu;
    QMdiArea* m_pClient;
    std::vector<CMDIChildWnd*> m_children;
    CMDIChildWnd* m_pActiveFrame = nullptr;
    bool m_bAwaitingRelease = false;
};

#pragma once

#include "framework/FrameWnd.h"
#include "framework/Menu.h"

#include <QMainWindow>

class QShortcut;

/// A window of its own with a menu bar, toolbars, accelerators and a status bar. It is the base of the main frame; by
/// itself it shows one document (vLoadFrame) and, made with new, deletes itself when that closes.
class CTopFrameWnd : public QMainWindow, public CFrameWnd
{
public:
    CTopFrameWnd();
    ~CTopFrameWnd() override;

    void ActivateFrame() override;
    std::vector<CCmdTarget*> FrameRoute() override;

    const CMenuItems& GetMenu() const { return m_menu; }
    void SetMenu(const CMenuItems& menu);
    /// Takes a command out of the menu bar until that is next set. False when it was not there.
    bool bRemoveMenuItem(Command id, bool bWithSeparator = false);

    /// Shows a text in the status bar; an empty one brings the idle text back.
    void SetMessageText(const QString& sText);
    /// Runs the command once the menu, button or key that asked for it is out of the way.
    void vPostCommand(Command id);
    /// Brings the toolbars up to date. The application's idle pass does this.
    void vUpdateCommandState();

protected:
    /// Status Bar, Help and Context Help.
    void vMapCommands() override;
    void vSetContent(QWidget* pContent) override;
    /// Appends the entries for Command::WindowList.
    virtual void vListWindows(QMenu&) {}
    /// The context that Help opens.
    virtual int iHelpContext() const;

    bool event(QEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void closeEvent(QCloseEvent* pEvent) override;

private:
    void vRebuildMenuBar();
    void vFillMenu(QMenu& menu, const CMenuItems& items);
    void vListRecentFiles(QMenu& menu);
    void vCreateAccelerators();
    void vSetContextHelp(bool bOn);

    CMenuItems m_menu;
    std::vector<std::pair<QShortcut*, std::vector<Command>>> m_accelerators;
    bool m_bContextHelp = false;
};

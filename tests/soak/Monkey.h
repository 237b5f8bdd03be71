#pragma once

#include "framework/Command.h"
#include "soak/Dice.h"

#include <QStringList>

class CMDIFrameWnd;
class QFileDialog;
class QMenu;
class QWidget;

/// A user without a plan. It does only what a mouse and a keyboard could, and writes only into the test's folder.
class CMonkey
{
public:
    explicit CMonkey(CDice& dice) : m_dice(dice) {}

    /// One move in a dialog, message or pop-up menu. After a few it tries OK, and then Cancel.
    void vPlay(QWidget& popup);
    /// Presses the button that Enter would; if that does not end the dialog, cancels it.
    static void vAgree(QWidget& dialog);
    /// Uses one of the window's controls, or the mouse or a key on one of its panes.
    void vPoke(QWidget& window);
    /// One of the commands that are enabled, but never Exit. With bOfWindow, none of the application's if there are
    /// others.
    Command PickCommand(CMDIFrameWnd& mainFrame, bool bOfWindow);

    /// What it chooses from when it is asked for a file to open.
    QStringList m_files;

private:
    void vPlayMenu(QMenu& menu);
    void vPlayFileDialog(QFileDialog& dialog);
    void vUse(QWidget& control);
    void vUseMouse(QWidget& pane);
    QString sTyping();

    CDice& m_dice;
};

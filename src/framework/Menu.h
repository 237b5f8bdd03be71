#pragma once

#include "framework/Command.h"

#include <functional>
#include <vector>

class CCmdTarget;
class QAction;
class QMenu;
struct CCmdUI;

struct SMenuItem;
using CMenuItems = std::vector<SMenuItem>;

/// A menu as data: a command, a separator or a popup.
///     const CMenuItems bar = {{"&File", {Command::Open, Command::Separator, {Command::Exit, "&Quit"}}}};
struct SMenuItem
{
    /// sText replaces the command's own text.
    SMenuItem(Command id, QString sText = {}) : id(id), sText(std::move(sText)) {}
    SMenuItem(QString sTitle, CMenuItems items) : sText(std::move(sTitle)), items(std::move(items)) {}

    bool bIsPopup() const { return id == Command::Separator && !sText.isEmpty(); }
    bool operator==(const SMenuItem&) const = default;

    Command id = Command::Separator;
    QString sText;
    CMenuItems items;
};

/// Whether the command is in the menu, at any depth.
bool bHasMenuItem(const CMenuItems& menu, Command id);

/// Takes a command out at any depth, with the separator before it if asked. False when it was not there.
bool bRemoveMenuItem(CMenuItems& menu, Command id, bool bWithSeparator = false);

/// Changes the state that the route gave a command, for one context menu.
using CMenuAdjuster = std::function<void(Command, CCmdUI&)>;

/// Shows a context menu at a point of the screen and runs the chosen command on the target's route.
void vTrackPopupMenu(const CMenuItems& items, const QPoint& screenPoint, CCmdTarget& target, QWidget* pParent,
                     const CMenuAdjuster& adjust = {});

// For those who build menus and toolbars.

/// An action with the command's text, icon and prompt, connected to nothing.
QAction* pCreateAction(const SMenuItem& item, QObject* pParent);
Command CommandOf(const QAction& action);
void vShowState(QAction& action, const CCmdUI& state);

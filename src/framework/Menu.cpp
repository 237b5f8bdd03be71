#include "framework/Menu.h"

#include "framework/CommandTarget.h"

#include <QMenu>
#include <QPointer>

#include <algorithm>

namespace
{
QString sWithKey(const QString& sText, Command id)
{
    const QString sKey = QString::fromUtf8(CommandInfo(id).pKeys).section("; ", 0, 0);
    return sKey.isEmpty() || sText.contains('\t') ? sText : sText + '\t' + sKey;
}

void vFillPopup(QMenu& menu, const CMenuItems& items, CCmdTarget& target, const CMenuAdjuster& adjust)
{
    for (const SMenuItem& item : items)
    {
        if (item.bIsPopup())
        {
            vFillPopup(*menu.addMenu(item.sText), item.items, target, adjust);
            continue;
        }
        QAction* pAction = pCreateAction(item, &menu);
        menu.addAction(pAction);
        if (pAction->isSeparator())
            continue;
        CCmdUI state = target.CommandState(item.id);
        if (adjust)
            adjust(item.id, state);
        vShowState(*pAction, state);
    }
}
} // namespace

bool bHasMenuItem(const CMenuItems& menu, Command id)
{
    return std::ranges::any_of(menu,
                               [id](const SMenuItem& item) { return item.id == id || bHasMenuItem(item.items, id); });
}

bool bRemoveMenuItem(CMenuItems& menu, Command id, bool bWithSeparator)
{
    const auto found = std::ranges::find(menu, id, &SMenuItem::id);
    if (found == menu.end())
        return std::ranges::any_of(menu,
                                   [&](SMenuItem& item) { return bRemoveMenuItem(item.items, id, bWithSeparator); });
    const bool bBoth = bWithSeparator && found != menu.begin() && found[-1] == SMenuItem(Command::Separator);
    menu.erase(bBoth ? found - 1 : found, found + 1);
    return true;
}

void vTrackPopupMenu(const CMenuItems& items, const QPoint& screenPoint, CCmdTarget& target, QWidget* pParent,
                     const CMenuAdjuster& adjust)
{
    // The parent, and with it the target, can be closed while the menu is up.
    const QPointer<QMenu> pMenu = new QMenu(pParent);
    vFillPopup(*pMenu, items, target, adjust);
    const QAction* pChosen = pMenu->exec(screenPoint);
    if (!pMenu)
        return;
    const Command id = pChosen ? CommandOf(*pChosen) : Command::Separator;
    delete pMenu;
    target.bRunCommand(id);
}

QAction* pCreateAction(const SMenuItem& item, QObject* pParent)
{
    const SCommandInfo& info = CommandInfo(item.id);
    auto* pAction = new QAction(pParent);
    pAction->setData(static_cast<int>(item.id));
    pAction->setSeparator(item.id == Command::Separator);
    pAction->setText(sWithKey(item.sText.isEmpty() ? info.pText : item.sText, item.id));
    pAction->setStatusTip(info.pPrompt);
    pAction->setIcon(Icon(info.pIcon));
    return pAction;
}

Command CommandOf(const QAction& action)
{
    return static_cast<Command>(action.data().toInt());
}

void vShowState(QAction& action, const CCmdUI& state)
{
    action.setEnabled(state.bEnabled);
    action.setCheckable(state.checked.has_value());
    action.setChecked(state.checked.value_or(false));
    if (!state.sText.isEmpty())
        action.setText(sWithKey(state.sText, CommandOf(action)));
}

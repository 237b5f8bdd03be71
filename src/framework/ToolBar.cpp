#include "framework/ToolBar.h"

#include "framework/TopFrameWnd.h"

CToolBar::CToolBar(CTopFrameWnd& frame, const QString& sCaption, const std::vector<Command>& commands,
                   Qt::ToolBarArea area)
    : QToolBar(sCaption, &frame), m_frame(frame)
{
    setObjectName(sCaption);
    for (const Command id : commands)
    {
        addSeparator();
        vSetSlot(iSlotCount() - 1, id);
    }
    connect(this, &QToolBar::actionTriggered, this,
            [this](const QAction* pAction) { m_frame.vPostCommand(CommandOf(*pAction)); });
    frame.addToolBar(area, this);
}

void CToolBar::vSetSlot(int iSlot, Command id)
{
    QAction* pOld = actions().at(iSlot);
    if (CommandOf(*pOld) == id)
    {
        pOld->setVisible(true);
        return;
    }
    // A toolbar cannot turn a separator into a button, so the action is replaced.
    const SCommandInfo& info = CommandInfo(id);
    QAction* pAction = pCreateAction(id, this);
    const QString sName = *info.pToolTip ? QString(info.pToolTip) : QString(info.pText).remove('&').remove("...");
    pAction->setIconText(sName);
    pAction->setToolTip(sName);
    insertAction(pOld, pAction);
    delete pOld;
}

void CToolBar::vHideSlot(int iSlot)
{
    actions().at(iSlot)->setVisible(false);
}

void CToolBar::vSetSlotIcon(int iSlot, const QString& sIcon)
{
    actions().at(iSlot)->setIcon(Icon(sIcon));
}

Command CToolBar::SlotCommand(int iSlot) const
{
    return CommandOf(*actions().at(iSlot));
}

std::vector<Command> CToolBar::ShownCommands() const
{
    std::vector<Command> commands;
    for (const QAction* pAction : actions())
        if (pAction->isVisible() && !pAction->isSeparator())
            commands.push_back(CommandOf(*pAction));
    return commands;
}

void CToolBar::vUpdateState()
{
    for (QAction* pAction : actions())
        if (pAction->isVisible() && !pAction->isSeparator())
            vShowState(*pAction, m_frame.CommandState(CommandOf(*pAction)));
}

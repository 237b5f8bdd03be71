#pragma once

#include "framework/Command.h"

#include <QToolBar>

#include <vector>

class CTopFrameWnd;

/// A toolbar whose buttons are addressed by slot. Its frame runs their commands and keeps their state current.
class CToolBar : public QToolBar
{
public:
    /// The bar belongs to the frame and is docked in the given area. Its caption names it in the saved layout.
    CToolBar(CTopFrameWnd& frame, const QString& sCaption, const std::vector<Command>& commands,
             Qt::ToolBarArea area = Qt::TopToolBarArea);

    int iSlotCount() const { return static_cast<int>(actions().size()); }
    /// Shows a command, or a separator, in the slot.
    void vSetSlot(int iSlot, Command id);
    void vHideSlot(int iSlot);
    void vSetSlotIcon(int iSlot, const QString& sIcon);
    Command SlotCommand(int iSlot) const;
    /// The commands of the visible buttons, in order, without separators.
    std::vector<Command> ShownCommands() const;

    void vUpdateState();

private:
    CTopFrameWnd& m_frame;
};

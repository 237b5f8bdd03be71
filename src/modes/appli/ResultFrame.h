#pragma once

#include "modes/wave/UVWaveFrame.h"

/// The window of a calculation mode: a wavelength window that opens with the mode's result pane in its lower half.
/// The commands that open the mode's parameter sheets are mapped here, so that every pane reaches them.
class CResultFrame : public CUVWaveFrame
{
public:
    /// The menu bar, with the switch of the result pane and the commands of the parameters.
    static CMenuItems MenuBar(Command resultPane, CMenuItems parameters);

protected:
    CResultFrame(DataType type, Command resultPane, std::function<std::unique_ptr<CView>()> create);

    bool bShowsResults() const { return ShownPane() == m_resultPane; }
    void vShowFirstPane() override { bChoosePane(m_resultPane); }
    void vMapCommands() override;

private:
    Command m_resultPane;
};

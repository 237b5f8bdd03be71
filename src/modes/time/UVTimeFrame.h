#pragma once

#include "modes/scan/ScanFrame.h"
#include "modes/scan/ScanMenus.h"

/// The window of a time scan, with the kinetics or the peak table below the graph.
class CUVTimeFrame : public CScanFrame
{
public:
    explicit CUVTimeFrame(DataType type = DataType::Time);

    /// The mode's share of the menu bar.
    static SScanMenus Menus();

protected:
    void vShowFirstPane() override;
    /// The fitted lines are drawn while the kinetics are listed.
    void OnPaneChanged() override;
};

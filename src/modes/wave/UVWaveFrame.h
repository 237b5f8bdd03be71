#pragma once

#include "modes/scan/ScanFrame.h"
#include "modes/scan/ScanMenus.h"

/// The window of a wavelength scan, with the peak table or the wavelength data table below the graph.
class CUVWaveFrame : public CScanFrame
{
public:
    /// A derived mode gives its own type, and adds its result pane.
    explicit CUVWaveFrame(DataType type = DataType::Wavelength);

    /// The family's share of the menu bar.
    static SScanMenus Menus();

protected:
    SLowerPane DataTablePane();
    void vShowFirstPane() override;
};

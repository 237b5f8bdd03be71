#include "modes/wave/UVWaveFrame.h"

#include "libs/method/MethodOptions.h"
#include "modes/scan/ScanDoc.h"
#include "tools/UVSpySpecView.h"

CUVWaveFrame::CUVWaveFrame(DataType type) : CScanFrame(type)
{
    vAddPane(PeakPane());
    vAddPane(DataTablePane());
}

SLowerPane CUVWaveFrame::DataTablePane()
{
    return {.id = Command::DataTable, .create = pMake<CUVSpySpecView>, .enabled = [this] {
                return !Document().bIsViewOnly();
            }};
}

SScanMenus CUVWaveFrame::Menus()
{
    return {.panes = {Command::PeakTable, Command::DataTable}, .results = {Command::HalfBandwidth}};
}

void CUVWaveFrame::vShowFirstPane()
{
    const auto layout = CDataDisplayOptions().m_iWaveLayout;
    if (layout == CDataDisplayOptions::WaveLayout::DataTable)
        bChoosePane(Command::DataTable);
    else if (layout == CDataDisplayOptions::WaveLayout::PeakTable && !Document().bIsViewOnly())
        bChoosePane(Command::PeakTable);
}

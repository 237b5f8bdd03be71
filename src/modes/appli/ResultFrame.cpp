#include "modes/appli/ResultFrame.h"

#include "modes/scan/ScanDoc.h"

CResultFrame::CResultFrame(DataType type, Command resultPane, std::function<std::unique_ptr<CView>()> create)
    : CUVWaveFrame(type), m_resultPane(resultPane)
{
    vAddPane({.id = resultPane, .create = std::move(create), .shares = {1, 1}});
    // The data table opens at a third, as in a wavelength window, and shares the height as the result pane does once
    // the window is resized.
    SLowerPane table = DataTablePane();
    table.resizedShares = {1, 1};
    vAddPane(std::move(table));
}

CMenuItems CResultFrame::MenuBar(Command resultPane, CMenuItems parameters)
{
    SScanMenus menus = Menus();
    menus.panes.insert(menus.panes.begin(), resultPane);
    menus.parameters = std::move(parameters);
    menus.bSampleCommentItem = false;
    menus.bInertCommands = true;
    return ScanMenuBar(menus);
}

void CResultFrame::vMapCommands()
{
    CUVWaveFrame::vMapCommands();
    // A running report is filled by the result pane, which these would replace.
    for (const Command id : {Command::PeakTable, Command::DataTable})
        On(id).Update([this](CCmdUI& state) { state.bEnabled &= !Document().m_bReportRunning; });
}

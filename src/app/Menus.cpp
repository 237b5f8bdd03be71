#include "app/Menus.h"

#include <algorithm>

namespace
{
using enum Command;

/// The groups that are not empty, with a separator between each two.
CMenuItems Grouped(std::initializer_list<CMenuItems> groups)
{
    CMenuItems items;
    for (const CMenuItems& group : groups)
    {
        if (!items.empty() && !group.empty())
            items.emplace_back(Separator);
        std::ranges::copy(group, std::back_inserter(items));
    }
    return items;
}

CMenuItems If(bool bCondition, CMenuItems items)
{
    return bCondition ? items : CMenuItems();
}

SMenuItem FileMenu(const SMenuParts& parts, bool bCloses)
{
    CMenuItems opening{New, Open, LoadSpectrum};
    if (bCloses)
        opening.emplace_back(Close);
    CMenuItems printing = If(parts.bPrints, {Print, PrintPreview});
    printing.insert(printing.end(), {PrintSetup, PlotSpectra});
    return {"&File", Grouped({opening,
                              If(parts.bSaves, {Save, SaveAs}),
                              parts.file,
                              If(parts.bRecordKeeping, {ExportDataFile, AuditTrail}),
                              {FilesConversion},
                              printing,
                              {RecentFiles},
                              {Exit}})};
}

SMenuItem ViewMenu(const SMenuParts& parts)
{
    CMenuItems bars{StandardToolbar};
    if (parts.toolbars == Toolbars::Data)
        bars.insert(bars.end(), {SpectrumToolbar, DataProcessToolbar});
    if (parts.toolbars == Toolbars::Monitor)
        bars.insert(bars.end(), {InstrumentToolbar, MeasurementToolbar});
    if (parts.bResultToolbar)
        bars.emplace_back(ResultDisplayToolbar);
    bars.insert(bars.end(), {LargeToolbar, StatusBar});
    return {"&View", Grouped({parts.view, bars})};
}

CMenuItems Assemble(const SMenuParts& parts, bool bHasWindow)
{
    CMenuItems bar{FileMenu(parts, bHasWindow)};
    if (!parts.edit.empty())
        bar.emplace_back("&Edit", parts.edit);
    bar.push_back(ViewMenu(parts));
    std::ranges::copy(parts.own, std::back_inserter(bar));
    bar.emplace_back("&Tools", Grouped({parts.tools,
                                        {Instruments, ReadData},
                                        {EventLog, GLPLog},
                                        If(parts.bRecordKeeping, {OperationProtect}),
                                        {Options}}));
    if (bHasWindow)
        bar.emplace_back("&Window", Grouped({{Cascade, TileHorizontally, TileVertically, ArrangeIcons},
                                             {NextMonitorWindow, CloseAll},
                                             {WindowList}}));
    bar.emplace_back("&Help", Grouped({{HelpIndex}, {About}}));
    return bar;
}
} // namespace

CMenuItems MenuBar(const SMenuParts& parts)
{
    return Assemble(parts, true);
}

CMenuItems DefaultMenuBar()
{
    return Assemble({.toolbars = Toolbars::Standard, .bSaves = false, .bPrints = false, .bResultToolbar = true}, false);
}

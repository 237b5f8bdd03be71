#include "modes/scan/ScanMenus.h"

namespace
{
CMenuItems Joined(std::initializer_list<CMenuItems> groups)
{
    CMenuItems items;
    for (const CMenuItems& group : groups)
        items.insert(items.end(), group.begin(), group.end());
    return items;
}

CMenuItems Section(CMenuItems items)
{
    if (!items.empty())
        items.emplace_back(Command::Separator);
    return items;
}
} // namespace

CMenuItems ScanMenuBar(const SScanMenus& own)
{
    using enum Command;
    const CMenuItems data = Joined({
        Section(own.parameters),
        Section({FindPeaks, Smooth, Derivative, HighAbsCorrection, ResetData}),
        Section(Joined({{AreaCalculation}, own.results})),
        Section({Arithmetic, NormalizedSpectrum, AveragedSpectrum, SummarizedSpectrum}),
        {OverlayData, Report},
        own.bInertCommands ? CMenuItems{Separator, ApplySignature, Separator, RevokeSignature} : CMenuItems(),
    });
    CMenuItems edit{Copy, Paste, Separator, ReflectMethod, Separator, EditSampleComment, Properties};
    if (!own.bSampleCommentItem)
        bRemoveMenuItem(edit, EditSampleComment);
    return MenuBar({
        .bRecordKeeping = own.bInertCommands,
        .bResultToolbar = own.bInertCommands,
        .edit = edit,
        .view = Joined({Section({Trace, Grid}), Section({Overlay, Stack, Tile, VisibleSpectra}),
                        Section({ResetAxes, Autoscale, RestoreScale}), own.panes}),
        .own = {{"&Data", data}},
        .tools = own.tools,
    });
}

#include "modes/time/UVTimeFrame.h"

#include "libs/method/MethodOptions.h"
#include "modes/time/UVKineticsView.h"
#include "modes/time/UVTimeDoc.h"

CUVTimeFrame::CUVTimeFrame(DataType type) : CScanFrame(type)
{
    vAddPane({.id = Command::Kinetics,
              .create = pMake<CUVKineticsView>,
              .enabled = [this] { return std::ranges::none_of(Document().AllData(), &CUVScanData::bIsDerivative); },
              .bNeedsUnderived = true});
    vAddPane(PeakPane());
}

SScanMenus CUVTimeFrame::Menus()
{
    return {.panes = {Command::Kinetics, Command::PeakTable}, .tools = {Command::NoiseCalculation}};
}

void CUVTimeFrame::vShowFirstPane()
{
    const auto layout = CDataDisplayOptions().m_iTimeLayout;
    if (layout == CDataDisplayOptions::TimeLayout::Kinetics)
        bShowPane(Command::Kinetics);
    else if (layout == CDataDisplayOptions::TimeLayout::PeakTable)
        bChoosePane(Command::PeakTable);
}

void CUVTimeFrame::OnPaneChanged()
{
    static_cast<CUVTimeDoc&>(Document()).vSetDrawKinetics(ShownPane() == Command::Kinetics);
}

#include "app/MainFrame.h"

#include "app/Strings.h"
#include "framework/MessageBox.h"
#include "framework/Profile.h"
#include "framework/Strings.h"
#include "framework/ToolBar.h"

#include <QStyle>

namespace
{
using enum Command;
using CCommands = std::vector<Command>;

struct SBarRow
{
    Bar bar;
    CResourceString caption;
    CResourceString setting;
    Command toggle;
    Qt::ToolBarArea area;
    CCommands commands;
};

const SBarRow kBars[] = {
    {Bar::Standard,
     IDS_STANDARD_BAR,
     IDS_KEY_STANDARD_BAR,
     StandardToolbar,
     Qt::TopToolBarArea,
     {New, Open, LoadSpectrum, Save, Separator, Copy, Paste, Separator, Print, Separator, Instruments, Separator, About,
      ContextHelp, Separator, NextMonitorWindow}},
    {Bar::Spectrum,
     IDS_SPECTRUM_BAR,
     IDS_KEY_SPECTRUM_BAR,
     SpectrumToolbar,
     Qt::TopToolBarArea,
     {RestoreScale, ResetAxes, Autoscale, Trace, Grid, VisibleSpectra, EditSampleComment, ReflectMethod}},
    {Bar::Instrument,
     IDS_INSTRUMENT_BAR,
     IDS_KEY_INSTRUMENT_BAR,
     InstrumentToolbar,
     Qt::TopToolBarArea,
     {Initialize, RecordBaseline, MeasureAttenuator, SetWavelength, Zero, LoadCurve, CellMove, Separator, ScaleYAxisUp,
      ScaleYAxisDown, ResetYAxes, AutoscaleYAxis, RealtimeAutoscale, Grid, InstrumentStatus, GreenWavelength,
      RedWavelength, MonitorMeasurement}},
    {Bar::Measurement,
     IDS_MEASUREMENT_BAR,
     IDS_KEY_MEASUREMENT_BAR,
     MeasurementToolbar,
     Qt::RightToolBarArea,
     {EditMethod, SampleComment, Separator, Zero, StartSeries, StopCommand, EditSampleTable, StandardData,
      RecordBaseline, XYPosition}},
    {Bar::DataProcess,
     IDS_DATA_PROCESS_BAR,
     IDS_KEY_DATA_PROCESS_BAR,
     DataProcessToolbar,
     Qt::RightToolBarArea,
     {ColorParameters, AppliParameters, Properties, Report, FindPeaks, Smooth, Derivative, Arithmetic, AreaCalculation,
      ResetData, NucleicAcidParameter, EditStandardsConc, ConcCorrectionFactor, HalfBandwidth, NormalizedSpectrum,
      AveragedSpectrum, SummarizedSpectrum, HighAbsCorrection}},
};

const QString kLayoutSetting = "Layout";
constexpr QSize kNormalIcons{20, 20};
constexpr QSize kLargeIcons{32, 32};

// Slots whose content depends on the monitor.
constexpr int kSampleSlot = 1;
constexpr int kAttenuatorSlot = 2;
constexpr int kCellMoveSlot = 6;
constexpr int kRealtimeAutoscaleSlot = 12;
constexpr int kMonitorMeasurementSlot = 17;

/// Shows the commands from the first slot on, and hides the slots that are left.
void vLayOut(CToolBar& bar, const CCommands& commands)
{
    for (int iSlot = 0; iSlot < bar.iSlotCount(); ++iSlot)
    {
        if (iSlot < std::ssize(commands))
            bar.vSetSlot(iSlot, commands[iSlot]);
        else
            bar.vHideSlot(iSlot);
    }
}

CCommands DataProcessCommands(DataType type)
{
    CCommands commands{Properties,         Report,
                       FindPeaks,          Smooth,
                       Derivative,         Arithmetic,
                       AreaCalculation,    HalfBandwidth,
                       NormalizedSpectrum, HighAbsCorrection,
                       AveragedSpectrum,   SummarizedSpectrum,
                       ResetData};
    switch (type)
    {
    case DataType::Wavelength: break;
    case DataType::Time: std::erase(commands, HalfBandwidth); break;
    case DataType::Color: commands.insert(commands.begin(), ColorParameters); break;
    case DataType::Appli: commands.insert(commands.begin(), AppliParameters); break;
    case DataType::DNA: commands.insert(commands.begin(), NucleicAcidParameter); break;
    case DataType::Photometry: return {Properties, Report, EditStandardsConc, ConcCorrectionFactor};
    case DataType::GLP: return {Properties, Report};
    }
    return commands;
}

/// Brings back a floating bar that has been dragged over the screen's left edge.
void vPullOnScreen(CToolBar& bar)
{
    const int iGrip = 2 * bar.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    if (bar.isFloating() && bar.x() < 0 && bar.frameGeometry().right() <= iGrip)
        bar.move(0, bar.y());
}
} // namespace

void CMainFrame::vCreateToolbars()
{
    for (const SBarRow& row : kBars)
    {
        auto* pBar = new CToolBar(*this, row.caption, row.commands, row.area);
        // Qt's own list of toolbars would show bars that do not belong to the active window.
        pBar->toggleViewAction()->setVisible(false);
        m_bars[static_cast<int>(row.bar)].pBar = pBar;
    }
    vLayOut(ToolBar(Bar::Measurement), {EditMethod, SampleComment, Separator, Zero, StartSeries, StopCommand});
}

void CMainFrame::vMapToolbarCommands()
{
    for (const SBarRow& row : kBars)
    {
        const Bar bar = row.bar;
        On(row.toggle, [this, bar] { vToggleBar(bar); }).Checked([this, bar] { return !ToolBar(bar).isHidden(); });
    }
    On(LargeToolbar, [this] {
        m_bLargeToolbar = !m_bLargeToolbar;
        vSizeToolbars();
    }).Checked([this] { return m_bLargeToolbar; });
}

void CMainFrame::vLoadToolbarState()
{
    const QByteArray layout = CProfile(IDS_KEY_TOOLBARS).GetBytes(kLayoutSetting);
    if (!layout.isEmpty() && !restoreState(layout))
        vInform("ツールバーのレジストリ情報取得（LoadBarState）に失敗しました。");

    const CProfile settings(IDS_SETTINGS);
    for (const SBarRow& row : kBars)
    {
        m_bars[static_cast<int>(row.bar)].bWanted = settings.bGet(row.setting, true);
        vShowBar(row.bar, row.bar == Bar::Standard);
    }
    m_bLargeToolbar = settings.bGet(IDS_KEY_LARGE_TOOLBAR);
    vSizeToolbars();
}

void CMainFrame::vSaveToolbarState()
{
    const CProfile settings(IDS_SETTINGS);
    for (const SBarRow& row : kBars)
    {
        const SBar& bar = m_bars[static_cast<int>(row.bar)];
        if (bar.bWanted)
            vPullOnScreen(*bar.pBar);
        settings.vSet(row.setting, bar.bWanted);
    }
    settings.vSet(IDS_KEY_LARGE_TOOLBAR, m_bLargeToolbar);
    CProfile(IDS_KEY_TOOLBARS).vSet(kLayoutSetting, saveState());
}

void CMainFrame::vShowBar(Bar bar, bool bShow)
{
    ToolBar(bar).setVisible(bShow && m_bars[static_cast<int>(bar)].bWanted);
}

void CMainFrame::vToggleBar(Bar bar)
{
    vPullOnScreen(ToolBar(bar));
    m_bars[static_cast<int>(bar)].bWanted = ToolBar(bar).isHidden();
    vShowBar(bar, true);
}

void CMainFrame::vSizeToolbars()
{
    for (const SBarRow& row : kBars)
        ToolBar(row.bar).setIconSize(m_bLargeToolbar || row.area == Qt::RightToolBarArea ? kLargeIcons : kNormalIcons);
}

void CMainFrame::vOnChildActivate(bool bActivate, DataType type)
{
    if (bActivate)
        vLayOut(ToolBar(Bar::DataProcess), DataProcessCommands(type));
    vShowBar(Bar::Spectrum, bActivate);
    vShowBar(Bar::DataProcess, bActivate);
}

void CMainFrame::vSetMeasurementToolbar(DataType mode, Command sampleCommand, bool bQuant, bool bXYStage)
{
    CToolBar& bar = ToolBar(Bar::Measurement);
    if (sampleCommand != SampleComment && sampleCommand != EditSampleTable)
        sampleCommand = bar.SlotCommand(kSampleSlot);

    const bool bIsScan = mode == DataType::Wavelength || mode == DataType::Time || mode == DataType::GLP;
    const bool bBaseline = bIsScan ? mode != DataType::Time : bQuant;
    CCommands commands{EditMethod};
    if (mode != DataType::GLP)
        commands.push_back(sampleCommand);
    if (bIsScan)
        commands.push_back(Separator);
    if (bXYStage && mode != DataType::Time && mode != DataType::GLP)
        commands.push_back(XYPosition);
    commands.insert(commands.end(), {bBaseline ? RecordBaseline : Zero, StartSeries, StopCommand});

    vLayOut(bar, commands);
    vShowMeasurementToolbar(true);
}

void CMainFrame::vSetInstrumentToolbar(Model iModel)
{
    CToolBar& bar = ToolBar(Bar::Instrument);
    const auto vOffer = [&](int iSlot, Command id, bool bOffered) {
        if (bOffered)
            bar.vSetSlot(iSlot, id);
        else
            bar.vHideSlot(iSlot);
    };
    const SModel& model = ModelInfo(iModel);
    vOffer(kAttenuatorSlot, MeasureAttenuator, model.bHas(Feature::AttenuatorScan));
    vOffer(kCellMoveSlot, CellMove, model.bHas(Feature::CellMove));
    vOffer(kMonitorMeasurementSlot, MonitorMeasurement, model.bHas(Feature::MonitorMeasurement));
    bar.vSetSlotIcon(kRealtimeAutoscaleSlot, m_bRealtimeAutoscale ? "realtime-autoscale-on" : "realtime-autoscale");
}

void CMainFrame::vShowMeasurementToolbar(bool bShow)
{
    vShowBar(Bar::Measurement, bShow);
}

void CMainFrame::vShowInstrumentToolbar(bool bShow)
{
    vShowBar(Bar::Instrument, bShow);
}

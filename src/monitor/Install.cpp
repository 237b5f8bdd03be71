#include "monitor/Install.h"

#include "app/Menus.h"
#include "app/Vantrel.h"
#include "monitor/HandOver.h"
#include "monitor/UVMonitorFrame.h"
#include "monitor/UVMonitorView.h"
#include "monitor/UVOle.h"

namespace
{
CMenuItems MonitorMenuBar()
{
    using enum Command;
    return MenuBar({
        .toolbars = Toolbars::Monitor,
        .bSaves = false,
        .bPrints = false,
        .edit = {EditMethod, SampleComment, EditSampleTable, XYPosition, Separator, LoadCurve, StandardData,
                 EditSampleName},
        .view = {Grid, Separator, ScaleYAxisUp, ScaleYAxisDown, ResetYAxes, AutoscaleYAxis, RealtimeAutoscale,
                 Separator, ClearSpectrum, InstrumentStatus},
        .own = {{"&Spectrophotometer",
                 {Initialize, Separator, SetWavelength, GreenWavelength, RedWavelength, Separator, Zero, RecordBaseline,
                  MeasureAttenuator, SampleZero, ReferenceZero, Separator, CellMove, StageControl, LampUsage,
                  LampUsageQ2600}},
                {"&Measure",
                 {StartSeries, StopCommand, Separator, MeasureBlank, Remeasure, Interrupt, EndSeries, Separator,
                  MonitorMeasurement, ReadCurrentData}}},
    });
}
} // namespace

void vInstallMonitor(CVantrel& app)
{
    app.vRegisterTemplate<CUVMonitorDoc, CUVMonitorFrame, CUVMonitorView>(TemplateId::Monitor, MonitorMenuBar());
    app.m_hooks.openRun = OnOpenRunFile;
    app.m_hooks.holdKeptRun = bHoldKeptRun;
    app.vRegisterService([] {
        auto pServer = std::make_shared<CUVOle>();
        pServer->vPublish("/UVOle");
        return pServer;
    });
    app.vRegisterService([] {
        return std::make_shared<CClassFactory>("UVOle", "{E1EFCD82-2737-11D5-A5BB-00A0B00049C3}", pMake<CUVOle>);
    });
}

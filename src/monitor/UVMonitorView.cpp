#include "monitor/UVMonitorView.h"

#include "instrument/OperationDialogs.h"
#include "instrument/Request.h"
#include "instrument/VacuumMonitorBar.h"
#include "libs/graph/Graph2DView.h"
#include "monitor/CheckPanel.h"
#include "monitor/MonitorPanes.h"
#include "monitor/PhotometrySeries.h"
#include "monitor/RunSaver.h"
#include "monitor/Strings.h"
#include "monitor/UVMonitorFrame.h"

#include <QApplication>
#include <QBoxLayout>
#include <QPushButton>

CUVMonitorView::CUVMonitorView() = default;

CUVMonitorView::~CUVMonitorView()
{
    m_bClosing = true;
    m_gate.vClose();
    m_worker.vRequestStop();
    m_worker.vJoin();
    m_keyWatcher.vJoin();
    bSavePhotometryData(Doc(), m_gate);
}

void CUVMonitorView::OnInitialUpdate()
{
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins({});
    pLayout->setSpacing(0);
    m_pPanes = new CMonitorPanes(Doc());
    pLayout->addWidget(m_pPanes, 1);
    vCreateButtons();

    CInstrumentStatusBar& bar = StatusBar();
    bar.vSetDocument(Doc());
    // A job that asks the analyst, or tells something, goes on only once it is answered.
    m_gate.vOnShow([&bar] { bar.vStartProgress("Waiting"); });
    connect(&bar, &CInstrumentStatusBar::StartRequested, this, &CUVMonitorView::OnStartKey);
    // A key that starts nothing on this model still answers a prompt.
    connect(&Instrument(), &CUVInstrument::StatusChanged, this, [this] {
        if (m_gate.pGetPrompt())
            OnStartKey();
    });
    connect(&bar, &CInstrumentStatusBar::StateChanged, this, [this] { Frame().vUpdateToolbars(); });
    connect(&bar, &CInstrumentStatusBar::LampSwitched, this, &CUVMonitorView::OnLampSwitched);
    connect(Frame().pGetVacuumBar(), &CVacuumMonitorBar::OperationRequested, this, [this](VacuumOperation operation) {
        const auto release = [this] { Frame().pGetVacuumBar()->vStopMonitor(); };
        const bool bStarted = bStartJob([=](CMonitorJob& job) {
            if (!job.bRequest("Vacuum", &CUVInstrument::iRequestVacuum, operation))
                job.Gate().vPost(release);
        });
        if (bStarted)
            return;
        release();
        vWarn(sRequestError(Instrument(), Reason::Busy));
    });
    connect(&Instrument(), &CInstrLink::CommunicationChanged, this, [this](bool bOnline) {
        if (bOnline)
            vPrepareInstrument();
        vUpdateButtons();
    });
    vResetGraph();
    vPrepareInstrument();
}

void CUVMonitorView::OnUpdate(CView*, int)
{
    if (!m_pPanes)
        return;
    m_pPanes->vRefreshLists();
    vUpdateButtons();
}

bool CUVMonitorView::bIsIdle() const
{
    return !m_bClosing && !bIsJobRunning() && Instrument().bIsCommunicating();
}

bool CUVMonitorView::bCanExecute() const
{
    return bIsIdle() && Doc().bIsInstrumentInitialized();
}

void CUVMonitorView::vResetGraph()
{
    Doc().Graph().vReset(Doc().Method());
    const CData2D& format = *Doc().Graph().pGetLeadingData();
    StatusBar().vSetDataFormat(format.eGetYMode(), format.GetYUnits(), format.iGetYPrecision(), format.dGetMaxAbs());
    StatusBar().vSetRemoteStartEnable(Method().m_instr.m_iSamplingDevice == SamplingDevice::Sipper);
    StatusBar().vSetReplicateCount(0);
    StatusBar().vRefresh();
    m_pPanes->vArrange();
    m_pPanes->vRefreshLists();
    Frame().vUpdateToolbars();
    vUpdateButtons();
}

void CUVMonitorView::vSetXYStageStatusEvent(CXYStageInstrument& stage)
{
    StatusBar().vSetXYStage(stage);
}

bool CUVMonitorView::bStartJob(Job job)
{
    // The link may have come back while a dialog was asking for the job's parameters.
    vAwaitPreparation();
    if (m_bClosing || std::exchange(m_bJobRunning, true))
        return false;
    StatusBar().vDisableLampButtons();
    vUpdateButtons();
    return m_worker.bStart([this, job = std::move(job), context = JobContext()](std::stop_token stop) {
        CMonitorJob steps(context, std::move(stop));
        job(steps);
        steps.vReportFailure();
        // A press in the middle of a baseline must not start a series when that is over.
        steps.bClearKeys();
        m_gate.vPost([this] { vOnJobEnded(); });
    });
}

void CUVMonitorView::OnStopCommand()
{
    m_worker.vRequestStop();
}

bool CUVMonitorView::bQueryClose()
{
    return bSettleMeasurements() && bQueryLamps();
}

bool CUVMonitorView::bSettleMeasurements()
{
    if (m_bPreparing)
        OnStopCommand();
    vAwaitPreparation();
    if (bIsJobRunning() && Instrument().bIsCommunicating())
        return CCloseInstrumentDlg(Doc().GetTitle()).DoModal();
    if (m_pOpenSeries)
    {
        vWarn(IDS_SERIES_IS_OPEN);
        return false;
    }
    return bOfferToSavePhotometry();
}

void CUVMonitorView::vMapCommands()
{
    // The monitor has no file of its own: its runs are saved as they end.
    On(Command::Save).Disabled();
    On(Command::SaveAs).Disabled();
    On(Command::InstrumentStatus, [this] { StatusBar().vShowZoomWindow(); });
    vMapGraphCommands();
    vMapInstrumentCommands();
    vMapMethodCommands();
    vMapSeriesCommands();
}

CUVMonitorFrame& CUVMonitorView::Frame() const
{
    return static_cast<CUVMonitorFrame&>(*GetParentFrame());
}

CInstrumentStatusBar& CUVMonitorView::StatusBar() const
{
    return *Frame().pGetStatusBar();
}

CMonitorJob::SContext CUVMonitorView::JobContext()
{
    return {Doc(), StatusBar(), m_gate, m_requestMutex};
}

void CUVMonitorView::vCreateButtons()
{
    auto* pRow = new QHBoxLayout;
    pRow->setContentsMargins(6, 6, 6, 6);
    pRow->setSpacing(6);
    using enum Command;
    for (const Command id : {StartSeries, MeasureBlank, Remeasure, Interrupt, EndSeries})
    {
        // The mnemonics are the menu's.
        auto* pButton = new QPushButton(id == StartSeries ? "Sample (F4)" : QString(CommandInfo(id).pText).remove('&'));
        pButton->setStatusTip(CommandInfo(id).pPrompt);
        connect(pButton, &QPushButton::clicked, this, [this, id] { bRunCommand(id); });
        pRow->addWidget(pButton);
        m_buttons.emplace_back(id, pButton);
    }
    pRow->addStretch();
    auto* pBar = new QWidget;
    pBar->setLayout(pRow);
    layout()->addWidget(pBar);
}

void CUVMonitorView::vUpdateButtons()
{
    m_buttons.front().second->parentWidget()->setVisible(Method().bIsPhotometry());
    for (const auto& [id, pButton] : m_buttons)
        pButton->setEnabled(CommandState(id).bEnabled);
    if (CCheckPanel* pPanel = Frame().pGetGLPMeasurementBar())
        pPanel->vRefresh();
}

void CUVMonitorView::vMapGraphCommands()
{
    const auto hasGraph = [this] { return m_pPanes->pMainGraph() != nullptr; };
    const auto graphs = [this]() -> CGraph2DVector& { return *m_pPanes->pMainGraph()->pGetGraphs(); };
    On(Command::Grid, [=] { graphs().vShowGrid(!graphs().m_display.bGrid); }).Enabled(hasGraph).Checked([=] {
        return hasGraph() && graphs().m_display.bGrid;
    });
    On(Command::ScaleYAxisUp, [this] { vScaleY(0.5); }).Enabled(hasGraph);
    On(Command::ScaleYAxisDown, [this] { vScaleY(2); }).Enabled(hasGraph);
    On(Command::ResetYAxes, [=] {
        graphs().vSetRange(graphs().GetXRange(), graphs().ScaleRanges().y);
    }).Enabled(hasGraph);
    On(Command::AutoscaleYAxis, [=] { graphs().vResetYAxis(); }).Enabled(hasGraph);
    On(Command::RealtimeAutoscale, [this] {
        Doc().Graph().m_bRealtimeAutoscale ^= true;
        Frame().vUpdateToolbars();
    }).Checked([this] { return Doc().Graph().m_bRealtimeAutoscale; });
    On(Command::ClearSpectrum, [this] { Doc().Graph().vReset(Method()); }).Enabled([this] {
        return !bIsJobRunning() && Doc().Graph().bHasPoints();
    });
}

void CUVMonitorView::vScaleY(double dFactor)
{
    CGraph2DVector& graphs = *m_pPanes->pMainGraph()->pGetGraphs();
    const CDoubleRange y = graphs.GetYRange();
    graphs.bPushAxes(graphs.GetXRange(), {y.dLow, y.dLow + (y.dHigh - y.dLow) * dFactor});
}

void CUVMonitorView::vPrepareInstrument()
{
    m_bPrepareAfterJob = bIsJobRunning();
    if (!bIsIdle())
        return;
    // With a copy, since a dialog that is open, or an accessory that is found, may change the method meanwhile.
    m_bPreparing = bStartJob([method = Method()](CMonitorJob& job) {
        // A method that cannot be measured is refused when it is started, not each time the instrument is met.
        if ((!job.Instrument().bIsInitialized() && !job.bInitialize()) || method.m_instr.Check() ||
            !job.bSendInstParams(method))
            return;
        if (!method.bScansWavelengths())
            job.bGoToWavelength(method.bIsPhotometry() ? method.m_quant.m_wavelengths.front()
                                                       : method.m_instr.m_dTimeWL);
    });
}

void CUVMonitorView::vAwaitPreparation()
{
    while (m_bPreparing)
        m_jobEnded.bWait();
}

void CUVMonitorView::vOnJobEnded()
{
    m_worker.vJoin();
    m_bJobRunning = false;
    m_bPreparing = false;
    m_jobEnded.SetEvent();
    Doc().Graph().vFetch();
    if (std::exchange(Doc().m_jobMethod, std::nullopt))
    {
        m_bPrepareAfterJob = true;
        vResetGraph();
    }
    CInstrumentStatusBar& bar = StatusBar();
    const CInstrStatus status = Instrument().Status();
    bar.vEndProgress();
    bar.vSetLampCheck(Lamp::D2, status.m_bD2LampLit);
    bar.vSetLampCheck(Lamp::WI, status.m_bWILampLit);
    bar.vEnableLampButtons(status.m_bInitialized);
    vUpdateButtons();
    if (m_bPrepareAfterJob)
        vPrepareInstrument();
}

void CUVMonitorView::OnStartKey()
{
    // The status that came with the signal may be old. A job drops what is pressed while it is at work.
    if (!Instrument().bIsKeyDown() || m_bClosing || (bIsJobRunning() && !m_gate.pGetPrompt()))
        return;
    // The key stays down in the status until it is cleared, and only then is it acted on: one press, one answer.
    m_keyWatcher.bStart([this, context = JobContext()](std::stop_token) {
        if (!CMonitorJob(context, {}).bClearKeys())
            return;
        m_gate.vPost([this] {
            if (auto* pPrompt = dynamic_cast<CPromptDlg*>(m_gate.pGetPrompt()))
                pPrompt->bAnswerByKey();
            else if (bCanExecute() && !QApplication::activeModalWidget())
                vStartSeries(true);
        });
    });
}

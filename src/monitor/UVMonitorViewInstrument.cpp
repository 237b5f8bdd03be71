// The monitor's commands that each make the instrument do one thing.

#include "app/Vantrel.h"
#include "framework/Profile.h"
#include "instrument/LampUseageDlg.h"
#include "instrument/OperationDialogs.h"
#include "instrument/Request.h"
#include "instrument/Strings.h"
#include "libs/method/MethodOptions.h"
#include "monitor/Strings.h"
#include "monitor/UVMonitorView.h"
#include "tools/TakeDataView.h"

namespace
{
// Where the beam can be seen, for aligning a sample.
constexpr double kGreen = 547;
constexpr double kRed = 600;
} // namespace

void CUVMonitorView::vMapInstrumentCommands()
{
    const auto has = [this](Feature feature) { return [this, feature] { return Method().m_instr.bHas(feature); }; };
    const auto reaches = [this](double dWavelength) {
        return [=, this] {
            return Method().m_instr.dGetMinWL() <= dWavelength && dWavelength <= Method().m_instr.dGetMaxWL();
        };
    };
    const auto zeroBlockedBeam = [this](CDialog&& question, Beam beam) {
        if (question.DoModal())
            bStartJob([beam](CMonitorJob& job) { job.bSendInstParams() && job.bScanZero(beam); });
    };

    On(Command::Initialize, [this] {
        bStartJob([](CMonitorJob& job) { job.bInitialize() && job.bSendInstParams(); });
    }).Enabled(&CUVMonitorView::bIsIdle);
    vMapOperation(Command::Zero,
                  [this] { bStartJob([](CMonitorJob& job) { job.bSendInstParams() && job.bZeroForMethod(); }); });
    vMapOperation(
        Command::SampleZero, [=] { zeroBlockedBeam(CZeroSampleDlg(), Beam::Sample); }, has(Feature::Photomultiplier));
    vMapOperation(
        Command::ReferenceZero, [=] { zeroBlockedBeam(CZeroReferenceDlg(), Beam::Reference); },
        has(Feature::Photomultiplier));
    vMapOperation(Command::RecordBaseline, [this] { OnRecordBaseline(); });
    vMapOperation(Command::SetWavelength, [this] { OnSetWavelength(); });
    vMapOperation(
        Command::GreenWavelength, [this] { vGoToWavelength(kGreen); }, reaches(kGreen));
    vMapOperation(
        Command::RedWavelength, [this] { vGoToWavelength(kRed); }, reaches(kRed));
    vMapOperation(
        Command::MonitorMeasurement, [this] { OnMonitorMeasurement(); }, has(Feature::MonitorMeasurement));
    vMapOperation(
        Command::ReadCurrentData, [this] { OnReadCurrentData(); }, [] { return theApp().pFindTakeDataView(); });
    vMapOperation(
        Command::StageControl, [this] { OnStageControl(); },
        [this] { return Instrument().m_pXYStage.load() && CXYStageParam::bControllable(); });
    for (const Command id : {Command::LampUsage, Command::LampUsageQ2600})
        vMapOperation(id, [this] {
            CLampUseageDlg dialog(Instrument());
            dialog.vSetLimits(StatusBar().bIsLampChecked(Lamp::WI), StatusBar().bIsLampChecked(Lamp::D2));
            dialog.vRun();
        });
    vMapOperation(
        Command::MeasureAttenuator,
        [this] {
            if (CAttenuateDlg dialog; dialog.DoModal())
                bStartJob([iStep = dialog.m_iAttenuation + 1](CMonitorJob& job) {
                    job.bSendInstParams() && job.bScanAttenuator(iStep);
                });
        },
        has(Feature::AttenuatorScan));
    vMapOperation(
        Command::CellMove,
        [this] {
            if (CCellPositionDlg dialog(Instrument().Status().m_iCell); dialog.DoModal())
                bStartJob([iCell = dialog.m_iCell](CMonitorJob& job) { job.bMoveCell(iCell); });
        },
        [this] { return Method().m_instr.bHas(Feature::CellMove) && Method().m_instr.iGetCellCount() > 0; });
}

void CUVMonitorView::vMapOperation(Command id, std::function<void()> handler, std::function<bool()> applies)
{
    On(id, std::move(handler)).Enabled([this, applies] { return bCanExecute() && (!applies || applies()); });
}

void CUVMonitorView::OnRecordBaseline()
{
    const CProfile settings(Doc().sSettingsSection());
    CBaselineDlg dialog(Method(), settings.iGet(IDS_KEY_LAST_BASELINE, 1));
    if (!dialog.DoModal())
        return;
    settings.vSet(IDS_KEY_LAST_BASELINE, dialog.m_iBaseline);
    bStartJob([iBaseline = dialog.m_iBaseline](CMonitorJob& job) {
        if (!job.bSendInstParams())
            return;
        // A user's baseline rests on the detector's zero, on the models that measure that.
        const bool bNeedsZero = iBaseline > 0 && (job.Instrument().iGetInstStat() & StatusBit::DetectorZeroInvalid);
        if (bNeedsZero && job.bAsk([] { return std::make_unique<CZeroSampleDlg>(); }, [](CDialog&) {}) &&
            !(job.bScanZero() && job.Gate().Ask("Clear the sample beam, then press OK to record the baseline.",
                                                MessageIcon::Information, Buttons::OkCancel) == Answer::Ok))
            return;
        job.bRecordBaseline(iBaseline);
    });
}

void CUVMonitorView::OnSetWavelength()
{
    if (CWavelengthDlg dialog(Method().m_instr); dialog.DoModal())
        vGoToWavelength(dialog.m_dWavelength);
}

void CUVMonitorView::vGoToWavelength(double dWavelength)
{
    bStartJob([dWavelength](CMonitorJob& job) { job.bGoToWavelength(dWavelength); });
}

void CUVMonitorView::OnMonitorMeasurement()
{
    // The flash lamp fires only while something is measured: a time scan whose readings just the status bar shows.
    CUVInstrParameters params = Method().m_instr;
    params.m_iMeasMode = MeasMode::TimeScan;
    params.m_iSamplingDevice = SamplingDevice::None;
    params.m_dTimeWL = Instrument().Status().m_dWavelength;
    params.m_iScanTime = 600;
    params.m_bAutoInterval = true;
    params.vCalculateNumberOfSamples();
    bStartJob([params](CMonitorJob& job) {
        job.bRequest("Monitoring", &CUVInstrument::iRequestTimeScan, params, std::make_shared<CReadings>());
    });
}

void CUVMonitorView::OnReadCurrentData()
{
    bStartJob([&bar = StatusBar(), dSeconds = CMethodOption().m_dIntegrationTime](CMonitorJob& job) {
        const auto pReadings = std::make_shared<CReadings>();
        const std::vector wavelengths{job.Instrument().Status().m_dWavelength};
        if (!job.bRequest("Measuring", &CUVInstrument::iRequestPhotometry, job.Method().ScanParameters(), wavelengths,
                          dSeconds, pReadings))
            return;
        job.Gate().vPost([&bar, pReadings] {
            if (auto* pTable = dynamic_cast<CTakeDataView*>(theApp().pFindTakeDataView()))
                for (const SReading& reading : pReadings->From())
                    pTable->bAddData(bar.sFormatWavelength(), bar.sFormatPhotoValue(reading.dRatio), {});
        });
    });
}

void CUVMonitorView::OnStageControl()
{
    // The dialog has a worker of its own, which stands in for this view's meanwhile.
    m_bJobRunning = true;
    CStageControlDlg(*Instrument().m_pXYStage, Method().m_xyStage.m_iSampleHolder,
                     [context = JobContext()](const CStageMoveCmd& command) {
                         CMonitorJob job(context, {});
                         job.bMoveStage(command);
                         job.vReportFailure();
                         job.Gate().vPost([&bar = context.statusBar] { bar.vEndProgress(); });
                     })
        .DoModal();
    vOnJobEnded();
}

void CUVMonitorView::OnLampSwitched(Lamp lamp, bool bLit)
{
    if (!bCanExecute())
    {
        StatusBar().vSetLampCheck(lamp, !bLit);
        return;
    }
    // The method follows, or the next parameters that are sent would switch the lamp back.
    CUVInstrParameters& instr = Method().m_instr;
    (lamp == Lamp::D2 ? instr.m_bD2Lamp : instr.m_bWILamp) = bLit;
    bStartJob([bD2 = StatusBar().bIsLampChecked(Lamp::D2), bWI = StatusBar().bIsLampChecked(Lamp::WI)](
                  CMonitorJob& job) { job.bRequest("Lamp", &CUVInstrument::iRequestLamps, bD2, bWI); });
}

bool CUVMonitorView::bQueryLamps()
{
    CUVInstrument& instrument = Instrument();
    const CInstrStatus status = instrument.Status();
    if (!instrument.bIsCommunicating() || !(status.m_bD2LampLit || status.m_bWILampLit))
        return true;
    CCloseLampsDlg dialog(instrument.iGetInstrAttached(), Doc().GetTitle());
    if (!dialog.DoModal())
        return false;
    // A lamp that cannot be put out has been reported, and does not keep the window open.
    m_bClosing = true;
    if (dialog.m_iChoice == LampChoice::Close)
        bRequestAndWait(instrument, [&](CEvent& done) { return instrument.iRequestLamps(done, false, false); });
    else if (dialog.m_iChoice == LampChoice::Sleep)
        bRequestAndWait(instrument, [&](CEvent& done) { return instrument.iRequestSleep(done); });
    return true;
}

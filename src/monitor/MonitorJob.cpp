#include "monitor/MonitorJob.h"

#include "app/Monitor.h"
#include "framework/Numbers.h"
#include "instrument/Request.h"
#include "instrument/Strings.h"
#include "libs/device/XYStageInstrument.h"

CMonitorJob::CMonitorJob(SContext context, std::stop_token stop)
    : m_context(context), m_stop(std::move(stop)), m_endAtStop(m_stop, SEnder{m_ended}),
      m_endAtLoss(Instrument().OnlineToken(), SEnder{m_ended})
{
}

bool CMonitorJob::bGoesOn()
{
    if (!bIsStopped())
        return true;
    if (!m_stop.stop_requested() && !std::exchange(m_bLossNoted, true))
        bFailNotResponding(sDisplayTitle(Instrument()));
    return false;
}

bool CMonitorJob::bUseMethod(const CUVMethod& method)
{
    return Gate().bCall([&] { Doc().m_jobMethod = method; });
}

bool CMonitorJob::bRequest(const QString& sStep, CInstrLink& link, const std::function<RequestStatus(CEvent&)>& request)
{
    if (!bGoesOn())
        return false;
    const std::scoped_lock lock(m_context.requestMutex);
    CEvent done;
    SOutcome outcome{SOutcome::Failed, request(done)};
    if (outcome.iStatus == 0)
    {
        vShowStep(sStep, link.dGetExpectedMs() / 1000, &link);
        // Set up only now, so that a Stop that came while the request was on its way still ends it.
        const std::stop_callback stopRequest(m_ended.get_token(), [&link] { link.vRequestStop(); });
        while (!done.bWait(m_whileWaiting ? CTimeout(kKeepEvery) : kForever))
            m_whileWaiting();
        outcome = link.Outcome();
    }
    if (outcome.bSucceeded())
        return true;
    if (!bGoesOn() || outcome.bStopped())
        return false;
    if (&link == &Instrument())
        return bFail(sRequestError(Instrument(), outcome.iStatus), RequestErrorIcon(outcome.iStatus));
    const QString sAccessory = sSamplingDeviceName(
        &link == Instrument().m_pXYStage.load() ? SamplingDevice::XYStage : SamplingDevice::AutoSampler);
    if (outcome.bNotResponding())
        return bFailNotResponding(sAccessory);
    return bFail(IDS_OPERATION_ERRORS.Format(sAccessory) + '\n' +
                 sStatusToText(link.iGetInstrAttached(), outcome.iStatus));
}

bool CMonitorJob::bClearKeys()
{
    const std::scoped_lock lock(m_context.requestMutex);
    return Instrument().bIsKeyDown() &&
           Instrument().Await([this](CEvent& done) { return Instrument().iRequestClearStartBit(done); }).bSucceeded();
}

bool CMonitorJob::bInitialize()
{
    return bRequest(IDS_INITIALIZING, &CUVInstrument::iRequestInitialization);
}

bool CMonitorJob::bSendInstParams(const CUVMethod& method)
{
    return bRequest("Setting parameters", &CUVInstrument::iRequestParameters, method.ScanParameters());
}

bool CMonitorJob::bGoToWavelength(double dWavelength)
{
    return bRequest("Wavelength", &CUVInstrument::iRequestGoToWavelength, dWavelength);
}

bool CMonitorJob::bAutoZero()
{
    return bRequest("Zeroing", &CUVInstrument::iRequestAutoZero);
}

bool CMonitorJob::bZeroForMethod()
{
    if (Method().bScansWavelengths())
        return bAutoZero();
    const auto wavelengths =
        Method().bIsPhotometry() ? Method().m_quant.m_wavelengths : std::vector{Method().m_instr.m_dTimeWL};
    return std::ranges::all_of(wavelengths,
                               [this](double dWavelength) { return bGoToWavelength(dWavelength) && bAutoZero(); });
}

bool CMonitorJob::bScanZero(Beam beam)
{
    return bRequest("Zeroing", &CUVInstrument::iRequestScanZero, beam);
}

bool CMonitorJob::bRecordBaseline(int iBaseline)
{
    return bRequest("Baseline", &CUVInstrument::iRequestBaseline, iBaseline);
}

bool CMonitorJob::bScanAttenuator(int iStep)
{
    return bRequest("Attenuator", &CUVInstrument::iRequestAttenuator, iStep);
}

bool CMonitorJob::bMoveCell(int iCell)
{
    return bRequest("Moving cell", &CUVInstrument::iRequestCell, iCell);
}

bool CMonitorJob::bMoveStage(const CStageMoveCmd& command)
{
    CXYStageInstrument* pStage = Instrument().m_pXYStage;
    if (!pStage)
        return bFailNotResponding(sSamplingDeviceName(SamplingDevice::XYStage));
    if (command.m_iCommand != StageCommand::Initialize && !pStage->bIsInitialized() &&
        !bMoveStage({StageCommand::Initialize}))
        return false;
    return bRequest(command.sStepName(), *pStage, [&](CEvent& done) { return command.iRequest(*pStage, done); });
}

bool CMonitorJob::bTimeDelay(CClock::Duration delay)
{
    if (delay.count() > 0)
        vShowStep(IDS_TIME_DELAY, delay.count());
    return bWaitOnLine(delay);
}

bool CMonitorJob::bWaitOnLine(CClock::Duration delay)
{
    bSleep(delay, m_ended.get_token());
    return bGoesOn();
}

bool CMonitorJob::bScan(CScans& curves, bool bKeepEarlierCurves, const std::function<void(const CScans&)>& keep)
{
    const auto pReadings = std::make_shared<CReadings>();
    Gate().bCall([&] {
        CScans shown;
        for (const auto& pCurve : curves)
            shown.push_back(pCurve->pClone());
        Doc().Graph().vBegin(std::move(shown), pReadings, bKeepEarlierCurves);
    });
    for (const auto& pCurve : curves)
        pCurve->m_sDateTime = GetCurrentDateTimeString();

    const auto request =
        curves.front()->bIsTimeScan() ? &CUVInstrument::iRequestTimeScan : &CUVInstrument::iRequestScan;
    if (keep)
    {
        m_whileWaiting = [&] {
            CScans sofar;
            for (const auto& pCurve : curves)
                (*sofar.emplace_back(pCurve->pClone())).m_bComplete = false;
            vAppendReadings(sofar, pReadings->From());
            keep(sofar);
        };
    }
    const bool bDone = bRequest("Measuring", request, Method().ScanParameters(), pReadings);
    m_whileWaiting = {};
    vAppendReadings(curves, pReadings->From());
    for (const auto& pCurve : curves)
        pCurve->m_bComplete = bDone;
    return bDone;
}

std::optional<std::vector<double>> CMonitorJob::Photometry(const std::vector<double>& wavelengths,
                                                           double dIntegrationSeconds)
{
    const auto pReadings = std::make_shared<CReadings>();
    if (!bRequest("Measuring", &CUVInstrument::iRequestPhotometry, Method().ScanParameters(), wavelengths,
                  dIntegrationSeconds, pReadings))
        return std::nullopt;
    std::vector<double> values;
    for (const SReading& reading : pReadings->From())
        values.push_back(reading.dValue);
    return values;
}

Answer CMonitorJob::Tell(const QString& sText, MessageIcon icon, Buttons buttons)
{
    return Gate().Ask(sText, icon, buttons);
}

void CMonitorJob::vShowCurrentSample(MeasuredKind kind, int iNumber, int iReplicate)
{
    Gate().vPost([=, &bar = m_context.statusBar] {
        bar.vSetSampleKind(kind);
        bar.vSetSampleNumber(iNumber);
        bar.vSetReplicateCount(iReplicate);
    });
}

void CMonitorJob::vShowStep(const QString& sStep, double dSeconds, CInstrLink* pLink)
{
    std::function<std::optional<double>()> elapsed;
    if (pLink)
    {
        elapsed = [pLink = QPointer(pLink)]() -> std::optional<double> {
            const std::optional<double> dMs = pLink ? pLink->ElapsedMs() : std::nullopt;
            return dMs ? std::optional(*dMs / 1000) : std::nullopt;
        };
    }
    Gate().vPost([=, &bar = m_context.statusBar] { bar.vStartProgress(sStep, dSeconds, elapsed); });
}

bool CMonitorJob::bFail(const QString& sMessage, MessageIcon icon)
{
    Doc().vLogEvent(sMessage);
    m_sFailure = sMessage;
    m_failureIcon = icon;
    return false;
}

bool CMonitorJob::bFailNotResponding(const QString& sName)
{
    return bFail(IDS_NOT_RESPONDING.Format(sName), MessageIcon::None);
}

void CMonitorJob::vReportFailure()
{
    bGoesOn(); // A link lost since the last step is told too.
    if (m_sFailure.isEmpty())
        return;
    // Nothing depends on the answer, and a client of the bus may go on while the analyst has not yet read it.
    Gate().vTell(std::exchange(m_sFailure, {}), m_failureIcon);
}

std::function<void()> CMonitorJob::CloserOf(QDialog& dialog)
{
    return [&gate = Gate(), pDialog = QPointer(&dialog)] {
        gate.vPost([pDialog] {
            if (pDialog)
                pDialog->done(QDialog::Rejected);
        });
    };
}

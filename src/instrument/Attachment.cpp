#include "instrument/Attachment.h"

#include "app/Monitor.h"
#include "app/StartupOptionsProp.h"
#include "app/Vantrel.h"
#include "framework/MessageBox.h"
#include "framework/Profile.h"
#include "framework/Strings.h"
#include "framework/TextFit.h"
#include "instrument/Install.h"
#include "instrument/InstrumentListDialog.h"
#include "instrument/Request.h"
#include "instrument/Strings.h"
#include "libs/device/AutoSamplerInstrument.h"
#include "libs/device/InstrDetector.h"
#include "libs/device/Ports.h"
#include "libs/device/UVInstrument.h"
#include "libs/device/XYStageInstrument.h"
#include "libs/method/UVMethod.h"

namespace
{
void vSetMonitorDevice(const CUVInstrument* pInstrument, SamplingDevice iDevice)
{
    if (CMonitorDocBase* pMonitor = theApp().pFindMonitor(pInstrument))
    {
        pMonitor->pGetMethod()->vSetSamplingDevice(iDevice);
        pMonitor->pGetMonitorView()->vResetGraph();
    }
}

} // namespace

void CHeldPorts::vNote(const QString& sPort, const std::optional<SPortLock>& lock)
{
    if (lock && std::ranges::find(m_aHeld, sPort, &std::pair<QString, SPortLock>::first) == m_aHeld.end())
        m_aHeld.emplace_back(sPort, *lock);
}

void CHeldPorts::vTell()
{
    QStringList aTexts;
    for (const auto& [sPort, lock] : std::exchange(m_aHeld, {}))
        aTexts += sPortHeldText(sPort, lock);
    if (!aTexts.isEmpty())
        vWarn(aTexts.join("\n\n"));
}

// Names from a lock file are the file's to choose, so they are cut.
QString sPortHeldText(const QString& sPort, const SPortLock& lock)
{
    constexpr qsizetype kMostOfAName = 80;
    const QString sProgram = lock.sProgram.isEmpty() ? IDS_A_PROGRAM.sText() : sShortened(lock.sProgram, kMostOfAName);
    const QString sPortName = sShortened(sPort, kMostOfAName);
    const QString sFile = sShortened(lock.sFile, 2 * kMostOfAName);
    if (lock.iPid == 0)
        return IDS_PORT_LOCK_UNREADABLE.Format(sPortName, sFile);
    if (lock.bIsStale())
        return IDS_PORT_LOCK_LEFT.Format(sPortName, sProgram, lock.iPid, lock.sOwner, sFile);
    const QString sHolder =
        lock.sHost.isEmpty()
            ? IDS_PORT_HOLDER.Format(sProgram, lock.iPid, lock.sOwner)
            : IDS_PORT_HOLDER_ELSEWHERE.Format(sProgram, lock.iPid, sShortened(lock.sHost, kMostOfAName));
    return IDS_PORT_HELD.Format(sPortName, sHolder);
}

/// The fastest speed first: the first model that answers.
Model CAttachment::iProbe(const QString& sPort)
{
    const std::vector<int> aRates = SerialBaudRates();
    for (auto rate = aRates.rbegin(); rate != aRates.rend(); ++rate)
    {
        const CInstrDetector detector(sPort, *rate);
        if (detector.m_iModel != Model::None)
            return detector.m_iModel;
        if (detector.m_heldBy)
        {
            m_held.vNote(sPort, detector.m_heldBy);
            break;
        }
    }
    return Model::None;
}

void vInstallInstrument(CVantrel& app)
{
    app.m_hooks.connectInstruments = [&app] { CAttachment(app).vConnectInstruments(); };
    app.On(Command::Instruments, [&app] { CAttachment(app).OnToolsInstruments(); }).Enabled([&app] {
        return app.pGetMonitorTemplate() && !app.pGetCurrentMonitor();
    });
}

void vPairAutoSampler(CAutoSamplerInstrument& sampler, CUVInstrument* pInstrument)
{
    vSetMonitorDevice(sampler.m_pInstrument, SamplingDevice::None);
    sampler.vPairWith(pInstrument);
    vSetMonitorDevice(pInstrument, SamplingDevice::AutoSampler);
}

bool bBindXYStage(CXYStageInstrument& stage, CUVInstrument& instrument)
{
    {
        const CInputBlock block;
        CEvent done;
        stage.vSetInstrument(&instrument, &done);
        done.bWait();
    }
    const StageError iResult = stage.GetCommandResult();
    if (iResult == StageError::None && stage.bIsCommunicating())
        return true;
    stage.vSetInstrument(nullptr);
    vWarn(CXYStageInstrument::sGetErrorText(iResult == StageError::None ? StageError::NotResponding : iResult));
    return false;
}

void CAttachment::vConnectInstruments()
{
    if (!m_app.pGetMonitorTemplate())
        return;
    const QString sPort = CProfile(IDS_SETTINGS).sGet(IDS_KEY_CONNECT_COM, kUsbPort);
    const bool bUsbFirst = sPort == kUsbPort;

    // First, so that the search knows the stage's port.
    vConnectXYStage();
    const bool bDone =
        (bUsbFirst && bConnectUsbInstrument()) || bConnectComInstrument(CStartupOptions().m_bStartRT900, sPort);
    if (!bDone && !bUsbFirst)
        bConnectUsbInstrument();
    vEndUnboundStage();
    // A held port is news only while it may be what keeps the instrument away.
    if (m_app.m_aInstruments.empty())
        m_held.vTell();
}

bool CAttachment::bConnectUsbInstrument()
{
    vAttachInstrument(CInstrDetector(kUsbPort, kFastBaudRate).m_iModel, kUsbPort);
    return !m_app.m_aInstruments.empty();
}

bool CAttachment::bConnectComInstrument(bool bStartAutoSampler, const QString& sConfiguredPort)
{
    QStringList ports = SerialPortNames();
    ports.removeAll(sConfiguredPort);
    if (sConfiguredPort != kUsbPort)
        ports.prepend(sConfiguredPort);
    if (m_app.m_pXYStage)
        ports.removeAll(m_app.m_pXYStage->GetComPorNumber());

    bool bHasInstrument = false;
    bool bHasSampler = false;
    for (const QString& sPort : ports)
    {
        const Model iModel = iProbe(sPort);
        vAttachInstrument(iModel, sPort);
        if (bIsSpectrophotometer(iModel) && !(bStartAutoSampler && bModelHas(iModel, Feature::AutoSampler)))
            return true;
        bHasInstrument |= bIsSpectrophotometer(iModel);
        bHasSampler |= iModel == Model::RT900;
        if (bHasInstrument && bHasSampler)
            return true;
    }
    return false;
}

void CAttachment::vAttachInstrument(Model iModel, const QString& sPort)
{
    std::vector<std::unique_ptr<CUVInstrument>>& instruments = m_app.m_aInstruments;
    std::vector<std::unique_ptr<CAutoSamplerInstrument>>& samplers = m_app.m_aAutoSamplers;
    if (iModel == Model::RT900)
        samplers.push_back(std::make_unique<CAutoSamplerInstrument>(sPort));
    else if (bIsSpectrophotometer(iModel) && instruments.empty())
    {
        auto pInstrument = std::make_unique<CUVInstrument>(sPort, ModelInfo(iModel).iBaudRate, iModel);
        if (pInstrument->iGetInstrAttached() == Model::None)
            return;
        if (m_app.m_pXYStage && bModelHas(iModel, Feature::XYStage) && !bBindXYStage(*m_app.m_pXYStage, *pInstrument))
            m_app.vDisconnectXYStage(true);
        OpenMonitor(std::move(pInstrument));
    }
    else
        return;

    if (instruments.size() == 1 && samplers.size() == 1 &&
        bModelHas(instruments.front()->iGetInstrAttached(), Feature::AutoSampler))
        vPairAutoSampler(*samplers.front(), instruments.front().get());
}

CMonitorDocBase& CAttachment::OpenMonitor(std::unique_ptr<CUVInstrument> pInstrument, std::optional<bool> xyManual)
{
    CUVInstrument& instrument = *m_app.m_aInstruments.emplace_back(std::move(pInstrument));
    CDocTemplate& monitors = *m_app.pGetMonitorTemplate();
    auto& monitor = dynamic_cast<CMonitorDocBase&>(*monitors.CreateNewDocument());
    monitor.vInitInstrument(instrument);
    if (xyManual && instrument.m_pXYStage.load())
        monitor.pGetMethod()->m_bXYStageManual = *xyManual;
    monitors.pOpenFrame(monitor);
    m_app.vAddMonitorFrame(monitor);
    return monitor;
}

void CAttachment::vConnectXYStage()
{
    if (m_app.m_pXYStage || !CXYStageParam::bCanUse())
        return;
    if (auto pStage = std::make_unique<CXYStageInstrument>(); pStage->bIsConnect())
        m_app.m_pXYStage = std::move(pStage);
}

void CAttachment::OnToolsInstruments()
{
    vConnectXYStage();
    CInstrumentListDialog().DoModal();
    vEndUnboundStage();
}

void CAttachment::vEndUnboundStage()
{
    if (m_app.m_pXYStage && !m_app.m_pXYStage->bIsConnectUVInstr())
        m_app.vDisconnectXYStage(true);
}

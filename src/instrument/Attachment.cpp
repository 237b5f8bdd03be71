#include "instrument/Attachment.h"

#include "app/Monitor.h"
#include "app/StartupOptionsProp.h"
#include "app/Vantrel.h"
#include "framework/Profile.h"
#include "framework/Strings.h"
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

Model iProbe(const QString& sPort)
{
    const Model iModel = CInstrDetector(sPort, kFastBaudRate).m_iModel;
    return iModel != Model::None ? iModel : CInstrDetector(sPort, kSlowBaudRate).m_iModel;
}

void vEndUnboundStage(CVantrel& app)
{
    if (app.m_pXYStage && !app.m_pXYStage->bIsConnectUVInstr())
        app.vDisconnectXYStage(true);
}
} // namespace

void vInstallInstrument(CVantrel& app)
{
    app.m_hooks.connectInstruments = [&app] { app.vConnectInstruments(); };
    app.On(Command::Instruments, [&app] { app.OnToolsInstruments(); }).Enabled([&app] {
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

void CVantrel::vConnectInstruments()
{
    if (!pGetMonitorTemplate())
        return;
    const QString sPort = CProfile(IDS_SETTINGS).sGet(IDS_KEY_CONNECT_COM, kUsbPort);
    const bool bUsbFirst = sPort == kUsbPort;

    // First, so that the search knows the stage's port.
    vConnectXYStage();
    const bool bDone =
        (bUsbFirst && bConnectUsbInstrument()) || bConnectComInstrument(CStartupOptions().m_bStartRT900, sPort);
    if (!bDone && !bUsbFirst)
        bConnectUsbInstrument();
    vEndUnboundStage(*this);
}

bool CVantrel::bConnectUsbInstrument()
{
    vAttachInstrument(CInstrDetector(kUsbPort, kFastBaudRate).m_iModel, kUsbPort);
    return !m_aInstruments.empty();
}

bool CVantrel::bConnectComInstrument(bool bStartAutoSampler, const QString& sConfiguredPort)
{
    QStringList ports = SerialPortNames();
    ports.removeAll(sConfiguredPort);
    if (sConfiguredPort != kUsbPort)
        ports.prepend(sConfiguredPort);
    if (m_pXYStage)
        ports.removeAll(m_pXYStage->GetComPorNumber());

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

void CVantrel::vAttachInstrument(Model iModel, const QString& sPort)
{
    if (iModel == Model::RT900)
        m_aAutoSamplers.push_back(std::make_unique<CAutoSamplerInstrument>(sPort));
    else if (bIsSpectrophotometer(iModel) && m_aInstruments.empty())
    {
        auto pInstrument = std::make_unique<CUVInstrument>(sPort, ModelInfo(iModel).iBaudRate, iModel);
        if (pInstrument->iGetInstrAttached() == Model::None)
            return;
        if (m_pXYStage && bModelHas(iModel, Feature::XYStage) && !bBindXYStage(*m_pXYStage, *pInstrument))
            vDisconnectXYStage(true);
        OpenMonitor(std::move(pInstrument));
    }
    else
        return;

    if (m_aInstruments.size() == 1 && m_aAutoSamplers.size() == 1 &&
        bModelHas(m_aInstruments.front()->iGetInstrAttached(), Feature::AutoSampler))
        vPairAutoSampler(*m_aAutoSamplers.front(), m_aInstruments.front().get());
}

CMonitorDocBase& CVantrel::OpenMonitor(std::unique_ptr<CUVInstrument> pInstrument, std::optional<bool> xyManual)
{
    CUVInstrument& instrument = *m_aInstruments.emplace_back(std::move(pInstrument));
    auto& monitor = dynamic_cast<CMonitorDocBase&>(*pGetMonitorTemplate()->CreateNewDocument());
    monitor.vInitInstrument(instrument);
    if (xyManual && instrument.m_pXYStage.load())
        monitor.pGetMethod()->m_bXYStageManual = *xyManual;
    pGetMonitorTemplate()->pOpenFrame(monitor);
    vAddMonitorFrame(monitor);
    return monitor;
}

void CVantrel::vConnectXYStage()
{
    if (m_pXYStage || !CXYStageParam::bCanUse())
        return;
    if (auto pStage = std::make_unique<CXYStageInstrument>(); pStage->bIsConnect())
        m_pXYStage = std::move(pStage);
}

void CVantrel::OnToolsInstruments()
{
    vConnectXYStage();
    CInstrumentListDialog().DoModal();
    vEndUnboundStage(*this);
}

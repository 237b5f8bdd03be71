#include "app/Vantrel.h"

#include "app/MainFrame.h"
#include "app/Monitor.h"
#include "app/OneProgram.h"
#include "app/Strings.h"
#include "framework/MessageBox.h"
#include "libs/device/AutoSamplerInstrument.h"
#include "libs/device/UVInstrument.h"
#include "libs/device/XYStageInstrument.h"

namespace
{
/// The monitor after this one, and after the last the first.
CMonitorDocBase* pNextOf(const std::vector<CMonitorDocBase*>& monitors, const CMonitorDocBase* pMonitor)
{
    const auto next = std::ranges::find(monitors, pMonitor) + 1;
    return next == monitors.end() ? monitors.front() : *next;
}
} // namespace

std::vector<CMonitorDocBase*> CVantrel::Monitors() const
{
    return m_monitors;
}

CMonitorDocBase* CVantrel::pFindMonitor(const CUVInstrument* pInstrument) const
{
    const auto found = std::ranges::find(m_monitors, pInstrument, &CMonitorDocBase::pGetInstrument);
    return found == m_monitors.end() ? nullptr : *found;
}

void CVantrel::vAddMonitorFrame(CMonitorDocBase& monitor)
{
    m_monitors.push_back(&monitor);
    m_pCurrentMonitor = &monitor;
    connect(&monitor, &CDocument::closing, this, [this, &monitor] { vRemoveMonitorFrame(monitor); });
}

void CVantrel::vRemoveMonitorFrame(const CMonitorDocBase& monitor)
{
    if (m_pCurrentMonitor == &monitor)
        m_pCurrentMonitor = m_monitors.size() == 1 ? nullptr : pNextOf(m_monitors, &monitor);
    std::erase(m_monitors, &monitor);
}

void CVantrel::OnNextMonitorWindow()
{
    if (!m_pCurrentMonitor)
        return;
    const CMDIChildWnd* pActive = GetMainWnd()->GetActiveFrame();
    if (pActive == m_pCurrentMonitor->pGetMonitorFrame() && !pActive->isMinimized())
        m_pCurrentMonitor = pNextOf(m_monitors, m_pCurrentMonitor);
    m_pCurrentMonitor->pGetMonitorFrame()->ActivateFrame();
}

bool CVantrel::bCanMonitorExecute() const
{
    return !CMainFrame::bIsPrintPreviewActive() && m_pCurrentMonitor &&
           m_pCurrentMonitor->pGetMonitorView()->bCanExecute();
}

bool CVantrel::bCurrentModelHas(Feature iFeature) const
{
    const CUVInstrument* pInstrument = m_pCurrentMonitor ? m_pCurrentMonitor->pGetInstrument() : nullptr;
    return pInstrument && bModelHas(pInstrument->iGetInstrAttached(), iFeature);
}

bool CVantrel::bIsInstrumentIdle(const CUVInstrument& instrument) const
{
    if (m_pCurrentMonitor && m_pCurrentMonitor->pGetInstrument() == &instrument)
        return m_pCurrentMonitor->pGetMonitorView()->bIsIdle();
    return !instrument.Outcome().bNotResponding();
}

bool CVantrel::bReflectMethodFromData(CDocument& data)
{
    const QString& sName = data.GetPathName().isEmpty() ? data.GetTitle() : data.GetPathName();
    if (ShowMessage(IDS_ASK_REFLECT_METHOD.Format(sName), MessageIcon::Information, Buttons::YesNo) == Answer::No)
        return false;
    return m_pCurrentMonitor && m_pCurrentMonitor->pGetMonitorView()->bApplyDataMethod(data);
}

void CVantrel::vConnectInstruments()
{
    if (m_hooks.connectInstruments && bHoldsSettings())
        m_hooks.connectInstruments();
}

void CVantrel::vDetachInstrument(CUVInstrument& instrument)
{
    if (instrument.m_pXYStage.load())
        vDisconnectXYStage(true);
    if (CAutoSamplerInstrument* pSampler = instrument.m_pAutoSampler)
        pSampler->vPairWith(nullptr);
    instrument.vRequestTermination();
    std::erase_if(m_aInstruments, [&](const auto& pAttached) { return pAttached.get() == &instrument; });
}

void CVantrel::vDisconnectXYStage(bool bTerminate)
{
    if (!m_pXYStage)
        return;
    const bool bWasCommunicating = m_pXYStage->bIsCommunicating();
    m_pXYStage->vSetInstrument(nullptr);
    if (!bTerminate && bWasCommunicating)
        return;

    m_pXYStage->vRequestTermination();
    m_pXYStage.reset();
    if (bTerminate)
        return;
    if (auto pStage = std::make_unique<CXYStageInstrument>(); pStage->bIsConnect())
        m_pXYStage = std::move(pStage);
    else
        vWarn(CXYStageInstrument::sGetErrorText(StageError::NotResponding));
}

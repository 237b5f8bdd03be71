#pragma once

// The search for instruments, and the joining of an accessory to a spectrophotometer.

#include "libs/device/Models.h"
#include "libs/device/Ports.h"

#include <QString>

#include <memory>
#include <optional>

class CAutoSamplerInstrument;
class CMonitorDocBase;
class CUVInstrument;
class CVantrel;
class CXYStageInstrument;

/// The serial ports that a search found held by another program's lock, to be told once the search is over.
class CHeldPorts
{
public:
    void vNote(const QString& sPort, const std::optional<SPortLock>& lock);
    bool bIsEmpty() const { return m_aHeld.empty(); }
    /// One warning for all of them, and then they are forgotten.
    void vTell();

private:
    std::vector<std::pair<QString, SPortLock>> m_aHeld;
};

/// What the analyst is told of a port that the lock holds.
QString sPortHeldText(const QString& sPort, const SPortLock& lock);

/// Finds the instruments and attaches them to the application: it makes the links that the application holds
/// (m_aInstruments, m_aAutoSamplers, m_pXYStage) and opens the monitor of the spectrophotometer. At most one
/// spectrophotometer is attached. It keeps nothing of its own, so one is made wherever it is needed. All of it belongs
/// to the user-interface thread.
class CAttachment
{
public:
    explicit CAttachment(CVantrel& app) : m_app(app) {}

    /// The search at start-up, and when a client asks for a monitor and none is open: the stage first, so that the
    /// serial scan knows its port, then USB and the serial ports in the order that the settings give. A stage that has
    /// found no partner is ended.
    void vConnectInstruments();
    /// Attaches a link and opens its monitor window, which becomes the current monitor.
    CMonitorDocBase& OpenMonitor(std::unique_ptr<CUVInstrument> pInstrument, std::optional<bool> xyManual = {});
    /// Makes the stage's link when the method library allows one and there is none yet.
    void vConnectXYStage();
    /// Tools > Instruments: the connected-instruments dialog, after which a stage bound to nothing is ended.
    void OnToolsInstruments();

private:
    /// True when the application then holds a spectrophotometer, found now or before.
    bool bConnectUsbInstrument();
    /// Scans the serial ports, the configured one first; true when the scan has reached its end. With
    /// bStartAutoSampler it goes on past a spectrophotometer that takes the autosampler, until it has found one.
    bool bConnectComInstrument(bool bStartAutoSampler, const QString& sConfiguredPort);
    /// Makes the link of one detected instrument and, for a spectrophotometer, its monitor; a second spectrophotometer
    /// is ignored. A lone autosampler is then paired with a lone spectrophotometer that takes it.
    void vAttachInstrument(Model iModel, const QString& sPort);
    void vEndUnboundStage();
    Model iProbe(const QString& sPort);

    CVantrel& m_app;
    CHeldPorts m_held;
};

/// Pairs the two, or with null parts the autosampler from its partner. The monitors' methods follow.
void vPairAutoSampler(CAutoSamplerInstrument& sampler, CUVInstrument* pInstrument);

/// False, after telling the user why, if the stage cannot be bound; it is then bound to nothing.
bool bBindXYStage(CXYStageInstrument& stage, CUVInstrument& instrument);

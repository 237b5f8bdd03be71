#pragma once

// The two accessories that have a port of their own.

#include "simulator/SimulatedSpectrophotometer.h"

/// The RT-900. Until they are filled otherwise, vial n holds 10 n mg/l of dichromate.
class CSimulatedAutoSampler : public CSimulatedDevice
{
public:
    explicit CSimulatedAutoSampler(CSimulatedSpectrophotometer& instrument) : m_instrument(instrument) {}

    SSample& SampleInVial(int iVial);

private:
    SIdentity Identity() const override;
    Decision Decide(const SCommand& request) override;

    CSimulatedSpectrophotometer& m_instrument;
    std::map<int, SSample> m_vials;
};

/// The XY stage. Its sample is a wedge: at (x, y) it absorbs 1 + x / 1000 + y / 2000 times as much as at the origin.
class CSimulatedStage : public CSimulatedDevice
{
public:
    CSimulatedStage(CSimulatedSpectrophotometer& instrument, bool bInitialized);

private:
    SIdentity Identity() const override;
    void vDescribe(SReport& report) override { report.stage = m_status; }
    Decision Decide(const SCommand& request) override;
    SPlan MoveTo(CDoublePt target);

    CSimulatedSpectrophotometer& m_instrument;
    CDeviceStatus m_status;
};

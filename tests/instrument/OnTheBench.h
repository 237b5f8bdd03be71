#pragma once

#include "framework/Profile.h"
#include "instrument/Dialogs.h"
#include "instrument/Install.h"
#include "support/app/Doubles.h"
#include "support/app/RunningApp.h"
#include "support/device/Bench.h"

/// The program starts when the test has put something on the bench.
struct OnTheBench : CRunningApp
{
    OnTheBench() : CRunningApp({vInstallDoubles, vInstallInstrument}) {}
    void SetUp() override {}

    void vStartWith(const SBenchSetup& setup)
    {
        vEnd();
        bench.emplace(setup);
        vStart();
    }

    static CTestMonitorDoc& Monitor() { return dynamic_cast<CTestMonitorDoc&>(*theApp().Monitors().at(0)); }
    static CUVInstrument& Instrument() { return *theApp().m_aInstruments.at(0); }

    std::optional<CBench> bench;
    const CProfile settings{"Settings"};
};

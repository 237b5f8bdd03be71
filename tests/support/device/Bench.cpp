#include "support/device/Bench.h"

#include "framework/Clock.h"

#include <QTest>
#include <gtest/gtest.h>

CBench::CBench(const SBenchSetup& setup) : CSimulator(setup, folder.path())
{
    for (const auto& [name, sValue] : Environment())
        qputenv(name, sValue.toLocal8Bit());
    CClock::vSetRate(kClockRate);
}

// The variables stay set, so that no later test goes looking on the computer's real ports.
CBench::~CBench()
{
    CClock::vSetRate(1);
}

std::unique_ptr<CUVInstrument> CBench::pConnect() const
{
    auto pInstrument = std::make_unique<CUVInstrument>(sPort(), ModelInfo(Setup().iModel).iBaudRate);
    EXPECT_EQ(pInstrument->iGetInstrAttached(), Setup().iModel);
    return pInstrument;
}

bool bEventually(const std::function<bool()>& condition, int iSeconds)
{
    return QTest::qWaitFor(condition, 1000 * iSeconds);
}

std::vector<SReading> Measure(CUVInstrument& instrument, const CUVInstrParameters& params,
                              const std::vector<double>& aWavelengths)
{
    const auto pReadings = std::make_shared<CReadings>();
    const SOutcome outcome = instrument.Await([&](CEvent& done) {
        if (!aWavelengths.empty())
            return instrument.iRequestPhotometry(done, params, aWavelengths, 0, pReadings);
        return params.m_iMeasMode == MeasMode::TimeScan ? instrument.iRequestTimeScan(done, params, pReadings)
                                                        : instrument.iRequestScan(done, params, pReadings);
    });
    EXPECT_TRUE(outcome.bSucceeded()) << qPrintable(sStatusToText(params.m_iModel, outcome.iStatus));
    return pReadings->From();
}

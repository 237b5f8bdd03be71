#include "framework/Event.h"
#include "framework/Profile.h"
#include "libs/device/InstrDetector.h"
#include "libs/device/Ports.h"
#include "support/device/Bench.h"

#include <gmock/gmock.h>

using namespace testing;

namespace
{

using Request = std::function<RequestStatus(CEvent&)>;

class EveryModel : public TestWithParam<int>
{
};

TEST_P(EveryModel, IsDetectedAndScansHolmium)
{
    const SModel& model = ModelInfo(Model(GetParam()));
    CBench bench({.iModel = model.iModel});
    EXPECT_EQ(bench.sPort() == kUsbPort, bIsOneOf(model.iModel, {Model(3), Model(8), Model(12), Model(13)}));
    EXPECT_EQ(model.iBaudRate, bIsOneOf(model.iModel, {Model(4), Model(7), Model(9)}) ? 4800 : 38400);
    EXPECT_EQ(CInstrDetector(bench.sPort(), model.iBaudRate).m_iModel, model.iModel);

    const auto pInstrument = bench.pConnect();
    EXPECT_TRUE(pInstrument->GetSerialNumber().startsWith("SIM"));
    const CUVInstrParameters params = pInstrument->DefaultParameters();
    const std::vector<SReading> aScan = Measure(*pInstrument, params);
    ASSERT_EQ(std::ssize(aScan), params.iGetNumberOfSamples());
    EXPECT_EQ(aScan.front().dX, params.m_dStartWL);
    EXPECT_EQ(aScan.back().dX, params.m_dEndWL);

    for (const double dBand : kHolmiumBands)
    {
        const auto nearby = [&](const SReading& reading) {
            return std::abs(reading.dX - dBand) < 4 ? reading.dValue : 0;
        };
        if (dBand < params.m_dStartWL)
        {
            EXPECT_NEAR(std::ranges::max(aScan, {}, nearby).dX, dBand, 0.5);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Link, EveryModel, Range(1, 14));

} // namespace

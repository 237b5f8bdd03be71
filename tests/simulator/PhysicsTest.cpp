#include "framework/Event.h"
#include "support/device/Bench.h"

#include <gmock/gmock.h>

using namespace testing;

namespace
{

class Physics : public Test
{
protected:
    explicit Physics(const SBenchSetup& setup = {}) : bench(setup) { CClock::vSetRate(1e4); }

    std::vector<double> Values(const std::vector<double>& aWavelengths = {})
    {
        std::vector<double> aValues;
        std::ranges::transform(Measure(*pInstrument, params, aWavelengths), std::back_inserter(aValues),
                               &SReading::dValue);
        return aValues;
    }

    double dAt(double dWL) { return Values({dWL}).at(0); }

    template <class Member>
    void vDo(Member request, const auto&... arguments)
    {
        EXPECT_EQ(pInstrument->Await([&](CEvent& done) { return (*pInstrument.*request)(done, arguments...); }),
                  SOutcome{});
    }

    /// The position and the width at half height of an emission line.
    std::pair<double, double> Line(double dNear)
    {
        params.m_iDataMode = YMode::SampleEnergy;
        params.m_iLampChange = CUVInstrParameters::kD2LampOnly;
        params.m_dStartWL = dNear + 4;
        params.m_dEndWL = dNear - 4;
        params.m_dSampleInt = 0.01;
        const std::vector<SReading> aScan = Measure(*pInstrument, params);
        const SReading top = std::ranges::max(aScan, {}, &SReading::dValue);
        return {top.dX, 0.01 * double(std::ranges::count_if(aScan, [&](auto r) { return r.dValue > top.dValue / 2; }))};
    }

    CBench bench;
    const std::unique_ptr<CUVInstrument> pInstrument = bench.pConnect();
    CUVInstrParameters params = pInstrument->DefaultParameters();
};

class WidePhysics : public Physics
{
protected:
    WidePhysics() : Physics({.iModel = Model::QH3550AD}) {}
};

class CellPhysics : public Physics
{
protected:
    CellPhysics() : Physics({.iAccessory = Accessory::SixCell}) {}
};

} // namespace

TEST_F(Physics, DichromateObeysBeersLawAtItsPharmacopoeiaValues)
{
    for (const double dMgPerLitre : {20.0, 60.0, 140.0})
    {
        bench.vInsert({SampleKind::Dichromate, dMgPerLitre});
        const double dPercent = dMgPerLitre / 1e4;
        EXPECT_THAT(Values({235, 257, 313, 350}), Pointwise(DoubleNear(0.003), {124.5 * dPercent, 144.5 * dPercent,
                                                                                48.6 * dPercent, 107.3 * dPercent}));
    }
    bench.vInsert({SampleKind::Dna, 50});
    EXPECT_NEAR(dAt(260), 1, 0.005);
    EXPECT_NEAR(dAt(260) / dAt(280), 1.8, 0.01);
}

TEST_F(Physics, TheSlitBroadensLinesAndFlattensBands)
{
    params.m_iSlit = 0;
    const double dSharp = dAt(241.1);
    params.m_iSlit = 5;
    EXPECT_LT(dAt(241.1), 0.7 * dSharp);

    bench.vInsert(SampleKind::Empty);
    params.m_iSlit = 2;
    EXPECT_THAT(Line(656.1), Pair(DoubleNear(656.1, 0.01), DoubleNear(0.95, 0.06)));
    EXPECT_NEAR(Line(486).first, 486, 0.01);
    bench.vSetDefects({.dWavelengthError = 0.15, .dExtraBandwidth = 1});
    EXPECT_THAT(Line(656.1), Pair(DoubleNear(656.25, 0.01), DoubleNear(1.95, 0.06)));

    bench.vInsert(SampleKind::MercuryLamp);
    bench.vSetDefects({.dWavelengthScatter = 0.2});
    EXPECT_THAT((std::array{Line(546.1).first, Line(546.1).first, Line(546.1).first}),
                UnorderedElementsAre(DoubleNear(545.9, 0.01), DoubleNear(546.1, 0.01), DoubleNear(546.3, 0.01)));
    bench.vSetDefects({.bLinesMissing = true});
    EXPECT_GT(Line(546.1).second, 7);
}

TEST_F(Physics, TheVoltageSetsTheSignalLevel)
{
    bench.vInsert(SampleKind::Empty);
    params.m_iDataMode = YMode::SampleEnergy;
    params.m_bAutoPMT = false;
    const double dLevel = dAt(600);
    params.m_iPMTVoltage += 50;
    EXPECT_THAT(dAt(600) / dLevel, AllOf(Gt(1.3), Lt(2)));
}

TEST_F(Physics, StrayLightCapsTheAbsorbance)
{
    bench.vInsert({SampleKind::CutOffFilter, 390});
    EXPECT_THAT(Values({340, 420}), ElementsAre(Gt(5), DoubleNear(0, 0.001)));
    bench.vSetDefects({.dStrayLight = 0.001});
    EXPECT_NEAR(dAt(340), 3, 0.01);
    bench.vInsert({SampleKind::NeutralFilter, 2});
    EXPECT_NEAR(dAt(500), -std::log10(0.011), 0.002);

    bench.vSetDefects({.dPhotometricError = 0.02});
    EXPECT_NEAR(dAt(500), 2.04, 0.002);
}

TEST_F(Physics, NoiseAndDriftHaveTheSizesThatAreSet)
{
    bench.vInsert(SampleKind::Empty);
    params.m_iMeasMode = MeasMode::TimeScan;
    params.m_iScanTime = 3600;
    params.m_dTimeInterval = 2;
    bench.vSetDefects({.dNoise = 0.002, .dRipple = 0});
    const std::vector<double> aNoisy = Values();
    EXPECT_NEAR(std::sqrt(std::inner_product(aNoisy.begin(), aNoisy.end(), aNoisy.begin(), 0.0) / 1801), 0.002, 2e-4);

    bench.vSetDefects({.dNoise = 0, .dDrift = 0.01});
    const std::vector<double> aDrifting = Values();
    EXPECT_NEAR(aDrifting.back() - aDrifting.front(), 0.01, 1e-9);
}

TEST_F(Physics, ZeroAndBaselineTakeOutTheBlank)
{
    bench.vInsert({SampleKind::NeutralFilter, 0.3});
    vDo(&CUVInstrument::iRequestAutoZero);
    bench.vInsert({SampleKind::NeutralFilter, 1});
    EXPECT_NEAR(dAt(500), 0.7, 0.001);

    bench.vInsert(SampleKind::Holmium);
    params.m_iBaseline = 1;
    vDo(&CUVInstrument::iRequestParameters, params);
    EXPECT_TRUE(pInstrument->iGetInstStat() & StatusBit::BaselineInvalid);
    vDo(&CUVInstrument::iRequestBaseline, 1);
    EXPECT_FALSE(pInstrument->iGetInstStat() & StatusBit::BaselineInvalid);
    EXPECT_THAT(Values(), Each(DoubleNear(0, 0.001)));
    params.m_dStartWL = 800;
    vDo(&CUVInstrument::iRequestParameters, params);
    EXPECT_TRUE(pInstrument->iGetInstStat() & StatusBit::BaselineInvalid);

    bench.vInsert(SampleKind::Empty);
    params.m_iBaseline = params.iGetNoBaselineCode();
    EXPECT_GT(std::ranges::max(Values()), 0.01);
}

TEST_F(WidePhysics, AnAttenuatorIsExactOnceMeasuredAndOpensTheInfraredSlit)
{
    bench.vInsert({SampleKind::NeutralFilter, 2});
    dAt(1690);
    const double dSlit = pInstrument->Status().m_dSlit;
    params.m_iAttenuator = 2;
    EXPECT_THAT(dAt(1690), Not(DoubleNear(2, 0.005)));
    EXPECT_GT(pInstrument->Status().m_dSlit, dSlit);
    EXPECT_TRUE(pInstrument->iGetInstStat() & StatusBit::AttenuatorInvalid);
    vDo(&CUVInstrument::iRequestAttenuator, 2);
    EXPECT_NEAR(dAt(1690), 2, 0.002);
    EXPECT_FALSE(pInstrument->iGetInstStat() & StatusBit::AttenuatorInvalid);
}

TEST_F(WidePhysics, TheSolidSamplesLookLikeThemselves)
{
    params.m_iDataMode = YMode::Transmittance;
    bench.vInsert({SampleKind::ThinFilm, 2}); // Maxima at 6000 nm / m; the minima lose 4 R / (1 + R)^2.
    EXPECT_THAT(Values({750, 800, 1000}), Pointwise(DoubleNear(0.2), {100.0, 85.2, 100.0}));
    bench.vInsert(SampleKind::WindowGlass);
    EXPECT_THAT(Values({280, 550, 2500}), ElementsAre(Lt(1), Gt(85), AllOf(Gt(70), Lt(92))));
    bench.vInsert(SampleKind::Paint);
    EXPECT_THAT(Values({500, 1100, 2500}), ElementsAre(Lt(20), Gt(60), Gt(20)));
    bench.vInsert(SampleKind::ColouredFilter);
    EXPECT_THAT(Values({430, 520, 650}), ElementsAre(Lt(10), Gt(50), Lt(10)));
}

TEST_F(CellPhysics, ATimeScanFollowsAReactionInEachCell)
{
    bench.vPutInCell(1, {SampleKind::NeutralFilter, 0.1});
    bench.vPutInCell(2, {SampleKind::Reaction, 1});
    bench.vPutInCell(3, {SampleKind::Reaction, 0.5});
    params.m_iMeasMode = MeasMode::TimeScan;
    params.m_iScanTime = 100;
    params.m_dTimeInterval = 10;
    params.m_multiCell = {.m_iZeroMode = CMultiCellParam::ZeroMode::EachCycle, .m_iCells = 3, .m_bTimeScan = true};

    const std::vector<SReading> aReadings = Measure(*pInstrument, params);
    ASSERT_THAT(aReadings, SizeIs(33));
    const double dReacted = 1 - std::exp(-1);
    EXPECT_THAT(std::vector(aReadings.end() - 3, aReadings.end()),
                ElementsAre(FieldsAre(100, DoubleNear(0, 0.001), _, 0),
                            FieldsAre(100, DoubleNear(dReacted - 0.1, 0.001), _, 1),
                            FieldsAre(100, DoubleNear(dReacted / 2 - 0.1, 0.001), _, 2)));

    params.m_iMeasMode = MeasMode::Photometry;
    vDo(&CUVInstrument::iRequestCell, 6);
    EXPECT_NEAR(dAt(350), 0.5365 - 0.1, 0.002);
}

#include "libs/processing/AppliCalcProc.h"
#include "libs/processing/FilmThickness.h"
#include "support/processing/TestCurve.h"

#include <gmock/gmock.h>

#include <numbers>

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Optional;

TEST(AppliWeights, GiveTheReferenceValuesOnFallingAndRisingWavelengths)
{
    const CAppliCalcProc engine;
    const auto visible = STestCurve::Of([](double x) { return (x - 380) / 4; }, 780, 380);
    EXPECT_THAT(engine.DaylightWeights().WeightedMean({visible.x, visible.y}), Optional(DoubleNear(44.19, 0.005)));

    const auto solar = STestCurve::Of([](double x) { return (x - 300) / 22; }, 300, 2500, 4);
    EXPECT_THAT(engine.SolarWeights().WeightedMean({solar.x, solar.y}), Optional(DoubleNear(24.27, 0.005)));
    EXPECT_FALSE(engine.SolarWeights().WeightedMean({visible.x, visible.y}));
}

TEST(AppliWeights, ThePaintRegionsShareTheSunBetweenThem)
{
    const CAppliCalcProc engine;
    const auto dSum = [&](PaintRegion iRegion) {
        double dWeights = 0;
        for (const SFactor& row : engine.SolarWeights(iRegion).m_rows)
            dWeights += row.dFactor;
        return dWeights;
    };
    EXPECT_NEAR(dSum(PaintRegion::UVVis) + dSum(PaintRegion::NIR), 1, 1e-5);
    EXPECT_EQ(engine.SolarWeights(PaintRegion::UVVis).m_rows.back().dWavelength, 780);
    EXPECT_EQ(engine.SolarWeights(PaintRegion::NIR).m_rows.front().dWavelength, 780);
}

TEST(AppliWeights, AFaultyConstantsFileChangesNothing)
{
    CAppliCalcProc engine;
    ASSERT_TRUE(engine.bLoadConstants("[Daylight]\r\n500 1 # green\r\n\r\n[Solar]\n400\t3\n900\t1\n"));
    for (const char* pText : {"", "500 1\n[Daylight]\n500 1\n[Solar]\n400 1", "[Daylight]\n600 1",
                              "[Daylight]\n600 0\n[Solar]\n400 1", "[Daylight]\n600 1\n[Solar]\n400 -1",
                              "[Daylight]\n600 1\n600 2\n[Solar]\n400 1", "[Daylight]\n600 1\n[Solar]\n400 1,5"})
        EXPECT_FALSE(engine.bLoadConstants(pText)) << pText;
    EXPECT_THAT(engine.DaylightWeights().m_rows, ElementsAre(SFactor{500, 1}));
    EXPECT_THAT(engine.SolarWeights().m_rows, ElementsAre(SFactor{400, 3}, SFactor{900, 1}));
}

TEST(FactorTable, InterpolatesUnorderedRowsAndHoldsItsEnds)
{
    const CFactorTable table{{{600, 3}, {400, 1}}};
    const std::vector<double> x{700, 600, 450, 400, 300};
    EXPECT_THAT(table.At(x), Optional(ElementsAre(3, 3, 1.5, 1, 1)));
    EXPECT_THAT(table.WeightedMean({x, std::vector<double>{0, 10, 0, 50, 0}}), Optional(20.0));
    EXPECT_FALSE(table.WeightedMean({x, std::vector<double>{0, kNoValue, 0, 50, 0}}));
    EXPECT_FALSE(CFactorTable().At(x));
    EXPECT_FALSE(CFactorTable({{{400, 1}, {400, 2}}}).At(x));
    EXPECT_EQ(CFactorTable::Flat({400, 400.3}, 0.1, 1).m_rows.size(), 4);
}

TEST(FilmThickness, IsFoundAtAnyAngleAndSamplingInterval)
{
    for (const auto& [dAngle, dStep] : {std::pair(0.0, 1.0), {0, 5}, {60, 2}})
    {
        const double dSine = std::sin(dAngle * std::numbers::pi / 180);
        const double dPathDifference = 2 * 2000 * std::sqrt(1.5 * 1.5 - dSine * dSine);
        const auto film = STestCurve::Of(
            [&](double x) { return 90 + 5 * std::cos(2 * std::numbers::pi * dPathDifference / x); }, 800, 410, dStep);

        const auto fringes = FindFringes({film.x, film.y}, 1);
        EXPECT_THAT(FilmThickness(fringes, 1.5, dAngle), Optional(DoubleNear(2, 0.0005 * dStep)))
            << dAngle << ' ' << dStep;
        EXPECT_FALSE(FilmThickness(std::span(fringes).first(1), 1.5, dAngle));
        EXPECT_TRUE(FindFringes({film.x, film.y}, 11).empty());
    }
}

#include "libs/processing/PeakFinder.h"
#include "support/processing/TestCurve.h"

#include <numbers>

using testing::DoubleNear;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace
{

std::vector<double> Apexes(const STestCurve& curve, const SPeakSettings& settings)
{
    std::vector<double> apexes;
    for (const CPeak& peak : CPeakFinder::Find(curve, settings))
    {
        EXPECT_TRUE(peak.iStart < peak.iApex && peak.iApex < peak.iEnd);
        apexes.push_back(curve.x[peak.iApex]);
    }
    return apexes;
}

std::vector<double> Apexes(std::vector<double> y, double dThreshold)
{
    STestCurve curve = STestCurve::Of([](double) { return 0.0; }, 0, static_cast<double>(y.size() - 1));
    curve.y = std::move(y);
    return Apexes(curve, {.dThreshold = dThreshold});
}

TEST(PeakFinder, FindsEveryBandOfNoisyHolmiumAndInventsNone)
{
    const std::vector<double> centres{640.5, 536.6, 485.3, 467.8, 451.4, 416.3, 385.7,
                                      361.3, 345.5, 333.5, 287.2, 278.1, 249.9, 241.1};
    const double heights[] = {0.35, 0.5, 0.2, 0.09, 0.9, 0.3, 0.08, 0.4, 0.1, 0.12, 0.45, 0.3, 0.1, 0.42};
    const auto holmium = [&](double x) {
        double dSum = 0.03 + 20 / x;
        for (std::size_t i = 0; i < centres.size(); ++i)
            dSum += dBand(x, centres[i], 1.2, heights[i]);
        return dSum;
    };
    const auto curve = STestCurve::Of(holmium, 700, 220, 0.1).WithNoise(0.002);
    for (int iSensitivity = 0; iSensitivity < 4; ++iSensitivity)
        EXPECT_THAT(Apexes(curve, {IntegMethod::Trapezoid, iSensitivity, 0.03}), AreNear(centres, 0.5)) << iSensitivity;
}

TEST(PeakFinder, FindsAOnePointLineBesideABroadBandAtEverySensitivity)
{
    auto curve = STestCurve::Of([](double x) { return dBand(x, 300, 60, 40); }, 700, 200, 0.5);
    curve.y[iNearestIndex(curve.x, 656)] += 80;
    for (int iSensitivity = 0; iSensitivity < 4; ++iSensitivity)
        EXPECT_THAT(Apexes(curve, {IntegMethod::Trapezoid, iSensitivity, 1}), ElementsAre(656, 300));
}

TEST(PeakFinder, AMaximumCountsWhenItClearsTheThresholdOnBothSides)
{
    EXPECT_THAT(Apexes({0.2, 0.3, 0.2}, 0.1), ElementsAre(1)) << "exactly the threshold";
    EXPECT_THAT(Apexes({0, 1, 0.95, 1.2, 0}, 0.1), ElementsAre(3)) << "a shoulder";
    EXPECT_THAT(Apexes({1, 0, 0.5, 1, 0.95}, 0.1), IsEmpty()) << "maxima at the edges";
    EXPECT_THAT(Apexes({0, 1, 1, 1, 0}, 0.1), ElementsAre(2)) << "a flat top";
    EXPECT_THAT(Apexes({1, 1, 1, 1}, 0), IsEmpty());
    EXPECT_THAT(Apexes({0, 1, 0, NAN, 5, 0, 1, 0, INFINITY, 0}, 0.1), ElementsAre(1, 6));

    const STestCurve huge{{1, 2, 3, 4, 5}, {0, 1e308, 1e308, 1e308, 0}};
    EXPECT_THAT(Apexes(huge, {.iSensitivity = 1}), IsEmpty()) << "their sum overflows";
}

TEST(PeakFinder, AveragingSuppressesRippleThatTheFinestSearchLists)
{
    const auto curve = STestCurve::Of([](double x) { return dBand(x, 50, 8) + 0.03 * std::fmod(x, 2); }, 0, 100);
    EXPECT_GT(Apexes(curve, {IntegMethod::Trapezoid, 0, 0.02}).size(), 10U);
    EXPECT_THAT(Apexes(curve, {IntegMethod::Trapezoid, 1, 0.02}), AreNear({50}, 1));
}

TEST(PeakFinder, AreaLiesAboveTheChordBetweenTheFeetInEitherDirection)
{
    // The feet are the points nearest the apex where the band has fallen to 1/200 of its height: 16.5 nm out, where
    // it stands 0.8 exp(-3.3²/2) above the tail. The area is the integral of the band between them, less the strip
    // under that chord.
    const double dHalfWidth = 16.5;
    const double dFoot = 0.8 * std::exp(-std::pow(dHalfWidth / 5, 2) / 2);
    const double dArea = 0.8 * 5 * std::sqrt(2 * std::numbers::pi) * std::erf(dHalfWidth / 5 / std::numbers::sqrt2) -
                         2 * dHalfWidth * dFoot;
    const auto rising = STestCurve::Of([](double x) { return 0.2 + dBand(x, 500, 5, 0.8); }, 450, 550, 0.5);
    for (const STestCurve& curve : {rising, rising.Reversed()})
    {
        const CPeakList peaks = CPeakFinder::Find(curve, {IntegMethod::Romberg, 0, 0.01});
        ASSERT_EQ(peaks.size(), 1U);
        EXPECT_DOUBLE_EQ(peaks[0].dHeight, 1);
        EXPECT_THAT((std::array{curve.x[peaks[0].iStart], curve.x[peaks[0].iEnd]}),
                    UnorderedElementsAre(500 - dHalfWidth, 500 + dHalfWidth));
        EXPECT_NEAR(peaks[0].dArea, dArea, 1e-4);
    }
}

TEST(PeakFinder, WhereTheChordBetweenTheValleysWouldCrossAboveTheCurveTheBaselineFollowsIt)
{
    // The straight line from the first valley to the lowest point, at the end, passes above x = 4 to 9. The band's
    // baseline is the chord from (0, 0.5) to (4, 0.1), which runs on through (5, 0): heights 0.6, 1.2 and 0.3.
    const STestCurve sagging{{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {0.5, 1, 1.5, 0.5, 0.1, 0, 0, 0, 0, 0, -0.01}};
    for (const STestCurve& curve : {sagging, sagging.Reversed()})
        for (const IntegMethod eMethod : {IntegMethod::Rectangular, IntegMethod::Trapezoid})
        {
            const CPeakList peaks = CPeakFinder::Find(curve, {eMethod, 0, 0.1});
            ASSERT_EQ(peaks.size(), 1U);
            EXPECT_THAT((std::array{curve.x[peaks[0].iStart], curve.x[peaks[0].iEnd]}), UnorderedElementsAre(0, 4));
            EXPECT_EQ(curve.x[peaks[0].iValley], curve.x == sagging.x ? 10 : 0)
                << "the valley is still the lowest point";
            EXPECT_NEAR(peaks[0].dArea, 2.1, 1e-12);
        }
}

TEST(PeakFinder, ABandOnANoisyFlatTailEndsWhereTheTailBeginsAndKeepsItsArea)
{
    // The tail is 30 widths long, and its lowest point, wherever the noise puts it, is no bound of the band. The feet
    // lie about 40 nm from the apex, where the band has fallen to 1/200 of its height; above the chord between them
    // it has this area.
    const double dArea = 0.3 * 12 * std::sqrt(2 * std::numbers::pi) * std::erf(40 / 12.0 / std::numbers::sqrt2) -
                         80 * dBand(340, 300, 12, 0.3);
    const auto band = STestCurve::Of([](double x) { return dBand(x, 300, 12, 0.3); }, 200, 700);
    for (unsigned uSeed = 1; uSeed <= 5; ++uSeed)
        for (const STestCurve& curve : {band.WithNoise(2e-4, uSeed), band.WithNoise(2e-4, uSeed).Reversed()})
        {
            const CPeakList peaks = CPeakFinder::Find(curve, {IntegMethod::Trapezoid, 0, 0.01});
            ASSERT_EQ(peaks.size(), 1U) << uSeed;
            EXPECT_NEAR(peaks[0].dArea, dArea, 0.005 * dArea) << uSeed;
            EXPECT_THAT((std::array{curve.x[peaks[0].iStart], curve.x[peaks[0].iEnd]}), Each(DoubleNear(300, 6 * 12)))
                << uSeed;
        }
}

TEST(PeakFinder, RepeatedNoisyScansOfOverlappingBandsGiveOneAreaThatIsNeverNegative)
{
    // The valley between the two bands lies high, and beyond the second band the curve sags onto a long flat tail.
    const auto pair =
        STestCurve::Of([](double x) { return dBand(x, 257, 25, 0.45) + dBand(x, 350, 18, 0.3); }, 700, 200);
    std::vector<double> areas;
    for (unsigned uSeed = 1; uSeed <= 5; ++uSeed)
    {
        const CPeakList peaks = CPeakFinder::Find(pair.WithNoise(2e-4, uSeed), {IntegMethod::Rectangular, 0, 0.01});
        ASSERT_EQ(peaks.size(), 2U) << uSeed;
        areas.push_back(peaks[0].dArea);
    }
    const auto [lowest, highest] = std::ranges::minmax(areas);
    EXPECT_GT(lowest, 0);
    EXPECT_LT(highest - lowest, 0.01 * lowest) << testing::PrintToString(areas);
}

TEST(PeakFinder, NoiseOnASteepEdgeMakesNoNegativeArea)
{
    // An absorption edge that climbs to 5 Abs, where the noise of the few photons left exceeds the threshold.
    auto edge = STestCurve::Of([](double x) { return 0.1 + 5 / (1 + std::exp((x - 300) / 8)); }, 400, 200, 0.5);
    std::mt19937 random(1);
    for (double& y : edge.y)
        y += std::normal_distribution(0.0, 3e-5 * (std::pow(10, y / 2) + 0.01 * std::pow(10, y)))(random);

    const CPeakList peaks = CPeakFinder::Find(edge, {IntegMethod::Romberg, 0, 0.01});
    ASSERT_FALSE(peaks.empty());
    for (const CPeak& peak : peaks)
    {
        EXPECT_GE(peak.dArea, 0);
        const CDoublePt start = SCurve(edge).At(peak.iStart), end = SCurve(edge).At(peak.iEnd);
        for (int i = peak.iStart; i <= peak.iEnd; ++i)
            EXPECT_GE(edge.y[i], start.y + (end.y - start.y) * (edge.x[i] - start.x) / (end.x - start.x) - 1e-12)
                << "the baseline of the peak at " << edge.x[peak.iApex] << " cuts the curve at " << edge.x[i];
    }
}

} // namespace

namespace
{

TEST(PeakFinder, TouchingBandsShareAtMostOnePointOfCurve)
{
    // Two bands on either side of a valley that stands high above the tails: the baseline beneath each reaches from
    // its outer tail towards the other band's flank, past the valley.
    const STestCurve touching[] = {
        STestCurve::Of([](double x) { return dBand(x, 400, 10) + dBand(x, 440, 10); }, 300, 540),
        STestCurve::Of([](double x) { return dBand(x, 400, 10, 0.6) + dBand(x, 435, 12, 0.58); }, 300, 540, 0.5),
        STestCurve::Of([](double x) { return dBand(x, 257, 25, 0.45) + dBand(x, 350, 18, 0.3); }, 700, 200),
        STestCurve::Of([](double x) { return dBand(x, 300, 8) + dBand(x, 325, 8, 0.8) + dBand(x, 350, 8); }, 200, 450),
    };
    for (const STestCurve& fixture : touching)
        for (const STestCurve& curve : {fixture, fixture.Reversed(), fixture.WithNoise(2e-4, 3)})
            for (const IntegMethod eMethod : {IntegMethod::Rectangular, IntegMethod::Trapezoid, IntegMethod::Romberg})
            {
                const CPeakList peaks = CPeakFinder::Find(curve, {eMethod, 0, 0.01});
                ASSERT_GE(peaks.size(), 2U) << curve.x.front();
                for (std::size_t k = 0; k < peaks.size(); ++k)
                {
                    const CPeak& peak = peaks[k];
                    EXPECT_TRUE(peak.iStart < peak.iApex && peak.iApex < peak.iEnd);
                    if (k > 0)
                    {
                        EXPECT_LE(peaks[k - 1].iEnd, peak.iStart)
                            << "the bands at " << curve.x[peaks[k - 1].iApex] << " and " << curve.x[peak.iApex]
                            << " both hold " << curve.x[peak.iStart] << " to " << curve.x[peaks[k - 1].iEnd];
                    }
                    const CDoublePt start = SCurve(curve).At(peak.iStart), end = SCurve(curve).At(peak.iEnd);
                    for (int i = peak.iStart; i <= peak.iEnd; ++i)
                        EXPECT_GE(curve.y[i],
                                  start.y + (end.y - start.y) * (curve.x[i] - start.x) / (end.x - start.x) - 1e-12)
                            << "the baseline of the band at " << curve.x[peak.iApex] << " cuts the curve at "
                            << curve.x[i];
                }
            }
}

} // namespace

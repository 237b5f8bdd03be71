#include "libs/processing/Arithmetic.h"
#include "libs/processing/HalfBandwidth.h"
#include "libs/processing/HighAbsorbance.h"
#include "libs/processing/Integration.h"
#include "libs/processing/LineFit.h"
#include "support/processing/TestCurve.h"

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsNan;
using testing::Optional;

namespace
{

STestCurve Flat(double dValue, double dFrom = 800, double dTo = 200, double dStep = 100)
{
    return STestCurve::Of([=](double) { return dValue; }, dFrom, dTo, dStep);
}

TEST(Curve, ReadsValuesAndRangesInEitherDirection)
{
    const STestCurve rising{{499, 500, 501, 503}, {0, 0.2, 0.4, 0}};
    for (const STestCurve& curve : {rising, rising.Reversed()})
    {
        EXPECT_THAT(ValueAt(curve, 500.5), Optional(DoubleNear(0.3, 1e-12)));
        EXPECT_THAT(ValueAt(curve, 502.5), Optional(DoubleNear(0.1, 1e-12)));
        EXPECT_THAT(ValueAt(curve, 503 + 1e-11), Optional(0));
        EXPECT_FALSE(ValueAt(curve, 503.1) || ValueAt(curve, NAN) || ValueAt(curve, INFINITY));
        EXPECT_EQ(curve.x[iNearestIndex(curve.x, 1000)], 503);
        EXPECT_THAT(Copied(Within(curve, 502.9, 499.1).x), testing::UnorderedElementsAre(500, 501));
        EXPECT_EQ(Within(curve, 501.2, 501.8).iSize() + Within(curve, 600, 700).iSize(), 0);
    }
}

TEST(Integration, EachRuleGivesItsTextbookSumInEitherDirection)
{
    // Both ends of these curves are 0, so the chord is Y = 0 and the area above it is the rule's plain sum.
    // Ten equal intervals make one Romberg run of eight and one of two, both exact for a cubic; rectangles and
    // trapezoids agree on equal intervals when the ends are 0, so the unequal ones of the quadratic tell them apart.
    // Those belong to no Romberg run, which then takes the trapezoids.
    const auto cubic = STestCurve::Of([](double x) { return x * x * (10 - x); }, 0, 10);
    const STestCurve quadratic{{0, 1, 3, 4, 8}, {0, 7, 15, 16, 0}};
    const std::tuple<const STestCurve&, IntegMethod, double> cases[] = {
        {cubic, IntegMethod::Rectangular, 825},    {cubic, IntegMethod::Trapezoid, 825},
        {cubic, IntegMethod::Romberg, 2500 / 3.0}, {quadratic, IntegMethod::Rectangular, 93},
        {quadratic, IntegMethod::Trapezoid, 73},   {quadratic, IntegMethod::Romberg, 73}};
    for (const auto& [curve, eMethod, dExpected] : cases)
        for (const STestCurve& directed : {curve, curve.Reversed()})
            EXPECT_NEAR(dAreaAboveChord(directed, eMethod), dExpected, 1e-9);

    // Three Romberg levels are exact up to the seventh power: 32 under x^7 on [0, 2], less 128 under its chord.
    EXPECT_NEAR(
        dAreaAboveChord(STestCurve::Of([](double x) { return std::pow(x, 7); }, 0, 2, 0.25), IntegMethod::Romberg), -96,
        1e-9);
}

TEST(Integration, AreaIsSplitAtTheChord)
{
    const STestCurve curve{{12, 10, 8, 6, 4}, {9, 3, 6, 1, 9}};
    const SAreaResult area = Area(curve, 6.3, 10, IntegMethod::Trapezoid).value();
    EXPECT_THAT((std::vector{area.dS1, area.dS2, area.dS3, area.dAveS3}), AreNear({8, 8, 16, 4}));

    const SAreaResult point = Area(curve, 8, 8, IntegMethod::Romberg).value();
    EXPECT_THAT((std::vector{point.dS3, point.dAveS3}), ElementsAre(0, 6));
    EXPECT_FALSE(Area(curve, 3, 10, IntegMethod::Trapezoid));
    EXPECT_FALSE(Area(STestCurve{{1, 2, 3}, {1, NAN, 1}}, 1, 3, IntegMethod::Trapezoid));
}

TEST(HalfBandwidth, MeasuresBandsAndDipsBetweenTheOutermostCrossings)
{
    for (const double dHeight : {1.0, -1.0})
    {
        const auto curve = STestCurve::Of([=](double x) { return dBand(x, 500, 10, dHeight); }, 600, 400);
        EXPECT_DOUBLE_EQ(HalfBandwidth(curve, 600, 400, 500).value().dWidth, 23.56);
        EXPECT_FALSE(HalfBandwidth(curve, 600, 500, 500));
    }
    const STestCurve ragged{{1, 2, 3, 4, 5, 6}, {0, 0.8, 0.2, 1, 0.5, 0}};
    const SHalfBandwidth band = HalfBandwidth(ragged, 6, 1, 4).value();
    EXPECT_THAT((std::vector{band.ptLineA.x, band.ptLineB.x, band.ptLineA.y}), AreNear({1.63, 5, 0.5}));
    EXPECT_FALSE(HalfBandwidth(STestCurve{{1, 2, 3}, {0.9, 1, 0}}, 1, 3, 2)) << "the first flank never gets that low";
}

TEST(Arithmetic, CombinesScaledOperandsAndKeepsPercentages)
{
    using enum SpectralOperator;
    const std::tuple<SpectralOperator, bool, double> cases[] = {{Plus, true, 100},     {Minus, false, 60},
                                                                {Times, false, 1600},  {Times, true, 16},
                                                                {DividedBy, false, 4}, {DividedBy, true, 400}};
    for (const auto& [eOperator, bPercent, dExpected] : cases)
        EXPECT_THAT(SpectralCalc({Flat(40), 2}, eOperator, {Flat(40), 0.5}, bPercent),
                    Optional(AreNear(std::vector(7, dExpected))));
    EXPECT_THAT(SpectralCalc({Flat(1)}, DividedBy, {Flat(0)}, false), Optional(testing::Each(IsNan())));
}

TEST(Arithmetic, InterpolatesOntoTheFirstOperandButNeedsTheSameRange)
{
    const STestCurve ramp{{200, 800}, {2, 8}};
    EXPECT_THAT(SpectralCalc({Flat(1)}, SpectralOperator::Plus, {ramp}, false),
                Optional(AreNear({9, 8, 7, 6, 5, 4, 3})));
    EXPECT_FALSE(SpectralCalc({Flat(1, 700)}, SpectralOperator::Plus, {ramp}, false));
}

TEST(Arithmetic, AverageAndSumCoverWhatTheCurvesShare)
{
    const STestCurve wide = Flat(1);
    const STestCurve narrow{{300, 700}, {3, 7}};
    const SCurve curves[] = {wide, narrow};
    EXPECT_EQ(CommonRange(curves), (CDoubleRange{300, 700}));
    const std::vector<double> x{700, 600, 500};
    EXPECT_THAT(SumOfCurves(curves, x), Optional(AreNear({8, 7, 6})));
    EXPECT_THAT(AverageOfCurves(curves, x), Optional(AreNear({4, 3.5, 3})));
    EXPECT_FALSE(AverageOfCurves(curves, wide.x));

    const STestCurve apart = Flat(1, 900, 1000);
    EXPECT_FALSE(CommonRange(std::array<SCurve, 2>{wide, apart}));
}

TEST(Arithmetic, NormalizationNeedsAValueOtherThanZero)
{
    const STestCurve curve{{1, 2, 3}, {0, 0.5, 2}};
    EXPECT_THAT(Normalized(curve, 2, 3), Optional(AreNear({0, 3, 12})));
    EXPECT_FALSE(Normalized(curve, 1, 3) || Normalized(curve, 4, 3));
}

TEST(HighAbsorbance, TakesOutStrayLightUpToTheMaximum)
{
    const std::vector<double> y{0, 1, 2};
    EXPECT_THAT(CorrectHighAbsorbance(y, {50}, 10),
                Optional(AreNear({0, -std::log10(0.095 / 0.995), -std::log10(0.005 / 0.995)})));
    EXPECT_THAT(CorrectHighAbsorbance(y, {100}, 6), Optional(AreNear({0, -std::log10(0.09 / 0.99), 6})));
    EXPECT_THAT(CorrectHighAbsorbance(y, {0}, 10), Optional(y));
    EXPECT_FALSE(CorrectHighAbsorbance(std::vector{0.0, -0.1}, {100}, 10));
    EXPECT_FALSE(CorrectHighAbsorbance(std::vector<double>{1, NAN}, {50}, 10));
}

TEST(HighAbsorbance, SecondModeTouchesOnlyPointsAboveThree)
{
    EXPECT_THAT(CorrectHighAbsorbance(std::vector{1.0, 2.9, 1.0, 3.4, 7.0, 3.2, 3.3, 2.0}, {0, true}, 10),
                Optional(ElementsAre(1, 2.9, 1, 3.2, 3.3, 3.3, 3.2, 2)));
}

TEST(LineFit, MatchesAnscombesFirstSetFarFromTheOrigin)
{
    STestCurve curve{{4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14},
                     {4.26, 5.68, 7.24, 4.82, 6.95, 8.81, 8.04, 8.33, 10.84, 7.58, 9.96}};
    for (double& dX : curve.x)
        dX += 1e6;
    const SLineFit line = FitLine(curve).value();
    EXPECT_NEAR(line.dSlope, 0.500091, 1e-6);
    EXPECT_NEAR(line.dIntercept + line.dSlope * 1e6, 3.000091, 1e-6);
    EXPECT_NEAR(line.r.value(), 0.816421, 1e-6);
    EXPECT_NEAR(Noise(curve, 0, 2e6).value(), std::sqrt(13.76269 / 11), 1e-6);
}

TEST(LineFit, KineticsArePerMinuteOverTheRangeOnly)
{
    const auto curve = STestCurve::Of([](double t) { return t <= 30 ? 1 - 0.002 * t : 0.1; }, 0, 60);
    const SKineticsResult rate = Kinetics(curve, 5, 30, -250).value();
    EXPECT_NEAR(rate.dSlopePerMinute, -0.12, 1e-12);
    EXPECT_NEAR(rate.dActivity, 30, 1e-9);
    EXPECT_NEAR(rate.line.r.value(), -1, 1e-12);

    EXPECT_FALSE(Kinetics(curve, 40, 60, 1).value().line.r) << "a constant has no correlation";
    EXPECT_FALSE(Kinetics(curve, 70, 90, 1) || Kinetics(curve, 5, 5.5, 1) || Noise(curve, 5, 6));
}

} // namespace

#include "libs/quantitation/Calibration.h"

#include "libs/processing/LeastSquares.h"

#include <gtest/gtest.h>

namespace
{
using enum CalibDirection;
using enum CalibType;

CCalibCurve Fit(const std::vector<CDoublePt>& points, CalibType iType, bool bForceZero = false,
                CalibDirection iDirection = ValueOfConc)
{
    std::vector<SCalibStandard> standards;
    for (const auto [dConc, dValue] : points)
        standards.push_back({dConc, {dValue}});
    return CCalibCurve::Fit(standards, iType, bForceZero, iDirection);
}

std::vector<CDoublePt> On(const std::vector<double>& polynomial, const std::vector<double>& x)
{
    std::vector<CDoublePt> points;
    for (const double dX : x)
        points.push_back({dX, dEvaluatePolynomial(polynomial, dX)});
    return points;
}

const std::vector<CDoublePt> kThree{{0, 0.010}, {1, 0.110}, {2, 0.210}};
} // namespace

// NIST Statistical Reference Datasets, "Norris".
TEST(Calibration, GivesTheCertifiedValuesOfTheNorrisData)
{
    const CCalibSegment line =
        Fit({{0.2, 0.1},     {337.4, 338.8}, {118.2, 118.1}, {884.6, 888.0}, {10.1, 9.2},    {226.5, 228.1},
             {666.3, 668.5}, {996.3, 998.5}, {448.6, 449.1}, {777.0, 778.9}, {558.2, 559.2}, {0.4, 0.3},
             {0.6, 0.1},     {775.5, 778.1}, {666.9, 668.8}, {338.0, 339.3}, {447.5, 448.9}, {11.6, 10.8},
             {556.0, 557.7}, {228.1, 228.3}, {995.8, 998.0}, {887.6, 888.8}, {120.2, 119.6}, {0.3, 0.3},
             {0.3, 0.6},     {556.8, 557.6}, {339.1, 339.3}, {887.2, 888.0}, {999.0, 998.5}, {779.0, 778.9},
             {11.1, 10.2},   {118.3, 117.6}, {229.2, 228.9}, {669.1, 668.4}, {448.9, 449.2}, {0.5, 0.2}},
            First)
            .Segments()
            .at(0);
    EXPECT_NEAR(line.m_adCoeff[0], -0.262323073774029, 3e-13);
    EXPECT_NEAR(line.m_adCoeff[1], 1.00211681802045, 1e-12);
    EXPECT_NEAR(line.m_dR2, 0.999993745883712, 1e-12);
}

TEST(Calibration, KeepsItsDigitsOnBadlyScaledData)
{
    // Every value is exact, so the fit should give the polynomial back.
    const struct
    {
        std::vector<double> polynomial;
        std::vector<double> x;
    } cases[] = {
        {{7, 0x1p-20, -0x1p-48}, {0x1p17, 0x2p17, 0x5p17, 0x9p17, 0x13p17, 0x17p17}},
        {{3, -2, 0.5}, {100000, 100001, 100002, 100003, 100005, 100008}},
        {{0.5, 0x1p18, 0x1p36}, {0x1p-20, 0x2p-20, 0x3p-20, 0x5p-20}},
    };
    for (const auto& [polynomial, x] : cases)
    {
        const std::vector<CDoublePt> points = On(polynomial, x);
        const CCalibCurve curve = Fit(points, Second);
        EXPECT_NEAR(curve.Segments().at(0).m_adCoeff[2] / polynomial[2], 1, 1e-9);
        for (const auto [dConc, dValue] : points)
            EXPECT_NEAR(curve.dGetConc(dValue) / dConc, 1, 1e-12);
    }
}

TEST(Calibration, FitsInEitherDirectionAndThroughZero)
{
    const CCalibSegment forced = Fit(kThree, First, true).Segments().at(0);
    EXPECT_EQ(forced.m_adCoeff[0], 0);
    EXPECT_NEAR(forced.m_adCoeff[1], 0.53 / 5, 1e-15);

    // Sxy = 2.3, Sxx = 2 and Syy = 2.66, about the means 1 and 1.2.
    const std::vector<CDoublePt> scattered{{0, 0}, {1, 1.3}, {2, 2.3}};
    EXPECT_NEAR(Fit(scattered, First).dGetConc(2.35), 2, 1e-14);
    EXPECT_NEAR(Fit(scattered, First, false, ConcOfValue).dGetConc(2.35), 1 + 1.15 * 2.3 / 2.66, 1e-14);
    EXPECT_NEAR(Fit(scattered, First, false, ConcOfValue).dGetValue(1), 1.2, 1e-14);
    EXPECT_NEAR(Fit(scattered, First).Segments()[0].m_dR, 2.3 / std::sqrt(2 * 2.66), 1e-14);
    EXPECT_NEAR(Fit({{0, 1}, {1, 0.5}, {2, 0}}, First).Segments()[0].m_dR, -1, 1e-14);
}

TEST(Calibration, TakesTheRootAmongTheStandardsOrElseTheNearest)
{
    // The top of this parabola lies at 10, with the value 10.
    const CCalibCurve bent = Fit(On({0, 2, -0.1}, {0, 2, 4, 6}), Second);
    EXPECT_NEAR(bent.dGetConc(7.5), 5, 1e-12);
    EXPECT_NEAR(bent.dGetConc(9.6), 8, 1e-12);
    EXPECT_NEAR(bent.dGetConc(-2.1), -1, 1e-12);
    EXPECT_TRUE(std::isnan(bent.dGetConc(10.5)));

    EXPECT_NEAR(Fit(On({0, 2, -0.1}, {13, 14, 16, 18}), Second).dGetConc(7.5), 15, 1e-11);
    EXPECT_NEAR(Fit(On({25, -10, 1}, {4, 5, 7, 9}), Second).dGetConc(0.25), 5.5, 1e-11) << "on the rising branch";
    EXPECT_NEAR(Fit(On({1, 1, -0.5, 0.25}, {0, 1, 2, 3, 4}), Third).dGetConc(6.25), 3, 1e-12);
    EXPECT_NEAR(Fit(On({0.01, 0.1}, {0, 1, 2, 3, 7}), Third).dGetConc(0.16), 1.5, 1e-12) << "a cubic that is a line";
    EXPECT_NEAR(CCalibCurve::Manual(2, {0, 0.1, 0.01, 99}, ValueOfConc).dGetConc(0.11), 1, 1e-14);
}

TEST(Calibration, SegmentsJoinTheMeansAndExtendAtTheEnds)
{
    const std::vector<SCalibStandard> standards{{4, {0.5}}, {1, {0.19, 0.21}}, {3, {}}, {2, {0.4}}};
    for (const CalibDirection iDirection : {ValueOfConc, ConcOfValue})
    {
        const CCalibCurve curve = CCalibCurve::Fit(standards, Segmented, false, iDirection);
        EXPECT_EQ(curve.Segments().size(), 2u);
        for (const auto [dConc, dValue] : std::vector<CDoublePt>{{0.5, 0.1}, {1.5, 0.3}, {3, 0.45}, {6, 0.6}})
        {
            EXPECT_NEAR(curve.dGetConc(dValue), dConc, 1e-13);
            EXPECT_NEAR(curve.dGetValue(dConc), dValue, 1e-13);
        }
    }
    EXPECT_NEAR(Fit(kThree, Segmented, true).dGetConc(0.055), 0.5, 1e-14) << "the origin replaces the zero standard";
}

// Standards whose readings do not run one way: a mis-filled blank or a swapped pair. Beyond every standard's
// reading, the curve goes on at the end towards which the readings run from the lowest standard to the top one.
TEST(Calibration, SegmentsBeyondTheStandardsFollowTheWayTheReadingsRun)
{
    const double kNone = kNoValue;
    const std::vector<CDoublePt> twoEndsAlike{{0, 0.5}, {10, 0.48}, {20, 0.2}, {30, 0.3}, {40, 0.4}, {50, 0.5}};
    const std::vector<CDoublePt> dirtyBlank{{0, 0.12}, {10, 0.1}, {20, 0.2}, {30, 0.3}, {40, 0.4}, {50, 0.5}};
    const std::vector<CDoublePt> swapped{{0, 0}, {10, 0.1}, {20, 0.3}, {30, 0.2}, {40, 0.4}, {50, 0.5}};
    const std::vector<CDoublePt> falling{{0, 90}, {10, 100}, {20, 60}, {30, 40}, {40, 20}, {50, 10}};
    const std::vector<CDoublePt> lastRises{{0, 100}, {10, 80}, {20, 60}, {30, 40}, {40, 20}, {50, 25}};
    const struct
    {
        const std::vector<CDoublePt>& standards;
        double dValue;
        double dConc; // by hand, on the segment named
    } cases[] = {
        {twoEndsAlike, 0.50001, 50.001}, // 40 + 0.10001 / 0.01, not 0 + 0.00001 / -0.002 = -0.005
        {twoEndsAlike, 0.19, kNone},     // the first segment would lead back to 155
        {dirtyBlank, 0.6, 60},           // not 0 + 0.48 / -0.002 = -240
        {dirtyBlank, 0.11, 5},           // the first of the two segments that reach it
        {dirtyBlank, 0.05, kNone},       // 35 on the first segment, 5 on the last
        {swapped, 0.25, 17.5},
        {swapped, 0.6, 60},
        {swapped, -0.01, -1},
        {falling, 5, 55},       // not 0 + -85 / 1 = -85
        {falling, 105, kNone},  // 15 on the first segment
        {lastRises, 110, -5},   // 0 + 10 / -2
        {lastRises, 15, kNone}, // 30 on the last segment
    };
    for (const CalibDirection iDirection : {ValueOfConc, ConcOfValue})
        for (const auto& [standards, dValue, dConc] : cases)
        {
            const double dGot = Fit(standards, Segmented, false, iDirection).dGetConc(dValue);
            if (std::isnan(dConc))
                EXPECT_TRUE(std::isnan(dGot)) << dValue << " gave " << dGot;
            else
                EXPECT_NEAR(dGot, dConc, 1e-9) << dValue;
        }
}

TEST(Calibration, GivesNoCurveWhenTheStandardsDoNotDetermineOne)
{
    EXPECT_TRUE(Fit(kThree, Third).bIsEmpty());
    EXPECT_TRUE(Fit(kThree, Third, true).bIsEmpty()) << "a standard at zero adds nothing to a curve through zero";
    EXPECT_TRUE(Fit({{1, 0.1}, {1, 0.2}}, First, false, ConcOfValue).bIsEmpty());
    EXPECT_TRUE(Fit({{1, 0.1}, {2, 0.1}}, First, false, ConcOfValue).bIsEmpty());
    EXPECT_TRUE(std::isnan(Fit({{1, 0.1}, {2, 0.1}, {4, 0.1}}, First).dGetConc(0.2))) << "a flat line";
    EXPECT_TRUE(std::isnan(CCalibCurve().dGetConc(0.2)));
}

// A curve holds at most A0 to A3, so an order beyond the calibration types would run over what follows them.
TEST(Calibration, RefusesAnOrderOutsideTheCalibrationTypes)
{
    const std::vector<CDoublePt> points = On({0.01, 0.1}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    for (const int iOrder : {-1, 0, 5, 10})
        for (const bool bForceZero : {false, true})
            EXPECT_TRUE(Fit(points, static_cast<CalibType>(iOrder), bForceZero).bIsEmpty()) << iOrder;
    EXPECT_FALSE(Fit(points, Third).bIsEmpty());
    EXPECT_FALSE(Fit(points, Segmented).bIsEmpty());
}

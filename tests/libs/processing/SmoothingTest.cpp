#include "libs/processing/Smoothing.h"
#include "support/processing/TestCurve.h"

using testing::Optional;

namespace
{

const std::vector<double> kValues{2, 2, 5, 2, 1, 0, 1, 4, 9};

TEST(Smoothing, SavitzkyGolayGivesTheReferenceValuesAlsoForAnEvenWindow)
{
    for (const int iPoints : {4, 5})
        EXPECT_THAT(SavitzkyGolay(kValues, iPoints, 2),
                    Optional(AreNear({1.6571, 3.1714, 3.5429, 2.8571, 0.6571, 0.1714, 1, 4, 9}, 5e-5)));
}

TEST(Smoothing, DerivativeHasItsTrueSignOnFallingX)
{
    const STestCurve curve{{4, 3.5, 3, 2.5, 2, 1.5, 1, 0.5, 0}, kValues};
    EXPECT_THAT(Derivative(curve, 5, 2, 1),
                Optional(AreNear({-4.1714, -1.8857, 0.4, 1.6, 2, -0.8, -4, -8, -12}, 5e-5)));
}

TEST(Smoothing, PolynomialsOfTheFitsOrderPassUnchanged)
{
    for (const int iOrder : {2, 3, 4})
        for (const int iPoints : {5, 25, 101})
        {
            const auto curve = STestCurve::Of([=](double x) { return std::pow(x, iOrder) - 3 * x + 1; }, -2, 3, 0.02);
            EXPECT_THAT(SavitzkyGolay(curve.y, iPoints, iOrder), Optional(AreNear(curve.y))) << iOrder << iPoints;
        }
}

TEST(Smoothing, AllFourDerivativesOfAQuarticAreExactOnEvenAndUnevenX)
{
    const std::function<double(double)> derivatives[] = {
        [](double x) { return x * x * x * x - 2 * x * x * x; }, [](double x) { return 4 * x * x * x - 6 * x * x; },
        [](double x) { return 12 * x * x - 12 * x; }, [](double x) { return 24 * x - 12; },
        [](double) { return 24.0; }};
    const auto Values = [&](int iDerivOrder, std::vector<double> x) {
        std::ranges::transform(x, x.begin(), derivatives[iDerivOrder]);
        return x;
    };

    const std::vector<double> even = STestCurve::Of(derivatives[0], 5, 1, 0.1).x;
    const std::vector<double> uneven = STestCurve::Of([](double x) { return 5 / x; }, 1, 3, 0.05).y;
    for (const std::vector<double>& x : {even, uneven})
        for (int iDerivOrder = 1; iDerivOrder <= 4; ++iDerivOrder)
            EXPECT_THAT(Derivative({x, Values(0, x)}, 9, 4, iDerivOrder),
                        Optional(AreNear(Values(iDerivOrder, x), 1e-5)))
                << iDerivOrder;
}

TEST(Smoothing, DerivativesOnCloselyClusteredXKeepTheDigitsOfAnExactFit)
{
    // A cubic in X values that are exact binary fractions, so that every Y is exact too and the fit of each
    // 5-point window of order 3 is the cubic itself. Groups of points lie close together, farther from the next
    // group; with four or five in a group a window holds almost only the group.
    const auto cubic = [](double x) { return x * x * x - 2 * x * x + 0.5 * x + 1; };
    const std::function<double(double)> derivatives[] = {[](double x) { return 3 * x * x - 4 * x + 0.5; },
                                                         [](double x) { return 6 * x - 4; }};
    struct SGroups
    {
        int iSize;
        double dWithin;
        double dGap;
    };
    for (const auto& [iGroup, dWithin, dGap] : {SGroups{2, 0x1p-10, 0x1p-4}, SGroups{3, 0x1p-10, 0x1p-3},
                                                SGroups{4, 0x1p-12, 0x1p-3}, SGroups{5, 0x1p-12, 0x1p-3}})
    {
        STestCurve curve;
        for (double x = 0; curve.x.size() < 400; x += curve.x.size() % iGroup == 0 ? dGap : dWithin)
        {
            curve.x.push_back(x);
            curve.y.push_back(cubic(x));
        }
        for (int iDerivOrder = 1; iDerivOrder <= 2; ++iDerivOrder)
        {
            std::vector<double> exact(curve.x.size());
            std::ranges::transform(curve.x, exact.begin(), derivatives[iDerivOrder - 1]);
            const auto [lowest, highest] = std::ranges::minmax(exact);
            EXPECT_THAT(Derivative(curve, 5, 3, iDerivOrder), Optional(AreNear(exact, 1e-10 * (highest - lowest))))
                << iGroup << " " << iDerivOrder;
        }
    }
}

TEST(Smoothing, WindowsShrinkSymmetricallyAtTheEnds)
{
    EXPECT_THAT(MovingMean(kValues, 5), Optional(AreNear({2, 3, 2.4, 2, 1.8, 1.6, 3, 14.0 / 3, 9})));
    EXPECT_THAT(MovingMedian(kValues, 5), Optional(AreNear({2, 2, 2, 2, 1, 1, 1, 4, 9})));

    // Five points make sigma 1.
    const double w1 = std::exp(-0.5);
    const double w2 = std::exp(-2.0);
    const double dFull = 1 + 2 * w1 + 2 * w2;
    const std::vector<double> pulse{0, 0, 1, 0, 0, 0, 0};
    EXPECT_THAT(GaussianSmooth(pulse, 5),
                Optional(AreNear({0, w1 / (1 + 2 * w1), 1 / dFull, w1 / dFull, w2 / dFull, 0, 0})));
}

TEST(Smoothing, MedianRemovesALoneSpike)
{
    std::vector<double> y(20, 0.5);
    y[7] = 3;
    EXPECT_THAT(MovingMedian(y, 5), Optional(testing::Each(0.5)));
}

TEST(Smoothing, SlidingMedianEqualsSortingEachWindowWhenValuesRepeat)
{
    std::vector<double> y = STestCurve::Of([](double) { return 0.0; }, 0, 300).WithNoise(3).y;
    std::ranges::transform(y, y.begin(), [](double dValue) { return std::round(dValue); });
    for (const int iHalf : {1, 2, 12, 50})
    {
        const std::vector<double> medians = MovingMedian(y, 2 * iHalf + 1).value();
        for (int i = iHalf; i + iHalf < std::ssize(y); ++i)
        {
            std::vector window(y.begin() + i - iHalf, y.begin() + i + iHalf + 1);
            std::ranges::sort(window);
            ASSERT_EQ(medians[i], window[iHalf]) << iHalf << ' ' << i;
        }
    }
}

TEST(Smoothing, BadInputGivesNoValues)
{
    const std::vector<double> x{1, 2, 3, 4, 5};
    const std::pair<std::vector<double>, int> cases[] = {{{1, 2, 3, 4, 5}, 6},
                                                         {{1, 2, 3, 4, 5}, 1},
                                                         {{1, 2, 3, 4, 5}, -5},
                                                         {{1, 2, NAN, 4, 5}, 5},
                                                         {{1, 2, 3, 4, INFINITY}, 3}};
    for (const auto& [y, iPoints] : cases)
    {
        EXPECT_FALSE(SavitzkyGolay(y, iPoints, 2) || Derivative({x, y}, iPoints, 2, 1)) << iPoints;
        EXPECT_FALSE(MovingMean(y, iPoints) || MovingMedian(y, iPoints) || GaussianSmooth(y, iPoints)) << iPoints;
    }
    EXPECT_FALSE(MovingMean({}, 3));
    EXPECT_FALSE(SavitzkyGolay(x, 3, 3)) << "more coefficients than points";
    EXPECT_FALSE(Derivative({x, x}, 5, 2, 3)) << "beyond the order of the polynomial";
    EXPECT_FALSE(Derivative({std::vector(5, 1.0), x}, 5, 2, 1)) << "X stands still";
}

} // namespace

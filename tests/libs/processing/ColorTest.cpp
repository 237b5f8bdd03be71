#include "libs/processing/ColorCalcProc.h"
#include "libs/processing/Munsell.h"
#include "libs/processing/ThicknessCorrection.h"

#include <gtest/gtest.h>

namespace
{
constexpr SViewing kC2{Illuminant::C, Observer::TwoDegrees};
constexpr SViewing kD2{Illuminant::D65, Observer::TwoDegrees};
constexpr SViewing kD10{Illuminant::D65, Observer::TenDegrees};

CColorSpectrum Spectrum(const std::function<double(double)>& percentAt)
{
    CColorSpectrum values;
    for (int i = 0; i < kColorPoints; ++i)
        values[i] = percentAt(dColorWavelength(i));
    return values;
}

CColorSpectrum Flat(double dPercent)
{
    return Spectrum([=](double) { return dPercent; });
}

cresult_rec FromxyY(double x, double y, double Y)
{
    return ColorValues({x * Y / y, Y, (1 - x - y) * Y / y}, CColorCalcProc().White(kC2));
}

/// The shipped constants with the first user illuminant named "Even" and filled with one text.
QByteArray WithUserIlluminant(const QString& sPower)
{
    return QString(CColorCalcProc::ShippedConstants())
        .replace("\tU1\t", "\tEven\t")
        .replace("\t-\t-\t-\t-\n", '\t' + sPower + "\t-\t-\t-\r\n")
        .toUtf8();
}
} // namespace

TEST(Color, AllTheLightGivesTheWhitesOfTheCIE)
{
    const std::tuple<SViewing, double, double> whites[] = {{{Illuminant::A, Observer::TwoDegrees}, 109.85, 35.58},
                                                           {{Illuminant::B, Observer::TwoDegrees}, 99.09, 85.31},
                                                           {kC2, 98.07, 118.22},
                                                           {kD2, 95.04, 108.88},
                                                           {kD10, 94.81, 107.32}};
    const colorresult_rec results = CColorCalcProc().Calculate(Flat(100));
    for (const auto& [viewing, X, Z] : whites)
    {
        const cresult_rec& white = results.blocks[viewing];
        EXPECT_NEAR(white.xyz.X, X, 0.006);
        EXPECT_NEAR(white.xyz.Y, 100, 1e-9);
        EXPECT_NEAR(white.xyz.Z, Z, 0.006);
        EXPECT_EQ(white.dPurity, 0);
        EXPECT_FALSE(bIsComputed(white.dDominantWL));
    }
    EXPECT_NEAR(results.dYellowIndex, 0, 0.02);
    EXPECT_NEAR(results.Whiteness(Observer::TenDegrees).W, 100, 1e-9);
}

TEST(Color, ARampGivesItsValuesInEverySystem)
{
    const colorresult_rec results = CColorCalcProc().Calculate(Spectrum([](double nm) { return (nm - 380) / 4; }));
    const cresult_rec& ramp = results.blocks[kD2];
    const std::pair<double, double> reference[] = {{ramp.xyz.X, 44.38},  {ramp.xyz.Y, 44.19}, {ramp.xyz.Z, 20.58},
                                                   {ramp.dLStar, 72.36}, {ramp.dAStar, 7.04}, {ramp.dBStar, 37.56}};
    for (const auto& [dValue, dExpected] : reference)
        EXPECT_NEAR(dValue, dExpected, 0.02);

    // These were worked out from the rounded X, Y and Z above, and so are less certain.
    const std::pair<double, double> derived[] = {
        {ramp.dUStar, 31.07},   {ramp.dVStar, 45.96},
        {ramp.dHunterL, 66.48}, {ramp.dHunterA, 6.50},
        {ramp.dHunterB, 25.56}, {100 * ramp.x, 40.66},
        {100 * ramp.y, 40.49},  {results.Whiteness(Observer::TwoDegrees).TW, -44.59}};
    for (const auto& [dValue, dExpected] : derived)
        EXPECT_NEAR(dValue, dExpected, 0.08);
    EXPECT_NEAR(results.Whiteness(Observer::TwoDegrees).W, -159.8, 0.2);
    EXPECT_NEAR(dYellowIndex({80, 80, 80}), 21.77, 1e-9);
}

TEST(Color, BlackIsComputedAsFarAsItCanBe)
{
    const CColorCalcProc engine;
    const cresult_rec black = engine.Calculate(Flat(0), kD2);
    EXPECT_NEAR(black.dLStar, 0, 1e-12);
    EXPECT_EQ(black.dUStar, 0);
    EXPECT_FALSE(bIsComputed(black.x) || bIsComputed(black.dHunterA) || bIsComputed(black.dPurity));
    EXPECT_NEAR(engine.Calculate(Flat(0.5), kD2).dLStar, 903.3 * 0.005, 1e-3);

    const colordiffresult_rec difference = engine.ExecColorDiffCalc(black.xyz, engine.White(kD2), kD2);
    EXPECT_NEAR(difference.dLStar, -100, 1e-9);
    EXPECT_NEAR(difference.dEStarUV, 100, 1e-9);
    EXPECT_FALSE(bIsComputed(difference.dEHunter));
}

TEST(Color, ALineOnGreyIsTheDominantWavelengthAndANotchTheComplementary)
{
    const CColorCalcProc engine;
    for (const SViewing viewing : {kD2, kD10})
    {
        for (const double dLine : {450.0, 520.0, 580.0, 640.0})
        {
            const auto OnGrey = [&](double dGrey) {
                return engine.Calculate(Spectrum([&](double nm) { return nm == dLine ? 100 : dGrey; }), viewing);
            };
            EXPECT_NEAR(OnGrey(5).dDominantWL, dLine, 1e-6);
            EXPECT_NEAR(OnGrey(0).dPurity, 100, 1e-6);
            EXPECT_LT(OnGrey(5).dPurity, 60);
        }
        const cresult_rec purple = engine.Calculate(Spectrum([](double nm) { return nm == 520 ? 0 : 50; }), viewing);
        EXPECT_NEAR(purple.dDominantWL, -520, 1e-6);
        EXPECT_GT(purple.dPurity, 0);
    }
}

TEST(Color, ACurveMustCoverTheVisibleRange)
{
    const std::vector x{800.0, 380.0}, y{84.0, 0.0}, shortX{779.0, 380.0}, gap{84.0, kNoValue};
    EXPECT_DOUBLE_EQ(ColorSpectrum({x, y}).value()[4], 4);
    EXPECT_FALSE(ColorSpectrum({shortX, y}));
    EXPECT_FALSE(ColorSpectrum({x, gap}));
    EXPECT_FALSE(ColorSpectrum({}));
}

TEST(Color, AUserIlluminantIsComputedOnceItIsFilledIn)
{
    CColorCalcProc engine;
    const SViewing user{Illuminant::U1, Observer::TwoDegrees};
    EXPECT_FALSE(engine.Calculate(Flat(50)).blocks[user].xyz.bIsKnown());

    ASSERT_TRUE(engine.bLoadConstants(WithUserIlluminant("3")));
    EXPECT_EQ(engine.GetIllumiName(Illuminant::U1), "Even");
    EXPECT_NEAR(engine.Calculate(Flat(50), user).x, 1 / 3.0, 1e-4);

    const QByteArray good = WithUserIlluminant("3");
    for (const QByteArray& bad : {WithUserIlluminant("0"), WithUserIlluminant("-1"), WithUserIlluminant("1,5"),
                                  QByteArray(good).replace("\n385\t", "\n386\t"), good.chopped(12), QByteArray()})
        EXPECT_FALSE(engine.bLoadConstants(bad));
    EXPECT_TRUE(engine.bIsDefined(Illuminant::U1));
}

TEST(Munsell, GivesTheNotation)
{
    const std::tuple<cresult_rec, HVCOption, const char*> cases[] = {
        {FromxyY(0.5734, 0.3057, 11.70), HVCOption::Chromatic, "5.0R 4.0/14.0"},
        {FromxyY(0.2511, 0.4107, 19.27), HVCOption::Chromatic, "5.0G 5.0/8.0"},
        {FromxyY(0.1925, 0.1843, 11.70), HVCOption::Chromatic, "5.0PB 4.0/10.0"},
        {FromxyY(0.2511, 0.4107, 19.27), HVCOption::Neutral, "N 5.0/(G 8.0)"},
        {FromxyY(0.31006, 0.31616, 19.27), HVCOption::Chromatic, "N 5.0"},
        {FromxyY(0.31006, 0.31616, 100), HVCOption::Neutral, "N 10.0"},
        {FromxyY(0.3, 0.3, 0), HVCOption::Chromatic, "N 0.0"},
        {FromxyY(0.31, 0.316, 150), HVCOption::Chromatic, "*****"},
        {cresult_rec{}, HVCOption::Chromatic, "*****"}};
    for (const auto& [color, iOption, pExpected] : cases)
        EXPECT_EQ(CalcHVC(color, iOption).toStdString(), pExpected);
}

TEST(Munsell, InterpolatesBetweenTheTablesColours)
{
    // The ColorChecker's published pairs: dark skin, foliage, orange, purple and cyan.
    // Their Y is relative to magnesium oxide, which reflects 97.5 %.
    const std::pair<cresult_rec, SMunsell> chips[] = {{FromxyY(0.400, 0.350, 10.1 * 0.975), {13, 3.7, 3.2}},
                                                      {FromxyY(0.337, 0.422, 13.3 * 0.975), {36.7, 4.2, 4.1}},
                                                      {FromxyY(0.506, 0.407, 30.1 * 0.975), {15, 6, 11}},
                                                      {FromxyY(0.285, 0.202, 6.6 * 0.975), {85, 3, 7}},
                                                      {FromxyY(0.196, 0.252, 19.8 * 0.975), {65, 5, 8}}};
    for (const auto& [color, expected] : chips)
    {
        const SMunsell found = MunsellOf(color).value();
        EXPECT_NEAR(found.dHue, expected.dHue, 0.3);
        EXPECT_NEAR(found.dValue, expected.dValue, 0.05);
        EXPECT_NEAR(found.dChroma, expected.dChroma, 0.2);
    }
}

TEST(Munsell, EveryFilterHasANotation)
{
    const CColorCalcProc engine;
    for (double dCentre = 400; dCentre <= 700; dCentre += 10)
        for (const double dWidth : {30, 60, 120})
            for (const bool bPasses : {true, false})
            {
                const auto filter =
                    Spectrum([&](double nm) { return (std::abs(nm - dCentre) < dWidth) == bPasses ? 90 : 2; });
                EXPECT_TRUE(MunsellOf(engine.Calculate(filter, kC2))) << dCentre << ' ' << dWidth << ' ' << bPasses;
            }
}

TEST(Thickness, ConvertingBackRestoresEvenTheNoiseBelowZero)
{
    const SThicknessCorrection correction{.m_bOn = true, .m_dMeasured = 2, .m_dWanted = 5, .m_dSurfaceLoss = 8};
    const std::vector x{400.0, 500.0, 600.0, 700.0, 800.0}, y{92.0, 23.0, 0.0, -0.02, 95.0};
    const std::vector thicker = correction.Apply({x, y}, false).value();
    EXPECT_NEAR(thicker[0], 92, 1e-12);
    EXPECT_NEAR(thicker[1], 92 / 32.0, 1e-12);

    const std::vector back = correction.Apply({x, thicker}, true).value();
    for (size_t i = 0; i < y.size(); ++i)
        EXPECT_NEAR(back[i], y[i], 1e-12);
}

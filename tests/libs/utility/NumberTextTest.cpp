#include "libs/utility/NumberText.h"

#include "libs/utility/XMode.h"
#include "support/Analyst.h"

#include <cfloat>

TEST(NumberText, FixedRoundsHalvesAwayAndShowsNoNegativeZero)
{
    EXPECT_EQ(UVDATASTREX(1.005, 2), "1.01");
    EXPECT_EQ(UVDATASTREX(-2.5, 0), "-3");
    EXPECT_EQ(UVDATASTREX(-0.0004, 3), "0.000");
    EXPECT_EQ(UVDATASTREX(3e9 + 0.25, 1), "3000000000.3");
    EXPECT_EQ(UVDATASTR(-0.0), "0");
    EXPECT_EQ(UVDATASTR(0.012345678), "0.0123457");
}

TEST(NumberText, DigitsAreCountedOverTheWholeNumber)
{
    const std::pair<double, const char*> cases[] = {
        {999999.9, "999999.9"}, {-1e-7, "-0.0000001"},    {1, "1.000000"},
        {0, "0.000000"},        {1000, "1000.000"},       {9.99999996, "10.00000"},
        {2.5e-9, "2.5e-09"},    {0.99999999, "1.000000"}, {1e8, "100000000"}};
    for (const auto& [dValue, pText] : cases)
        EXPECT_EQ(UVDATASTREX2(dValue, 7), pText);
}

TEST(NumberText, SignificantDigitsKeepTheirTrailingZeros)
{
    const std::pair<double, const char*> cases[] = {{0.89704, "0.8970"}, {0.44852, "0.4485"},  {-0.0, "0.000"},
                                                    {12.5, "12.50"},     {0.0012, "0.001200"}, {1, "1.000"},
                                                    {3e-5, "3.000e-05"}, {12345, "1.235e+04"}};
    for (const auto& [dValue, pText] : cases)
        EXPECT_EQ(UVSIGNIFICANTSTR(dValue, 4), pText) << dValue;
}

TEST(NumberText, AFigureBelowOneNeverReadsAsOne)
{
    EXPECT_EQ(sShortOfOne(0.99999998, UVDATASTREX(0.99999998, 6), 6), "0.999999");
    EXPECT_EQ(sShortOfOne(-0.99999998, UVSIGNIFICANTSTR(-0.99999998, 4), 4), "-0.9999");
    EXPECT_EQ(sShortOfOne(0.99999998, UVDATASTREX(0.99999998, 0), 0), "0.9");
    EXPECT_EQ(sShortOfOne(1, UVDATASTREX(1, 6), 6), "1.000000") << "a perfect figure stays one";
    EXPECT_EQ(sShortOfOne(1 - 4e-16, UVDATASTREX(1 - 4e-16, 6), 6), "1.000000") << "also after rounding errors";
    EXPECT_EQ(sShortOfOne(0.9996, UVDATASTREX(0.9996, 3), 3), "0.999");
    EXPECT_EQ(sShortOfOne(0.5, UVDATASTREX(0.5, 3), 3), "0.500");
    EXPECT_EQ(sShortOfOne(NAN, UVDATASTREX(NAN, 3), 3), "*****");
}

TEST(NumberText, WhatWasNotComputedIsNeverShownAsANumber)
{
    for (const double dValue : {kNotComputed, double(FLT_MAX), double(NAN), -double(INFINITY)})
    {
        EXPECT_EQ(UVDATASTREX(dValue, 3), "*****");
        EXPECT_EQ(UVDATASTREX2(dValue, 7), "*****");
        EXPECT_EQ(UVDATASTR(dValue), "*****");
        EXPECT_EQ(UVSIGNIFICANTSTR(dValue, 4), "*****");
    }
}

TEST(XModes, ConvertBothWays)
{
    EXPECT_DOUBLE_EQ(dCalcX(500, XMode::Wavenumber), 20000);
    EXPECT_NEAR(dCalcX(500, XMode::Energy), 2.479684, 1e-6);
    EXPECT_DOUBLE_EQ(dCalcX(dCalcX(656.1, XMode::Energy), XMode::Energy), 656.1);
    EXPECT_EQ(dCalcX(0, XMode::Wavenumber), 0);
}

#include "libs/processing/NucleicAcid.h"

#include <gtest/gtest.h>

TEST(NucleicAcid, WhatWouldDivideByZeroOrNeedsAGapIsNotComputed)
{
    const std::vector x{230.0, 260.0, 280.0}, y{kNoValue, 0.5, 0.0};
    const SDNARes1 results = DNACalc({x, y}, SDNAParam1{.m_bMolar = true});
    EXPECT_EQ(results.dConc, 25);
    for (const double dValue : {results.dRatio, results.dPurity, results.dMolar, results.dAbs230})
        EXPECT_EQ(dValue, kDNANotComputed);
}

TEST(NucleicAcid, TheConcentrationIsReadAt260WhateverTheRatioUses)
{
    const std::vector x{300.0, 200.0}, y{0.0, 1.0};
    const SDNARes1 results = DNACalc({x, y}, SDNAParam1{.m_dWL1 = 250, .m_dWL2 = 275, .m_baseCounts = {1, 0, 0, 2}});
    EXPECT_NEAR(results.dConc, 20, 1e-9);
    EXPECT_NEAR(results.dRatio, 2, 1e-9);
    EXPECT_NEAR(results.dMolar, 400 / (15.4 + 2 * 8.7), 1e-9);
}

#include "framework/Command.h"
#include "framework/Numbers.h"
#include "framework/ResourceString.h"
#include "support/Analyst.h"

#include <gtest/gtest.h>

#include <limits>

TEST(Format, FillsEveryKindOfPlaceholder)
{
    EXPECT_EQ(sFormat("File: %s is over %d characters.", "a.UDS", 255), "File: a.UDS is over 255 characters.");
    EXPECT_EQ(sFormat("%.1f nm, %02X, %5s|%-3d|, 100%%", 546.14, 10, "ab", 7), "546.1 nm, 0A,    ab|7  |, 100%");
    EXPECT_EQ(sFormat("over %.fnm.", 10.0), "over 10nm.");
    EXPECT_EQ(sFormat("%2 before %1, %1 again", "a", 2.5), "2.5 before a, a again");
    EXPECT_EQ(sFormat("% is not responding.", "Q-1"), "Q-1 is not responding.");
    EXPECT_EQ(sFormat("Insert sample %.", 3), "Insert sample 3.");
}

TEST(Format, LeavesPercentSignsThatAreText)
{
    EXPECT_EQ(sFormat("%T above 5 % in %s", "x"), "%T above 5 % in x");
    EXPECT_EQ(sFormat("%s and %s", "50%s", "%1"), "50%s and %1");
    EXPECT_EQ(sFormat("%s and %d", "one"), "one and %d");
}

TEST(Numbers, RoundHalvesAwayFromZeroWithTheBias)
{
    EXPECT_DOUBLE_EQ(dRoundDigits(1.005, 2), 1.01);
    EXPECT_EQ(dRoundDigits(0.49999995, 0), 1);
    EXPECT_EQ(dRoundDigits(0.4999995, 0), 0);
    EXPECT_EQ(dRoundDigits(-2.5, 0), -3);
    EXPECT_DOUBLE_EQ(dRoundDigits(1e300, 2), 1e300);
    EXPECT_DOUBLE_EQ(dRoundDecimals(123456.78945, 3), 123456.789);
    EXPECT_DOUBLE_EQ(dTruncateDecimals(-1.239, 2), -1.23);
    EXPECT_EQ(sFixed(-0.0004, 3), "0.000");
    EXPECT_EQ(sFixed(2.675, 2), "2.68");
}

TEST(Numbers, InvalidValuesPassThrough)
{
    using Limits = std::numeric_limits<double>;
    for (const double x : {Limits::infinity(), Limits::max(), Limits::min(), Limits::denorm_min()})
    {
        EXPECT_FALSE(bIsValidDouble(x));
        EXPECT_EQ(dRoundDigits(x, 2), x);
    }
    EXPECT_TRUE(bIsValidDouble(-0.0));
    EXPECT_TRUE(std::isnan(dRoundDecimals(Limits::quiet_NaN(), 2)));
    for (const char* pText : {"", "1,5", "nan", "inf", "1x"})
        EXPECT_FALSE(ParseNumber(QString(pText))) << pText;
}

TEST(Numbers, TimeText)
{
    EXPECT_EQ(sDateTimeText(QDateTime({2023, 7, 4}, {9, 5, 3})), "09:05:03, 07/04/2023");
}

TEST(Commands, ShowNoNoteOnTheirWords)
{
    // A bracket in a command's words was a note on them, such as a word's number, never text to show.
    for (const SCommandInfo& command : AllCommands())
        for (const char* pText : {command.pText, command.pPrompt, command.pToolTip})
            EXPECT_FALSE(QString(pText).contains(QRegularExpression(R"(\[\w+\])"))) << pText;
}

#include "libs/graph/WordWrap.h"

#include "support/Analyst.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(WordWrap, AWordKeepsTheMarkThatEndsIt)
{
    QString sText = "alpha, beta(b)x-y.z";
    QStringList words;
    while (!sText.isEmpty())
        words << sCutFirstWord(sText);
    EXPECT_THAT(words, ElementsAre("alpha,", " ", "beta(", "b)", "x-y.z"));
    EXPECT_EQ(sCutFirstWord(sText), "");
}

TEST(WordWrap, FillsLinesWithWordsAndCutsOnlyWhatFitsNone)
{
    const auto wrap = [](const QString& sText) {
        return WrapText(sText, [](const QString& s) { return s.size() <= 6; });
    };
    EXPECT_THAT(wrap(""), ElementsAre(""));
    EXPECT_THAT(wrap("ab/cd efg\r\nh"), ElementsAre("ab/cd ", "efg", "h"));
    EXPECT_THAT(wrap("a bcdefghij k"), ElementsAre("a ", "bcdefg", "hij k"));
    EXPECT_THAT(wrap("abcde😀fg"), ElementsAre("abcde", "😀fg"));
}

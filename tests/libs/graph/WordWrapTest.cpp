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

// A name of a million characters without a blank once took minutes to print: each line measured the rest of the word.
TEST(WordWrap, AWordLongerThanManyLinesIsCutAtTheCostOfItsLength)
{
    const QString sWord = QString(100'000, 'x') + "😀";
    qsizetype iMeasured = 0;
    const QStringList lines = WrapText("a " + sWord + " b", [&](const QString& s) {
        iMeasured += s.size();
        return s.size() <= 60;
    });
    ASSERT_EQ(lines.size(), 1 + 100'000 / 60 + 1);
    EXPECT_EQ(lines.front(), "a ");
    EXPECT_EQ(lines.back(), QString(100'000 % 60, 'x') + "😀 b");
    EXPECT_TRUE(
        std::all_of(lines.begin() + 1, lines.end() - 1, [](const QString& s) { return s == QString(60, 'x'); }));
    EXPECT_LT(iMeasured, 10 * sWord.size());
}

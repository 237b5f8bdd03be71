#include "framework/TextFit.h"

#include <QFont>
#include <QSet>
#include <QTextBoundaryFinder>

#include <gtest/gtest.h>

namespace
{

TEST(TextFit, ALongTextIsElidedToItsPlaceFromEitherSideOrTheMiddle)
{
    const QFontMetricsF metrics(QFont("Liberation Sans", 10));
    const QString sLong = 'A' + QString(1'000'000, 'x') + 'Z';
    const QChar ellipsis(0x2026);
    const struct
    {
        Qt::TextElideMode mode;
        bool bKeepsStart;
        bool bKeepsEnd;
    } cases[] = {{Qt::ElideRight, true, false}, {Qt::ElideLeft, false, true}, {Qt::ElideMiddle, true, true}};
    for (const auto& expected : cases)
    {
        SCOPED_TRACE(int(expected.mode));
        // Measured whole, a text this long overflows the layout's fixed-point width and seems to fit.
        const QString sShown = sElided(metrics, sLong, expected.mode, 300);
        EXPECT_TRUE(sShown.contains(ellipsis));
        EXPECT_LE(metrics.horizontalAdvance(sShown), 300);
        EXPECT_GT(metrics.horizontalAdvance(sShown), 250);
        EXPECT_EQ(sShown.startsWith('A'), expected.bKeepsStart);
        EXPECT_EQ(sShown.endsWith('Z'), expected.bKeepsEnd);
        EXPECT_EQ(sElided(metrics, "A few words", expected.mode, 300), "A few words");
    }
    EXPECT_GT(dAdvanceUpTo(metrics, sLong, 300), 300);
    EXPECT_EQ(dAdvanceUpTo(metrics, "Ax", 300), metrics.horizontalAdvance("Ax"));

    EXPECT_EQ(sShortened(sLong, 5), QString("Ax") + ellipsis + "xZ");
    EXPECT_EQ(sShortened(sLong).size(), 255);
    EXPECT_EQ(sShortened("short", 5), "short");
}

/// The grapheme clusters of a text, as Qt finds them.
QStringList Letters(const QString& sText)
{
    QStringList letters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, sText);
    for (qsizetype iStart = 0, iEnd = finder.toNextBoundary(); iEnd > 0; iStart = iEnd, iEnd = finder.toNextBoundary())
        letters << sText.sliced(iStart, iEnd - iStart);
    return letters;
}

TEST(TextFit, ATextIsCutBetweenWholeLettersAndShowsNoBoxes)
{
    const QFontMetricsF metrics(QFont("Liberation Sans", 10));
    const QChar ellipsis(0x2026);
    const QString sMark(QChar(0x301));
    const QString sLetter = 'a' + sMark.repeated(20);
    const QString sEmoji = QString::fromUcs4(U"\U0001F9EA");
    const struct
    {
        QString sText;
        QSet<QString> letters; ///< All that the text may show, besides the ellipsis.
        qsizetype nShortened;  ///< Letters of the text shortened to 9.
    } cases[] = {
        // A pile of marks that no script needs is cut to a letter with 31 of them: a single letter, and an ellipsis.
        {'e' + sMark.repeated(500'000), {'e' + sMark.repeated(31)}, 2},
        {sLetter.repeated(50'000), {sLetter}, 9},
        {(QChar(0x4E00) + sEmoji).repeated(500'000), {QString(QChar(0x4E00)), sEmoji}, 9},
        // Control characters are blanks; a tab stays.
        {QString::fromLatin1("a\0b\x1b\t", 5).repeated(100'000), {"a", "b", " ", "\t"}, 9},
        // Marks, embeddings, overrides and isolates that turn the direction are left out; each counted as a letter.
        {(QString(QChar(0x202E)) + 'a' + QChar(0x2067) + QChar(0x200F) + 'b' + QChar(0x202C)).repeated(100'000),
         {"a", "b"},
         3},
    };
    for (const auto& [sText, letters, nShortened] : cases)
    {
        SCOPED_TRACE(sText.left(4).toStdString());
        for (const Qt::TextElideMode mode : {Qt::ElideRight, Qt::ElideLeft, Qt::ElideMiddle})
        {
            const QString sShown = sElided(metrics, sText, mode, 300);
            EXPECT_LE(metrics.horizontalAdvance(sShown), 300);
            EXPECT_EQ(sShown.count(ellipsis), 1);
            for (const QString& sLetter : Letters(sShown))
                EXPECT_TRUE(sLetter == ellipsis || letters.contains(sLetter)) << int(mode) << ' ' << sLetter.size();
        }
        const QStringList shortened = Letters(sShortened(sText, 9));
        EXPECT_EQ(shortened.size(), nShortened);
        EXPECT_EQ(shortened.count(ellipsis), 1);
        EXPECT_GT(dAdvanceUpTo(metrics, sText, 300), 300);
    }
    EXPECT_EQ(sShortened("e" + sMark.repeated(3) + "\nx\x7f"), "e" + sMark.repeated(3) + "\nx ");
}

} // namespace

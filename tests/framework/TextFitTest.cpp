#include "framework/TextFit.h"

#include <QFont>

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

} // namespace

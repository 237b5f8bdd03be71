#include "libs/utility/MsgBox.h"

#include "support/Analyst.h"

#include <QLocale>

TEST(MsgBox, FillsPlaceholdersAndKeepsThoseWithoutAnArgument)
{
    CMsgBox box(MessageIcon::Warning);
    box << 2000000000 << "%1" << 0.12345678;
    EXPECT_EQ(box.pFormatText("%2 %1%1 %3 %4 %0 %12 %", true), "%1 20000000002000000000 0.123457 %4 %0 %12 %");
    EXPECT_EQ(box.pFormatText("%3"), "0.123457");
    EXPECT_EQ(box.pFormatText("%3"), "%3");
}

TEST(MsgBox, TheLocalePointTouchesOnlyNumbersOfThePattern)
{
    const QLocale before;
    QLocale::setDefault(QLocale::German);
    EXPECT_EQ((CMsgBox(MessageIcon::Warning) << 2.5).pFormatText("0.5 to .7 in a.b: %1"), "0,5 to ,7 in a.b: 2.5");
    QLocale::setDefault(before);
}

TEST(MsgBox, ShowsThroughTheCurrentRoutineAndCounts)
{
    CMsgBox::iSetCount(1, 0);
    CMsgBox::SMessage shown{};
    CMsgBox::vSetShowRoutine([&](const CMsgBox::SMessage& message) {
        shown = message;
        return Answer::No;
    });
    CMsgBox box(MessageIcon::Question, Buttons::YesNo);
    EXPECT_EQ((box << "D2").iShowMessage({1, "Lamp"}, {2, "Light %1?"}, 1), Answer::No);
    EXPECT_EQ(shown.sCaption + '/' + shown.sText, "Lamp/Light D2?");
    EXPECT_EQ(shown.iHelpID, 2);

    CMsgBox::vSetShowRoutine({});
    CAnalyst().Do([&] { EXPECT_EQ(box.iShow("Go on?", 0, 1), Answer::Yes); }, ExpectMessage("Go on?", "Yes"));
    EXPECT_EQ(CMsgBox::iGetCount(1), 2);
}

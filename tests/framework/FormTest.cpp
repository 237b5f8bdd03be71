#include "framework/Dialog.h"
#include "framework/PropertySheet.h"
#include "support/Analyst.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace
{
struct SSmoothDialog : CDialog
{
    SSmoothDialog() : CDialog("Smooth")
    {
        Form().Choice("&Function:", iFunction, {"Mean", "Gaussian"});
        Form().Ranged("&Points:", iPoints, 5, 101).VisibleIf([this] { return iFunction == 0; }).OnChange([this] {
            iPointsSeen = iPoints;
        });
        Form().Ranged("&Times:", iTimes, 1, [this] { return iFunction == 0 ? 100 : 20; });
        CForm& columns = Form().Columns();
        CForm& range = columns.Group("Range");
        range.Ranged("&Start:", dStart, 190.0, 900.0, 1).Unit("nm");
        range.Ranged("&End:", dEnd, 190.0, 900.0, 1).Unit("nm").Check([this] {
            return dEnd < dStart ? "" : "End below start";
        });
        CForm& output = columns.Group("Output");
        output.Radios({}, iOutput, {"Screen", "Printer"});
        output.Check("Keep", bKeep).EnabledIf([this] { return iOutput == 1; });
        output.Ranged("&Copies:", iCopies, 1, 99).EnabledIf([this] { return iOutput == 1; });
        output.MultiLine("&Note:", sNote, 8).EnabledIf([this] { return iOutput == 1; });
        Form().Text("&Name:", sName, 4);
    }
    int iFunction = 0;
    int iPoints = 7;
    int iPointsSeen = 7;
    int iCopies = 1;
    int iTimes = 1;
    int iOutput = 0;
    double dStart = 600.04;
    double dEnd = 400;
    bool bKeep = false;
    QString sName;
    QString sNote = "Draft";
};

SStep HasFocus(const QString& sLabel)
{
    return Inspect([=](QWidget& dialog) { EXPECT_EQ(dialog.focusWidget(), pFindControl(dialog, sLabel)); });
}

struct SPage : CPropertyPage
{
    SPage(const QString& sTitle, QStringList& applied) : CPropertyPage(sTitle), applied(applied)
    {
        Form().Ranged("Value:", iValue, 0, 9);
    }
    bool OnApply() override
    {
        applied << windowTitle() + QString::number(iValue);
        return true;
    }
    int iValue = 0;
    QStringList& applied;
};
} // namespace

TEST(Form, ChecksInOrderAndStaysOnTheFirstBadField)
{
    CAnalyst analyst;
    SSmoothDialog dialog;
    analyst.Do([&] { EXPECT_TRUE(dialog.DoModal()); }, Inspect([](QWidget& window) { Picture(window, "form"); }),
               Fill("End", "700"), Fill("Points", "7.5"), Press("OK"), ExpectMessage("an integer between 5 and 101"),
               HasFocus("Points"), Fill("Points", "9"), Press("OK"), ExpectMessage("End below start"), HasFocus("End"),
               Fill("End", "1e9"), Press("OK"), ExpectMessage("a number between 190.0 and 900.0"),
               Fill("End", "300.26"), Fill("Name", "abcdef"), Press("Printer"), Tick("Keep"), Press("OK"));
    EXPECT_EQ(dialog.iPoints, 9);
    EXPECT_EQ(dialog.dEnd, 300.3);
    EXPECT_EQ(dialog.dStart, 600.04);
    EXPECT_EQ(dialog.sName, "abcd");
    EXPECT_TRUE(dialog.bKeep);
}

TEST(Form, ADialogOpensOnItsFirstFieldAndTabsToItsButtonsLast)
{
    CAnalyst analyst;
    SSmoothDialog dialog;
    const SStep pressTab = Inspect([](QWidget& window) { QTest::keyClick(window.focusWidget(), Qt::Key_Tab); });
    analyst.Do([&] { dialog.DoModal(); }, HasFocus("Function"),
               Inspect([](QWidget& window) { pFindControl(window, "Name")->setFocus(); }), pressTab, HasFocus("OK"),
               pressTab, HasFocus("Cancel"), pressTab, HasFocus("Function"), Press("Cancel"));
}

TEST(Form, RulesAndLimitsFollowOtherFields)
{
    CAnalyst analyst;
    SSmoothDialog dialog;
    analyst.Do([&] { EXPECT_TRUE(dialog.DoModal()); }, Fill("Points", "bad"), Fill("Times", "50"),
               Fill("Function", "Gaussian"), Inspect([](QWidget& window) {
                   EXPECT_FALSE(pFindControl(window, "Points"));
                   EXPECT_EQ(pFindControl(window, "Times")->toolTip(), "Range: 1 - 20");
               }),
               Press("OK"), ExpectMessage("between 1 and 20"), Fill("Times", "20"), Press("OK"));
    EXPECT_EQ(dialog.iPoints, 7);
}

TEST(Form, AFieldPutOutOfReachWhileItsTextIsRefusedGoesBackToItsValue)
{
    // Each number typed passes through an accepted prefix: "10" on the way to "102", "9" on the way to "999".
    struct SCase
    {
        const char* pName;
        std::vector<SStep> steps;
        int iPoints;
        int iCopies;
        QString sNote = "Draft";
    };
    const std::vector<SCase> cases{
        {"hidden", {Type("Points", "102"), Fill("Function", "Gaussian")}, 7, 1},
        {"hidden after an accepted value",
         {Type("Points", "50"), Leave("Points"), Type("Points", "102"), Fill("Function", "Gaussian")},
         50,
         1},
        {"disabled", {Press("Printer"), Type("Copies", "999"), Press("Screen")}, 7, 1},
        {"accepted whole", {Type("Points", "10"), Fill("Function", "Gaussian")}, 10, 1},
        // A text that a check refuses goes back to the one that the field was given.
        {"a text disabled", {Press("Printer"), Fill("Note", "Far too long"), Press("Screen")}, 7, 1},
        {"a text that fits", {Press("Printer"), Fill("Note", "Final"), Press("Screen")}, 7, 1, "Final"},
    };
    for (const SCase& test : cases)
    {
        SCOPED_TRACE(test.pName);
        CAnalyst analyst;
        SSmoothDialog dialog;
        for (const SStep& step : test.steps)
            analyst.Expect(step);
        analyst.Do([&] { EXPECT_TRUE(dialog.DoModal()); }, Inspect([&](QWidget& window) {
                       EXPECT_EQ(dialog.iPointsSeen, dialog.iPoints);
                       if (QWidget* pCopies = pFindControl(window, "Copies"); pCopies && !pCopies->isEnabled())
                       {
                           EXPECT_EQ(dynamic_cast<CNumberEdit*>(pCopies)->text(), QString::number(dialog.iCopies));
                       }
                       EXPECT_EQ(dynamic_cast<QPlainTextEdit*>(pFindControl(window, "Note"))->toPlainText(),
                                 dialog.sNote);
                   }),
                   Press("OK"));
        EXPECT_EQ(dialog.iPoints, test.iPoints);
        EXPECT_EQ(dialog.iCopies, test.iCopies);
        EXPECT_EQ(dialog.sNote, test.sNote);
    }
}

TEST(PropertySheet, APageRefusesToBeLeftAndOnlyShownPagesAreApplied)
{
    CAnalyst analyst;
    QStringList applied;
    CPropertySheet sheet("Sheet");
    for (const char* pTitle : {"A", "B", "C"})
        sheet.AddPage<SPage>(pTitle, applied);
    analyst.Do([&] { EXPECT_TRUE(sheet.DoModal()); }, Fill("Value", "10"), Tab("C"), ExpectMessage("between 0 and 9"),
               Fill("Value", "1"), Tab("C"), Fill("Value", "3"), Press("OK"));
    EXPECT_EQ(applied, (QStringList{"A1", "C3"}));
}

TEST(PropertySheet, ApplyAndHelpFollowCancelAndOtherButtonsStandLeft)
{
    const auto order = [](const QStringList& expected) {
        return Inspect([=](QWidget& dialog) {
            std::vector<QPushButton*> buttons;
            for (QPushButton* pButton : dialog.findChildren<QPushButton*>())
                if (pButton->isVisible())
                    buttons.push_back(pButton);
            std::ranges::sort(buttons, {}, [](const QPushButton* pButton) { return pButton->x(); });
            QStringList shown;
            for (const QPushButton* pButton : buttons)
                shown << pButton->text().remove('&');
            EXPECT_EQ(shown, expected);
        });
    };
    CAnalyst analyst;
    QStringList applied;
    CPropertySheet sheet("Sheet");
    sheet.AddPage<SPage>("A", applied);
    sheet.vOfferApply();
    analyst.Do([&] { sheet.DoModal(); }, order({"OK", "Cancel", "Apply"}), Press("Cancel"));

    struct SButtons : CDialog
    {
        SButtons() : CDialog("Buttons")
        {
            pAddButton(
                "&Apply", [] {}, true);
            pAddButton("&Select", [] {});
            vAddHelpButton();
        }
    } dialog;
    analyst.Do([&] { dialog.DoModal(); }, order({"Select", "OK", "Cancel", "Apply", "Help"}), Press("Cancel"));
}

TEST(Form, ADialogThatTheScreenCannotHoldScrollsItsFieldsAndKeepsItsButtonsInReach)
{
    CAnalyst analyst;
    CDialog dialog("Many");
    std::vector<int> values(80, 1);
    for (int i = 0; i < int(values.size()); ++i)
        dialog.Form().Ranged(QString("Value &%1:").arg(i), values[i], 0, 9);
    const SStep buttonsOnScreen = Inspect([](QWidget& window) {
        EXPECT_LE(window.height(), window.screen()->availableGeometry().height());
        QWidget* pOk = pFindControl(window, "OK");
        ASSERT_TRUE(pOk);
        EXPECT_LE(pOk->mapTo(&window, QPoint(0, pOk->height())).y(), window.height());
    });
    // A field that is refused comes into sight.
    const SStep firstInSight = Inspect([](QWidget& window) {
        const auto* pFields = window.findChild<QScrollArea*>();
        const QWidget* pFirst = pFindControl(window, "Value 0");
        EXPECT_EQ(window.focusWidget(), pFirst);
        EXPECT_TRUE(
            pFields->viewport()->rect().contains(QRect(pFirst->mapTo(pFields->viewport(), QPoint()), pFirst->size())));
    });
    analyst.Do([&] { EXPECT_TRUE(dialog.DoModal()); }, buttonsOnScreen, Fill("Value 0", "12"), Fill("Value 79", "5"),
               Inspect([](QWidget& window) {
                   auto* pFields = window.findChild<QScrollArea*>();
                   pFields->ensureWidgetVisible(pFindControl(window, "Value 79"));
               }),
               Press("OK"), ExpectMessage("between 0 and 9"), firstInSight, Fill("Value 0", "2"), Press("OK"));
    EXPECT_EQ(values.back(), 5);
}

TEST(Form, ADialogThatGrowsWithItsContentsKeepsItsCentreOnTheScreen)
{
    struct SGrowing : CDialog
    {
        SGrowing() : CDialog("Growing")
        {
            Form().Note([this] { return sText; });
        }
        void vGrow(int iLength)
        {
            vKeepCentreWhile([this, iLength] {
                sText = QString(iLength, 'W');
                Form().vRefresh();
            });
        }
        QString sText = "w";
    } dialog;
    CAnalyst analyst;
    analyst.Do([&] { dialog.DoModal(); }, Inspect([&](QWidget&) {
                   const QRect before = dialog.frameGeometry();
                   dialog.vGrow(20);
                   EXPECT_GT(dialog.width(), before.width());
                   EXPECT_LE((dialog.frameGeometry().center() - before.center()).manhattanLength(), 1);
                   // Grown beyond the screen's room, it stands at its edge.
                   dialog.vGrow(80);
                   EXPECT_EQ(dialog.frameGeometry().left(), dialog.screen()->availableGeometry().left());
               }),
               Press("OK"));
}

TEST(Form, ADialogIsAsHighAsTheFieldsThatItShows)
{
    int iNumber = 1;
    bool bTicked = false;
    const struct
    {
        const char* pszCase;
        std::function<void(CForm&)> fill;
    } cases[] = {
        {"one field", [&](CForm& form) { form.Ranged("&Number", iNumber, 1, 30000); }},
        {"a field hidden from the start",
         [&](CForm& form) {
             form.Check("&Ticked", bTicked);
             form.Ranged("&Number", iNumber, 1, 9).VisibleIf([&] { return bTicked; });
         }},
        {"a note that wraps", [](CForm& form) { form.Note(QString(40, 'w').replace(3, 1, ' ').repeated(8)); }},
    };
    CAnalyst analyst;
    for (const auto& shape : cases)
    {
        SCOPED_TRACE(shape.pszCase);
        CDialog dialog("Interrupt");
        shape.fill(dialog.Form());
        const SStep buttonsFollowTheFields = Inspect([](QWidget& window) {
            int iLowest = 0;
            for (const QWidget* pShown : window.findChild<CForm*>()->findChildren<QWidget*>())
                if (pShown->isVisible())
                    iLowest = std::max(iLowest, pShown->mapTo(&window, QPoint(0, pShown->height())).y());
            const QWidget* pOk = pFindControl(window, "OK");
            EXPECT_LE(pOk->mapTo(&window, QPoint()).y() - iLowest, window.layout()->spacing());
            EXPECT_EQ(pOk->mapTo(&window, QPoint(0, pOk->height())).y() + window.layout()->contentsMargins().bottom(),
                      window.height());
        });
        analyst.Do([&] { dialog.DoModal(); }, buttonsFollowTheFields, Press("OK"));
    }
}

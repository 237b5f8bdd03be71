#include "instrument/Prompts.h"

#include "framework/Profile.h"
#include "framework/UiGate.h"
#include "framework/Worker.h"
#include "instrument/Dialogs.h"

namespace
{
struct Prompts : testing::Test
{
    CAnalyst analyst;
    const SNextItem everything{.sTitle = "Q-2600 Spectrophotometer on USB",
                               .sName = "Tea",
                               .iNumber = 2,
                               .iReplicate = 1,
                               .bShowRepeat = true,
                               .bShowAutoZero = true,
                               .bShowCell = true,
                               .iCurrentCell = 2,
                               .bShowConfirm = true,
                               .bShowInsert = true,
                               .bShowBlank = true};
};

SStep PressKey(bool bIsTaken)
{
    return Inspect([=](QWidget& prompt) { EXPECT_EQ(dynamic_cast<CPromptDlg&>(prompt).bAnswerByKey(), bIsTaken); });
}
} // namespace

TEST_F(Prompts, TheMessageNamesWhatComesNext)
{
    const auto vExpect = [this](CDialog&& prompt, const QString& sText) {
        bRun(analyst, prompt, ExpectText(sText), Photo("prompt-" + sText.left(12)), PressKey(true));
    };
    vExpect(CNextStandardDlg({}), "The next standard for analysis is standard 1.\n\nWould you like to:");
    vExpect(CNextSampleDlgNoSampTbl("Q", "Milk", -3, false), "is Interrupt Sample 3: \"Milk\".");
    vExpect(CNextSampleDlgNoSampTbl("Q", {}, 0, true), "is Blank (Remeasure).");
    vExpect(CNextSampleDlg(everything), "The next sample for analysis is sample 3: \"Tea\", replicate 2.");
    vExpect(CLastStandardDlg("Q", {}, 2, false), "The last standard 3 was skipped.");
    vExpect(CWaitSampleDlg("Q", "50%s <b>", 0), "Please insert sample 1: \"50%s <b>\".");
    vExpect(CWaitStandardDlg("Q", {}, 4), "Please insert standard 5.");
    // A name from a sample table is cut, and turns nothing around.
    vExpect(CWaitSampleDlg("Q", QChar(0x202E) + QString("Tea") + QString(QChar(0x301)).repeated(400'000), 0),
            "Please insert sample 1: \"Tea" + QString(QChar(0x301)));
}

TEST_F(Prompts, EachAnswerHasItsCode)
{
    const auto vExpect = [this](int iCode, auto... steps) {
        CNextSampleDlg prompt(everything);
        bRun(analyst, prompt, steps...);
        EXPECT_EQ(static_cast<int>(prompt.Answer()), iCode);
        return prompt.m_iCell;
    };
    vExpect(0, Press("Cell"), Escape(), Press("Yes"));
    vExpect(1, Press("Skip this sample?"), ExpectText("Continue Press button"), Press("Yes"));
    vExpect(2, Press("Repeat the last measurement?"), Press("Yes"));
    vExpect(3, Press("Insert a new sample into the sequence?"), Press("Yes"));
    vExpect(4, Press("No"));
    vExpect(5, PressKey(true));
    vExpect(6, Press("Measure the blank sample?"), Press("Yes"));
    vExpect(7, Press("Skip this sample?"), Press("Auto Zero"));
    EXPECT_EQ(vExpect(8, Press("Cell"), Fill("6 Cell", "Cell 5"), Press("OK")), 5);
}

TEST_F(Prompts, OnlyWhatTheSeriesAllowsIsOffered)
{
    CNextSampleDlg prompt({.bShowConfirm = true,
                           .bShowBlank = true,
                           .bEnableBlank = false,
                           .iMeasMode = MeasMode::XYPhotometry,
                           .nXYCoordCount = 1});
    bRun(analyst, prompt,
         ExpectAvailable({"Continue analysis with this sample?"},
                         {"Skip this sample?", "Repeat the last measurement?", "Measure the blank sample?", "Auto Zero",
                          "Cell", "Confirmation dialog of setting a sample"}),
         Press("Yes"));
    EXPECT_TRUE(prompt.m_bConfirm);
}

TEST_F(Prompts, TheKeyAnswersAWorkersPromptUnlessTheSipperIsLocked)
{
    CUiGate gate;
    PromptChoice answer = PromptChoice::Cancelled;
    analyst.Expect(Press("Skip this sample?"), PressKey(false), Press("Continue analysis with this sample?"),
                   PressKey(true));
    CWorker series;
    series.bStart([&](std::stop_token) {
        gate.bPrompt([] { return std::make_unique<CNextSampleDlg>(SNextItem{.bSipperLock = true}); },
                     [&](CNextSampleDlg& prompt, bool) { answer = prompt.Answer(); });
    });
    series.vJoin();
    EXPECT_EQ(answer, PromptChoice::Key);
}

TEST_F(Prompts, TheConfirmationSwitchIsKeptForEachMode)
{
    const auto Sample = [](MeasMode iMode) { return CNextSampleDlg({.bShowConfirm = true, .iMeasMode = iMode}); };
    const SStep untick = Tick("Confirmation dialog of setting a sample", false);
    for (const auto& [iMode, pButton] : {std::pair(MeasMode::TimeScan, "Yes"), std::pair(MeasMode::Photometry, "No")})
    {
        CNextSampleDlg prompt = Sample(iMode);
        bRun(analyst, prompt, untick, Press(pButton));
    }
    EXPECT_FALSE(Sample(MeasMode::TimeScan).m_bConfirm);
    EXPECT_TRUE(Sample(MeasMode::Photometry).m_bConfirm);
    EXPECT_TRUE(Sample(MeasMode::WavelengthScan).m_bConfirm);

    CNextStandardDlg standard({.bShowConfirm = true});
    bRun(analyst, standard, untick, Press("Yes"));
    EXPECT_EQ(CProfile("Default").iGet("Sample Confirmation Dialog For Quant Scan", 1), 0);
}

TEST_F(Prompts, TheLastStandardCannotBeCancelled)
{
    CLastStandardDlg prompt("Q", "High", 4, true);
    EXPECT_TRUE(bRun(analyst, prompt, Escape(), Press("Repeat the last measurement"), Press("OK")));
    EXPECT_EQ(prompt.Answer(), PromptChoice::Repeat);
}

TEST_F(Prompts, ConsecutivePromptsKeepTheirDefaultButtonInPlace)
{
    std::vector<QPoint> places;
    const auto note = [&](const QString& sButton) {
        return Inspect([&places, sButton](QWidget& prompt) {
            places.push_back(pFindControl(prompt, sButton)->mapToGlobal(QPoint()));
        });
    };
    CNextSampleDlg first({.sName = "A"});
    bRun(analyst, first, note("Yes"), Press("Yes"));
    SNextItem longer = everything;
    longer.sName = QString("A sample with a much longer name than the first had");
    CNextSampleDlg second(longer);
    bRun(analyst, second, note("Yes"), Press("Yes"));
    CNextStandardDlg third({.sName = "B"});
    bRun(analyst, third, note("Yes"), Press("No"));
    CLastStandardDlg fourth("Q", "High", 4, true);
    bRun(analyst, fourth, note("OK"), Press("OK"));

    ASSERT_EQ(places.size(), 4);
    EXPECT_NE(second.size(), first.size());
    for (const QPoint& place : places)
        EXPECT_EQ(place, places.front());
}

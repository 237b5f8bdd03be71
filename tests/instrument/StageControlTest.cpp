#include "instrument/OnTheBench.h"

#include "instrument/StageControlDlg.h"
#include "libs/device/XYStageInstrument.h"

namespace
{
struct StageControl : OnTheBench
{
    void InTheDialog(auto... steps)
    {
        CStageControlDlg dialog(Stage(), 0, [this](const CStageMoveCmd& command) {
            outcome = Stage().Await([&](CEvent& done) { return command.iRequest(Stage(), done); });
        });
        pDialog = &dialog;
        bRun(analyst, dialog, steps...);
    }

    static CXYStageInstrument& Stage() { return *theApp().m_pXYStage; }

    /// The sample position has the third and the fourth.
    static SStep Type(int iEdit, const QString& sText)
    {
        return Inspect([=](QWidget& dialog) { dialog.findChildren<CNumberEdit*>().at(iEdit)->vSetText(sText); });
    }

    CDialog* pDialog = nullptr;
    SOutcome outcome;
    const SStep atRest = Until([this] { return pFindControl(*pDialog, "Close")->isEnabled(); });
};
} // namespace

TEST_F(StageControl, AStageIsInitialisedBeforeItMovesAndStaysWithinTheHolder)
{
    vStartWith({.bXYStage = true, .bInitialized = false});
    InTheDialog(ExpectAvailable({"Initialize", "Set"}, {"Start moving", "STOP", "Move to origin"}), Press("Initialize"),
                atRest, Photo("stage-control"), Type(0, "5"), Press("Start moving"),
                ExpectMessage("between 10.0 and 290.0"), Type(0, "20"), Type(1, "30.54"), Type(2, "bad"),
                Press("Start moving"), atRest, Inspect([](QWidget& dialog) {
                    // What is typed is shown as the stage takes it.
                    const auto edits = dialog.findChildren<CNumberEdit*>();
                    EXPECT_EQ(edits.at(0)->text(), "20.0");
                    EXPECT_EQ(edits.at(1)->text(), "30.5");
                }),
                Press("Close"));
    EXPECT_EQ(Stage().Status().Position(), CDoublePt(20, 30.5));
}

TEST_F(StageControl, StopEndsAMoveAndTheDialogCannotBeClosedBefore)
{
    vStartWith({.bXYStage = true});
    CClock::vSetRate(0);
    InTheDialog(Type(0, "290"), Type(1, "290"), Press("Start moving"), Escape(),
                ExpectAvailable({"STOP"}, {"Close", "Set", "Initialize", "Sample Holder"}), Press("STOP"), atRest,
                ExpectAvailable({"Start moving"}, {"STOP"}), Escape());
    EXPECT_TRUE(outcome.bStopped());
    EXPECT_LT(Stage().Status().Position().x, 290);
}

TEST_F(StageControl, EachHolderHasItsOwnSamplePosition)
{
    vStartWith({.bXYStage = true});
    const CDoublePt first = CXYStageParam::GetSamplefolder(0).samplePosition;
    InTheDialog(Fill("Sample Holder", "50 x 50 mm"), Type(2, "301"), Press("Set"), ExpectMessage("between"),
                Type(2, "12"), Type(3, "34"), Press("Set"), Press("Move to the sample position"), atRest,
                Press("Close"));
    EXPECT_EQ(Stage().Status().Position(), CDoublePt(12, 34));
    EXPECT_EQ(CXYStageParam::GetSamplefolder(0).samplePosition, first);
}

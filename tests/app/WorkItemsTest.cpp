#include "app/Shell.h"

#include "framework/MessageBox.h"
#include "framework/Worker.h"

namespace
{
using WorkItems = Shell;

std::shared_ptr<CEvent> pHandIn(const QString& sPath)
{
    auto pRun = std::make_unique<COpenDocParams>(sPath, 0);
    auto pDone = pRun->m_pDoneEvent = std::make_shared<CEvent>();
    theApp().vSetOpenRunFile(3, std::move(pRun));
    return pDone;
}
} // namespace

// A question asked while a run opens holds the next run back until it is answered. What the opening only tells holds
// up nothing: it comes once the runs are open, one box after the other.
TEST_F(WorkItems, RunsOpenOneAfterTheOtherEvenUnderADialog)
{
    for (const bool bAsks : {true, false})
    {
        SCOPED_TRACE(bAsks ? "asked" : "told");
        QStringList steps;
        theApp().m_hooks.openRun = [&](int iOptions, COpenDocParams& run) {
            EXPECT_EQ(iOptions, 3);
            EXPECT_TRUE(theApp().bHasPendingRun());
            steps << "begin " + run.m_sPath;
            if (bAsks)
                Ask(run.m_sPath + '?');
            else
                vInform(run.m_sPath);
            steps << "end " + run.m_sPath;
        };
        CWorker worker;
        // A question holds its run's hand-over; what is only told comes after the run's hand-over, in order, and
        // holds nothing.
        if (bAsks)
            analyst.Expect(ExpectMessage("first?", "Yes"), ExpectMessage("second?", "Yes"));
        else
            analyst.Expect(ExpectMessage("first"), ExpectMessage("second"));
        worker.bStart([](std::stop_token) {
            pHandIn("first");
            pHandIn("second")->bWait();
        });
        worker.vJoin();

        EXPECT_THAT(steps, ElementsAre("begin first", "end first", "begin second", "end second"));
        EXPECT_FALSE(theApp().bHasPendingRun());
        analyst.vFinishSteps();
        EXPECT_FALSE(bIsTelling());
    }
}

TEST_F(WorkItems, TheEndOfTheProgramLosesNoRunAndReleasesEveryPoster)
{
    QStringList keptWhileClosing;
    theApp().m_hooks.openRun = [&](int, COpenDocParams& run) {
        if (MainFrame().bIsClosing())
            keptWhileClosing << run.m_sPath;
    };
    const auto pRunDone = pHandIn("late");
    const auto pCheckDone = std::make_shared<CEvent>();
    theApp().vQueueGLPCheck({&ViewOf(OpenTestMonitor()), pCheckDone});
    theApp().ExitInstance();

    EXPECT_THAT(keptWhileClosing, ElementsAre("late"));
    EXPECT_TRUE(pRunDone->bWait(CClock::Duration(0)));
    EXPECT_TRUE(pCheckDone->bWait(CClock::Duration(0)));
}

TEST_F(WorkItems, TheGraphIsResetBeforeThePosterGoesOn)
{
    CTestMonitorView& view = ViewOf(OpenTestMonitor());
    int iResetsSeen = 0;
    CWorker worker;
    worker.bStart([&](std::stop_token) {
        const auto pDone = std::make_shared<CEvent>();
        theApp().vQueueMonitorUpdate({&view});
        theApp().vQueueGLPCheck({&view, pDone});
        pDone->bWait();
        iResetsSeen = view.m_iResets;
    });
    worker.vJoin();
    EXPECT_EQ(iResetsSeen, 2);
}

TEST_F(WorkItems, LogRecordsSurviveARestartAndShowInTheViewers)
{
    theApp().vRecordErrorLog(CUVEventRecord("The lamp went out."));
    theApp().vQueueGLPRecord({.m_sName = "Noise", .m_sResult = "PASS"});
    theApp().vQueueGLPRecord({.m_sName = "Drift", .m_sResult = "FAIL"});
    vRestart();

    using testing::Contains;
    analyst.Run(Command::EventLog,
                Inspect([](QWidget& log) { EXPECT_THAT(Table(log), ElementsAre(Contains("The lamp went out."))); }),
                Escape());
    analyst.Run(Command::GLPLog, Inspect([](QWidget& log) {
                    EXPECT_THAT(Table(log), ElementsAre(Contains("Drift"), Contains("Noise")));
                }),
                Escape());
}

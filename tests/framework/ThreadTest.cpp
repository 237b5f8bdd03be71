#include "framework/Dialog.h"
#include "framework/UiGate.h"
#include "framework/Worker.h"
#include "support/Analyst.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(Events, OneSignalReleasesOneWait)
{
    CEvent first;
    CEvent second;
    second.SetEvent();
    second.SetEvent();
    EXPECT_EQ(WaitAny({&first, &second}), 1);
    EXPECT_FALSE(second.bWait(0s));
}

TEST(Events, AWaitFollowsTheClockAndEndsOnStop)
{
    CClock::vSetRate(0);
    CEvent slept;
    bool bSecondSleepEnded = true;
    CWorker worker;
    worker.bStart([&](std::stop_token stop) {
        bSleep(1h, stop);
        slept.SetEvent();
        bSecondSleepEnded = bSleep(1h, stop);
    });
    EXPECT_FALSE(worker.bStart([](std::stop_token) { FAIL(); }));
    while (!slept.bWait(0s))
        CClock::vAdvance(1ms);
    worker.vRequestStop();
    worker.vJoin();
    EXPECT_FALSE(bSecondSleepEnded);
}

namespace
{
struct SNameDialog : CDialog
{
    SNameDialog() : CDialog("Name") { Form().Text("Name:", sName); }
    QString sName;
};
} // namespace

TEST(UiGate, AWorkersPromptIsAnsweredOnTheUserInterfaceThread)
{
    CAnalyst analyst;
    CUiGate gate;
    QString sName;
    Answer answer = Answer::Ok;
    CWorker worker;
    analyst.Expect(Fill("Name", "Tea"), Press("OK"), ExpectMessage("Again?", "No"));
    worker.bStart([&](std::stop_token) {
        gate.bPrompt([] { return std::make_unique<SNameDialog>(); },
                     [&](const SNameDialog& dialog, bool bOk) { sName = bOk && bIsUiThread() ? dialog.sName : ""; });
        answer = gate.Ask("Again?", MessageIcon::Question, Buttons::YesNo);
    });
    worker.vJoin();
    EXPECT_EQ(sName, "Tea");
    EXPECT_EQ(answer, Answer::No);
}

TEST(UiGate, ClosingReleasesAWorkerAndRefusesItsNextCalls)
{
    CAnalyst analyst;
    CUiGate gate;
    CWorker worker;
    worker.bStart([&](std::stop_token) {
        EXPECT_FALSE(gate.bPrompt([] { return std::make_unique<SNameDialog>(); }, [](QDialog&, bool) { FAIL(); }));
        EXPECT_FALSE(gate.bCall([] { FAIL(); }));
    });
    analyst.WaitUntil([&] { return gate.pGetPrompt(); });
    gate.vPost([] { FAIL(); });
    gate.vClose();
    worker.vJoin();
    QCoreApplication::processEvents();
    EXPECT_FALSE(QApplication::activeModalWidget());
}

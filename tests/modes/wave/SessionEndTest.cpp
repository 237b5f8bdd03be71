// The end of the session by a signal: a logout, a closed terminal, Ctrl+C or a kill, with no one at the station.

#include "app/Vantrel.h"
#include "framework/Profile.h"
#include "framework/Strings.h"
#include "framework/ToolBar.h"
#include "support/wave/WaveWindow.h"

#include <QTest>

#include <csignal>

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(WaveWindow, EachEndingSignalKeepsTheRunsWithTheirProcessingAndSavesTheBars)
{
    for (const auto& [iSignal, pName] : {std::pair{SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}, {SIGINT, "SIGINT"}})
    {
        SCOPED_TRACE(pName);
        // A run as the monitor hands it over, and a file of the analyst's beside it.
        const QString sRun = Write(sFormat("run %s.UDS", pName), *pTestScan("tea", TwoBands().WithNoise(0.01)));
        Open(sRun).vDetachFromFile();
        analyst.Run(Command::Smooth, Fill("Function type", "Mean"), Fill("Number of points", "7"),
                    Fill("Number of times", "2"), Press("Calculate"));
        const std::vector<double> smoothed = Copied(Doc().DataAt(0).YValues());
        const QString sOwn = Write("own.UDS", *pTea());
        const QByteArray own = Bytes(sOwn);
        Open(sOwn);
        analyst.Run(Command::Smooth, Press("Calculate"));
        ASSERT_THAT(CVantrel::UnsavedRuns(), ElementsAre(sRun));

        const bool bBarHidden = MainFrame().ToolBar(Bar::Spectrum).isHidden();
        analyst.Run(Command::SpectrumToolbar);
        ASSERT_NE(MainFrame().ToolBar(Bar::Spectrum).isHidden(), bBarHidden);

        // A second signal in the middle of the end changes nothing.
        raise(iSignal);
        raise(iSignal);
        ASSERT_TRUE(QTest::qWaitFor([&] { return MainFrame().ChildFrames().empty(); }, 10'000));
        raise(iSignal);
        QTest::qWait(50);

        // Kept for the next start, as a crash would leave it, but with its processing.
        EXPECT_THAT(CVantrel::UnsavedRuns(), ElementsAre(sRun));
        CUVWaveDoc kept;
        ASSERT_TRUE(kept.OnOpenDocument(sRun));
        EXPECT_EQ(Copied(kept.DataAt(0).YValues()), smoothed);
        EXPECT_THAT(StepTexts(kept.DataAt(0)), ElementsAre("Mean Smoothed, 7, 2"));
        // What the analyst did not save to a file of theirs is not written there.
        EXPECT_EQ(Bytes(sOwn), own);

        // The next start offers the run; what it offers is known now.
        CVantrel::vNoteUnsavedRun(sRun, false);
        vRestart();
        EXPECT_NE(MainFrame().ToolBar(Bar::Spectrum).isHidden(), bBarHidden);
        analyst.Run(Command::SpectrumToolbar);
    }
}

TEST_F(WaveWindow, ASignalWhileABoxIsUpClosesTheBoxFirstAndKeepsTheRun)
{
    const QString sRun = Write("run.UDS", *pTestScan("tea", TwoBands().WithNoise(0.01)));
    Open(sRun).vDetachFromFile();
    analyst.Run(Command::Smooth, Press("Calculate"));
    const std::vector<double> smoothed = Copied(Doc().DataAt(0).YValues());

    // The save question of the window's close is up when the signal comes: the close that asked it is undone first.
    const auto signal = [](QWidget& box) {
        raise(SIGTERM);
        EXPECT_TRUE(QTest::qWaitFor([&] { return box.isHidden(); }, 10'000));
    };
    analyst.Run(Command::Close, SStep{.sDescription = "a signal", .act = signal, .bForMessageBox = true});
    ASSERT_TRUE(QTest::qWaitFor([&] { return MainFrame().ChildFrames().empty(); }, 10'000));

    EXPECT_THAT(CVantrel::UnsavedRuns(), ElementsAre(sRun));
    CUVWaveDoc kept;
    ASSERT_TRUE(kept.OnOpenDocument(sRun));
    EXPECT_EQ(Copied(kept.DataAt(0).YValues()), smoothed);
}

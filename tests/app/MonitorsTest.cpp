#include "app/Shell.h"

using Monitors = Shell;

TEST_F(Monitors, MonitorDisplayBringsTheCurrentOneForwardAndThenCycles)
{
    EXPECT_FALSE(analyst.Enabled(Command::NextMonitorWindow));
    CMonitorDocBase* monitors[] = {&OpenTestMonitor(), &OpenTestMonitor(), &OpenTestMonitor()};
    analyst.Open(Scan("a.uds"));
    for (const int iExpected : {2, 0, 1, 2})
    {
        analyst.Run(Command::NextMonitorWindow);
        EXPECT_EQ(MainFrame().GetActiveDocument(), monitors[iExpected]);
        EXPECT_EQ(theApp().pGetCurrentMonitor(), monitors[iExpected]);
    }
}

TEST_F(Monitors, TheMarkMovesOnWhenTheCurrentOneHasClosed)
{
    CTestMonitorDoc* monitors[] = {&OpenTestMonitor(), &OpenTestMonitor(), &OpenTestMonitor()};
    monitors[2]->m_bRefusesToClose = true;
    monitors[2]->pGetMonitorFrame()->close();
    EXPECT_EQ(theApp().pGetCurrentMonitor(), monitors[2]);

    monitors[2]->OnCloseDocument();
    EXPECT_EQ(theApp().pGetCurrentMonitor(), monitors[0]);
    monitors[0]->OnCloseDocument();
    EXPECT_EQ(theApp().pGetCurrentMonitor(), monitors[1]);
    monitors[1]->OnCloseDocument();
    EXPECT_EQ(theApp().pGetCurrentMonitor(), nullptr);
}

TEST_F(Monitors, ReflectingAMethodNeedsAYesAndAnIdleMonitor)
{
    CDocument& data = *analyst.Open(Scan("a.uds"));
    const auto bReflects = [&](const QString& sAnswer) {
        bool bDone = false;
        analyst.Do([&] { bDone = theApp().bReflectMethodFromData(data); }, ExpectMessage(TempPath("a.uds"), sAnswer));
        return bDone;
    };
    EXPECT_FALSE(theApp().bCanMonitorExecute());
    EXPECT_FALSE(bReflects("Yes"));

    CTestMonitorView& view = ViewOf(OpenTestMonitor());
    EXPECT_TRUE(theApp().bCanMonitorExecute());
    EXPECT_FALSE(bReflects("No"));
    EXPECT_TRUE(bReflects("Yes"));
    view.m_bIdle = false;
    EXPECT_FALSE(theApp().bCanMonitorExecute());
}

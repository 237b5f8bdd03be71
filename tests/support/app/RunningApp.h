#pragma once

#include "app/Vantrel.h"
#include "support/Analyst.h"

#include <gtest/gtest.h>

using CInstaller = std::function<void(CVantrel&)>;

/// A test of the running program, with the folders that it names installed:
///     struct WaveWindow : CRunningApp
///     {
///         WaveWindow() : CRunningApp({vInstallTools, vInstallWave}) {}
///     };
/// The program starts before the test's body, and ends after it without any question.
class CRunningApp : public testing::Test
{
protected:
    explicit CRunningApp(std::vector<CInstaller> installers = {}) : m_installers(std::move(installers)) {}

    /// An override prepares settings or instruments first, and then calls this.
    void SetUp() override { vStart(); }
    void TearDown() override { vEnd(); }

    void vStart(SCommandLine commandLine = {});
    void vEnd();
    /// Ends the program and starts it again with the same settings.
    void vRestart(SCommandLine commandLine = {});
    /// Closes the main window as the user would, long enough after the start. False if it stays open.
    bool bCloseMainWindow();
    /// The ways in which the analyst closes a window: by itself, with all the others, or by ending the program.
    enum class Closing
    {
        Window,
        AllWindows,
        Program
    };
    static constexpr Closing kEveryClosing[] = {Closing::Window, Closing::AllWindows, Closing::Program};
    /// Closes the active window in that way, taking the steps in the questions that it asks. A program that has
    /// ended starts again.
    void vClose(Closing closing, std::convertible_to<SStep> auto... steps)
    {
        if (closing == Closing::Window)
            analyst.Run(Command::Close, std::move(steps)...);
        else if (closing == Closing::AllWindows)
            analyst.Run(Command::CloseAll, std::move(steps)...);
        else
        {
            analyst.Do([this] { EXPECT_TRUE(bCloseMainWindow()); }, std::move(steps)...);
            vRestart();
        }
    }

    CMainFrame& MainFrame() const { return *theApp().pGetMainFrame(); }
    /// The titles of the documents' windows, in the order they were opened.
    QStringList WindowTitles() const;

    CAnalyst analyst;
    std::vector<CInstaller> m_installers; ///< What the next start installs.

private:
    std::unique_ptr<CVantrel> m_pApp;
};

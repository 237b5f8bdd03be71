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

    CMainFrame& MainFrame() const { return *theApp().pGetMainFrame(); }
    /// The titles of the documents' windows, in the order they were opened.
    QStringList WindowTitles() const;

    CAnalyst analyst;
    std::vector<CInstaller> m_installers; ///< What the next start installs.

private:
    std::unique_ptr<CVantrel> m_pApp;
};

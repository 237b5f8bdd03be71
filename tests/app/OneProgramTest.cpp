// One program for one user's settings: a second start hands over to the first and ends.

#include "app/OneProgram.h"
#include "Shell.h"
#include "app/Vantrel.h"
#include "framework/Strings.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
using OneProgram = Shell;

/// Runs the real program as a second start on this test's settings, with no session bus, until it ends.
int iStartSecond(const QStringList& arguments, const QString& sWorkingFolder)
{
    QProcess second;
    second.setWorkingDirectory(sWorkingFolder);
    second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    second.start(VANTREL_PROGRAM, arguments);
    // The first answers it in this process's event loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return second.state() == QProcess::NotRunning; }, 60'000));
    return second.exitStatus() == QProcess::NormalExit ? second.exitCode() : -1;
}

/// The program starts in the body, after the test has prepared its settings.
struct OneProgramLater : OneProgram
{
    void SetUp() override {}
};
} // namespace

TEST_F(OneProgram, ASecondStartHandsItsFileToTheFirstAndEnds)
{
    const QString sFolder = QFileInfo(Scan("a.uds")).absolutePath();
    QDir(sFolder).mkdir("with blank");
    const QString sBlank = Write("with blank/b c.uds", ScanFile());
    // A run that an earlier start left: the second start neither offers it nor takes it off the list.
    const QString sLeft = Scan("left.uds");
    CVantrel::vNoteUnsavedRun(sLeft, true);

    const struct
    {
        QStringList arguments;
        QStringList titles;
    } cases[] = {
        {{}, {}},
        {{"a.uds"}, {"a.uds"}}, // from the second's working folder
        {{'"' + sBlank + '"'}, {"a.uds", "b c.uds"}},
        {{sFolder + "/with", "blank/b", "c.uds"}, {"a.uds", "b c.uds"}}, // already open: only activated
    };
    for (const auto& [arguments, titles] : cases)
    {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        MainFrame().showMinimized();
        EXPECT_EQ(iStartSecond(arguments, sFolder), 0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return WindowTitles() == titles; }, 10'000))
            << WindowTitles().join(", ").toStdString();
        EXPECT_FALSE(MainFrame().isMinimized());
    }
    EXPECT_EQ(CVantrel::UnsavedRuns(), QStringList{sLeft});
}

TEST_F(OneProgram, TheLockIsHeldForTheProgramsLifeAndTheSocketIsTheUsersAlone)
{
    const QTemporaryDir folder;
    const QString sRuntime = folder.filePath("run");
    ASSERT_TRUE(QDir().mkdir(sRuntime));
    {
        COneProgram first(folder.path(), sRuntime);
        ASSERT_EQ(first.eState(), COneProgram::State::Holder);
        first.vServe([](const QStringList&) {});
        EXPECT_EQ(COneProgram(folder.path(), sRuntime).eState(), COneProgram::State::Taken);

        struct stat info
        {
        };
        ASSERT_EQ(lstat(QFile::encodeName(first.sSocketPath()).constData(), &info), 0);
        EXPECT_TRUE(S_ISSOCK(info.st_mode));
        EXPECT_EQ(info.st_mode & 0077, 0u);
        EXPECT_EQ(info.st_uid, geteuid());
    }
    EXPECT_EQ(COneProgram(folder.path(), sRuntime).eState(), COneProgram::State::Holder);

    // A program killed while it holds the lock leaves it to the system, which frees it.
    const QByteArray lockFile = QFile::encodeName(folder.filePath("Quorlan.lock"));
    std::array<int, 2> ready{};
    ASSERT_EQ(pipe(ready.data()), 0);
    const pid_t holder = fork();
    if (holder == 0)
    {
        const int iLock = open(lockFile.constData(), O_RDWR);
        if (iLock >= 0 && flock(iLock, LOCK_EX | LOCK_NB) == 0 && write(ready[1], "1", 1) == 1)
            pause();
        _exit(1);
    }
    char cReady = 0;
    ASSERT_EQ(read(ready[0], &cReady, 1), 1);
    EXPECT_EQ(COneProgram(folder.path(), sRuntime).eState(), COneProgram::State::Taken);
    kill(holder, SIGKILL);
    ASSERT_EQ(waitpid(holder, nullptr, 0), holder);
    close(ready[0]);
    close(ready[1]);
    EXPECT_EQ(COneProgram(folder.path(), sRuntime).eState(), COneProgram::State::Holder);

    // A link in the place of the lock file is not followed.
    const QTemporaryDir linked;
    ASSERT_TRUE(QFile::link(folder.filePath("elsewhere"), linked.filePath("Quorlan.lock")));
    const COneProgram refused(linked.path(), sRuntime);
    EXPECT_EQ(refused.eState(), COneProgram::State::Unlocked);
    EXPECT_FALSE(refused.sProblem().isEmpty());
    EXPECT_FALSE(QFile::exists(folder.filePath("elsewhere")));
}

TEST_F(OneProgramLater, AProgramThatCannotLockTheSettingsLeavesTheRunsAndTheInstrumentsToTheirHolder)
{
    const QString sLeft = Scan("left.uds");
    CVantrel::vNoteUnsavedRun(sLeft, true);
    const QString sLock =
        QFileInfo(QSettings(IDS_MAKER.sText(), IDS_APP_TITLE.sText()).fileName()).absolutePath() + "/Quorlan.lock";
    ASSERT_TRUE(QDir().mkpath(QFileInfo(sLock).absolutePath()));
    ASSERT_TRUE(QFile::link(TempPath("elsewhere"), sLock));
    int iAttached = 0;
    m_installers.push_back([&](CVantrel& app) { app.m_hooks.connectInstruments = [&] { ++iAttached; }; });

    analyst.Expect(ExpectMessage("Runs that an earlier start left are not offered"));
    vStart();
    analyst.vFinishSteps();
    theApp().vConnectInstruments(); // as the bus's OpenMonitor would
    EXPECT_EQ(iAttached, 0);
    EXPECT_EQ(CVantrel::UnsavedRuns(), QStringList{sLeft});
    EXPECT_THAT(WindowTitles(), testing::IsEmpty());

    ASSERT_TRUE(QFile::remove(sLock));
    CVantrel::vNoteUnsavedRun(sLeft, false);
    vRestart();
    EXPECT_EQ(iAttached, 1);
}

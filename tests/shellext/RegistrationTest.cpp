// What a desktop makes of the registration. The judge is GLib's gio, whose rules most file managers share.

#include "shellext/Registration.h"
#include "framework/File.h"
#include "support/Analyst.h"

#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>

namespace
{
struct SOutput
{
    int iExitCode;
    QString sText;
};

SOutput RunProgram(const QString& sProgram, const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_DIRS", TempPath("system"));
    environment.insert("XDG_CONFIG_DIRS", TempPath("system"));
    environment.insert("LC_ALL", "C.UTF-8");

    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(sProgram, arguments);
    EXPECT_TRUE(process.waitForFinished() && process.exitStatus() == QProcess::NormalExit);
    return {process.exitCode(), process.readAll()};
}

void vPut(const QString& sPath, const QByteArray& bytes)
{
    QDir().mkpath(sFolderOf(sPath));
    vWriteFile(sPath, bytes);
}

QString sListPath()
{
    return QDir::home().filePath(".config/mimeapps.list");
}

QString sEntryPath()
{
    return QDir::home().filePath(".local/share/applications/org.orvane.Kirrel.desktop");
}
} // namespace

TEST(Registration, TheHostIsOfferedButIsNotTheDefault)
{
    vPut(TempPath("system/applications/org.orvane.Vantrel.desktop"),
         Bytes(SOURCE_FOLDER "/data/desktop/org.orvane.Vantrel.desktop").replace("Exec=Vantrel", "Exec=true"));
    const QByteArray usersOwn = "[Default Applications]\napplication/x-vantrel-time-scan=plotter.desktop\n";
    vPut(sListPath(), "[Added Associations]\napplication/x-vantrel-time-scan=plotter.desktop;\n\n" + usersOwn);

    ASSERT_EQ(RunProgram(KIRREL_HOST, {"--register"}).iExitCode, 0);
    const QStringList answer = RunProgram("gio", {"mime", "application/x-vantrel-wavelength-scan"}).sText.split('\n');
    EXPECT_TRUE(answer.front().endsWith(": org.orvane.Vantrel.desktop")) << answer.front().toStdString();
    EXPECT_TRUE(answer.contains("\torg.orvane.Kirrel.desktop"));

    const QByteArray list = Bytes(sListPath());
    EXPECT_TRUE(list.endsWith(usersOwn));
    EXPECT_TRUE(list.contains("time-scan=plotter.desktop;org.orvane.Vantrel.desktop;org.orvane.Kirrel.desktop;\n"));
    ASSERT_EQ(RunProgram(KIRREL_HOST, {"--register"}).iExitCode, 0);
    EXPECT_EQ(Bytes(sListPath()), list);

    const QString sKnownTypes = Bytes(SOURCE_FOLDER "/data/desktop/org.orvane.Vantrel.xml");
    for (const QString& sType : QString(Bytes(sEntryPath())).section("MimeType=", 1).split(';').sliced(0, 11))
        EXPECT_TRUE(sKnownTypes.contains('"' + sType + '"')) << sType.toStdString();
}

TEST(Registration, AHostInAnOddFolderIsStartedWithTheFile)
{
    const QString sHost = TempPath(R"(my "lab" $HOME `id` \n/kirrel)");
    vPut(sHost, "#!/bin/sh\necho \"started with $1\"\n");
    QFile::setPermissions(sHost, QFile::ReadOwner | QFile::ExeOwner);
    vRegisterHost(sHost);

    QProcess gio;
    gio.start("sh", {"-c", R"(gio launch "$0" "$1" | cat)", sEntryPath(), TempPath("a b.uds")});
    ASSERT_TRUE(gio.waitForFinished());
    EXPECT_EQ(QString(gio.readAllStandardOutput()), "started with " + TempPath("a b.uds") + '\n');
}

TEST(Registration, AFailureIsReported)
{
    QDir().mkpath(sEntryPath());
    const SOutput output = RunProgram(KIRREL_HOST, {"--register"});
    EXPECT_EQ(output.iExitCode, 1);
    EXPECT_TRUE(output.sText.contains("org.orvane.Kirrel.desktop"));
}

// The guide's commands take out what the registration added, whatever the user's list held before, a choice of
// Vantrel among it, and after a renewal too.
TEST(Registration, TheGuidesCommandsTakeOutAllThatItAdded)
{
    const QString sGuide = Bytes(SOURCE_FOLDER "/docs/guide/file-manager.md");
    const QString sBlock = sGuide.section("These commands take all of it", 1).section("\n\n", 1, 1);
    ASSERT_TRUE(sBlock.startsWith("    f=")) << sBlock.toStdString();
    const QString sCommands = QString(sBlock).replace("\n    ", "\n").trimmed();

    const QByteArray kOthers = "[Default Applications]\napplication/x-vantrel-time-scan=plotter.desktop\n";
    const std::optional<QByteArray> lists[] = {
        std::nullopt, kOthers,
        "[Added Associations]\napplication/x-vantrel-time-scan=plotter.desktop;\ntext/plain=editor.desktop;\n\n" +
            kOthers,
        "[Added Associations]\napplication/x-vantrel-photometry=org.orvane.Vantrel.desktop;plotter.desktop;\n",
        "[Added Associations]\napplication/x-vantrel-photometry=org.orvane.Vantrel.desktop;\n"
        "application/x-vantrel-time-scan=plotter.desktop;org.orvane.Vantrel.desktop;\n\n" +
            kOthers};
    for (const std::optional<QByteArray>& before : lists)
    {
        QFile::remove(sListPath());
        if (before)
            vPut(sListPath(), *before);
        ASSERT_EQ(RunProgram(KIRREL_HOST, {"--register"}).iExitCode, 0);
        ASSERT_NE(Bytes(sListPath()), before.value_or(""));
        ASSERT_EQ(RunProgram(KIRREL_HOST, {"--register"}).iExitCode, 0);
        ASSERT_EQ(RunProgram("sh", {"-c", sCommands}).iExitCode, 0);
        EXPECT_FALSE(QFile::exists(sEntryPath()));
        EXPECT_EQ(Bytes(sListPath()), before.value_or("")) << before.value_or("(none)").toStdString();
    }
}

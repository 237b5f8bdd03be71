#include "framework/File.h"
#include "framework/Desktop.h"
#include "framework/FileDialog.h"
#include "framework/Profile.h"
#include "support/Analyst.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QMimeDatabase>
#include <QSet>

#include <atomic>
#include <thread>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

TEST(SafeWrite, AFailureKeepsTheOldBytesAndLeavesNothingBehind)
{
    const QString sPath = TempPath("a.dat");
    vWriteFile(sPath, "old");
    FailWritesAfter(100);
    // The first fails in the last buffer, the second on the way.
    for (const int iSize : {200, 200'000})
    {
        try
        {
            vWriteFile(sPath, [&](QIODevice& file) { file.write(QByteArray(iSize, 'x')); });
            ADD_FAILURE() << iSize << " bytes were written";
        }
        catch (const CFileException& error)
        {
            // The system's own word for the limit that stands for the disk's end here.
            EXPECT_EQ(error.sCause(), QString::fromLocal8Bit(std::strerror(EFBIG))) << iSize;
        }
    }
    AllowWrites();
    EXPECT_THROW(vWriteFile(sPath, [](QIODevice&) { throw CArchiveException(); }), CArchiveException);
    EXPECT_EQ(Bytes(sPath), "old");
    EXPECT_EQ(QDir(sFolderOf(sPath)).entryList(QDir::Files | QDir::Hidden), QStringList{"a.dat"});
}

TEST(SafeWrite, EveryReplacedFileIsLetGoOfAndItsSpaceFreed)
{
    const auto iOpenFiles = [] {
        return QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size();
    };
    const QString sPath = TempPath("a.dat");
    vWriteFile(sPath, "first");
    const auto iBefore = iOpenFiles();
    struct statvfs disk = {};
    const auto iFree = [&] {
        return statvfs(QFile::encodeName(sFolderOf(sPath)).constData(), &disk) == 0 ? disk.f_bavail * disk.f_frsize : 0;
    };
    const auto iFreeBefore = iFree();
    constexpr qsizetype kSize = 4 << 20;
    for (int i = 0; i < 8; ++i)
        vWriteFile(sPath, [&](QIODevice& file) { file.write(QByteArray(kSize, char('a' + i))); });
    for (const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
         iOpenFiles() != iBefore && std::chrono::steady_clock::now() < deadline;)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(iOpenFiles(), iBefore);
    EXPECT_EQ(Bytes(sPath), QByteArray(kSize, 'h'));
    EXPECT_EQ(QDir(sFolderOf(sPath)).entryList(QDir::Files | QDir::Hidden), QStringList{"a.dat"});
    // What the seven replaced files took is free again, give or take what others did meanwhile.
    EXPECT_GT(qint64(iFree()), qint64(iFreeBefore) - 3 * kSize);
}

TEST(SafeWrite, ACopyOfTheProcessSavesWhileTheOriginalLetsGoOfWhatItReplaced)
{
    // As the soak has copies of the program save and be killed, just after the original saved.
    const QString sPath = TempPath("a.dat");
    const QString sCopysPath = TempPath("b.dat");
    vWriteFile(sCopysPath, "first");
    int iHung = 0;
    int iFailed = 0;
    for (int i = 0; i < 60; ++i)
    {
        for (int k = 0; k < 4; ++k)
            vWriteFile(sPath, QByteArray(256 << 10, char('a' + k)));
        const pid_t copy = fork();
        if (copy == 0)
        {
            vWriteFile(sCopysPath, QByteArray(64 << 10, 'y'));
            _exit(Bytes(sCopysPath) == QByteArray(64 << 10, 'y') ? 0 : 1);
        }
        int iStatus = 0;
        pid_t ended = 0;
        for (const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
             (ended = waitpid(copy, &iStatus, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline;)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (ended == 0)
        {
            ++iHung;
            kill(copy, SIGKILL);
            waitpid(copy, &iStatus, 0);
        }
        else
            iFailed += !WIFEXITED(iStatus) || WEXITSTATUS(iStatus) != 0;
    }
    EXPECT_EQ(iHung, 0);
    EXPECT_EQ(iFailed, 0);
}

TEST(SafeWrite, AHeldFileIsRefusedUntilEveryHoldEnds)
{
    const QString sPath = TempPath("a.dat");
    vWriteFile(sPath, "old");
    CFileHold first(sPath);
    CFileHold second(sPath);
    first.vRelease();
    EXPECT_THROW(vWriteFile(sPath, "new"), CFileException);
    second = {};
    vWriteFile(sPath, "new");
    EXPECT_EQ(Bytes(sPath), "new");
}

TEST(SafeWrite, WhatIsNotAFileIsRefusedByNameAndLeftAsItIs)
{
    const QString sPipe = TempPath("pipe");
    ASSERT_EQ(mkfifo(QFile::encodeName(sPipe).constData(), 0600), 0);
    const QString sFolder = TempPath("folder");
    QDir().mkpath(sFolder);
    QFile::link(sPipe, TempPath("to-pipe"));
    QFile::link(sFolder, TempPath("to-folder"));
    const auto type = [](const QString& sPath) {
        struct stat status = {};
        lstat(QFile::encodeName(sPath).constData(), &status);
        return status.st_mode & S_IFMT;
    };

    const struct
    {
        const char* pName;
        const char* pSaid;
    } cases[] = {{"pipe", "It is a pipe"},
                 {"folder", "It is a folder"},
                 {"to-pipe", "a link to /pipe, which is a pipe"},
                 {"to-folder", "a link to /folder, which is a folder"}};
    for (const auto& target : cases)
    {
        const QString sPath = TempPath(target.pName);
        const mode_t before = type(sPath);
        try
        {
            vWriteFile(sPath, "data");
            ADD_FAILURE() << target.pName << " was written";
        }
        catch (const CFileException& error)
        {
            EXPECT_EQ(error.GetCause(), CFileException::Cause::NotAFile);
            EXPECT_TRUE(error.sMessage().startsWith("Unable to write to " + sPath + ".\n")) << error.what();
            EXPECT_TRUE(error.sCause().contains(QString(target.pSaid).replace("/", sFolderOf(sPath) + '/')))
                << error.what();
        }
        EXPECT_EQ(type(sPath), before) << target.pName;
    }
    EXPECT_EQ(QDir(sFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());

    // A link to a file is followed, and stays a link.
    vWriteFile(TempPath("file"), "old");
    QFile::link(TempPath("file"), TempPath("to-file"));
    vWriteFile(TempPath("to-file"), "new");
    EXPECT_EQ(type(TempPath("to-file")), S_IFLNK);
    EXPECT_EQ(Bytes(TempPath("file")), "new");
}

namespace
{
mode_t TypeOf(const QString& sPath)
{
    struct stat status = {};
    return lstat(QFile::encodeName(sPath).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

/// A device of its own, where the test may make one; /dev is never put at risk.
bool bMakeDevice(const QString& sPath)
{
    return mknod(QFile::encodeName(sPath).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}

QStringList SideFiles(const QString& sFolder)
{
    return QDir(sFolder).entryList({"*.new"}, QDir::AllEntries | QDir::Hidden | QDir::System);
}
} // namespace

TEST(SafeWrite, EveryWriterAndOpenerRefusesWhatALinkOrANodeWouldMakeOfIt)
{
    const QString sFolder = TempPath("hostile");
    QDir().mkpath(sFolder);
    const auto at = [&](const QString& sName) { return sJoinPath(sFolder, sName); };
    ASSERT_EQ(mkfifo(QFile::encodeName(at("pipe")).constData(), 0600), 0);
    const bool bDevice = bMakeDevice(at("node"));
    vWriteFile(at("file"), "old");
    QFile::link(at("pipe"), at("to-pipe"));
    QFile::link(at("nowhere"), at("dangling"));
    QFile::link(at("loop-b"), at("loop-a"));
    QFile::link(at("loop-a"), at("loop-b"));
    QFile::link(at("file"), at("to-file"));
    // A folder that anyone may write, as /tmp, where another user has left a link to the analyst's file.
    const QString sShared = TempPath("shared");
    QDir().mkpath(sShared);
    chmod(QFile::encodeName(sShared).constData(), 01777);
    const QString sForeign = sJoinPath(sShared, "foreign");
    QFile::link(at("file"), sForeign);
    const bool bForeign = lchown(QFile::encodeName(sForeign).constData(), 65534, 65534) == 0;

    using Open = std::function<void(const QString&)>;
    const std::pair<const char*, Open> openers[] = {
        {"vWriteFile", [](const QString& sPath) { vWriteFile(sPath, "new"); }},
        {"vCheckWriteTarget", [](const QString& sPath) { vCheckWriteTarget(sPath); }},
        {"append", [](const QString& sPath) { pOpenOwnFile(sPath, QIODevice::Append)->write("new"); }},
        {"read and write", [](const QString& sPath) { pOpenOwnFile(sPath, QIODevice::ReadWrite)->write("new"); }},
        {"reserve", [](const QString& sPath) {
             if (!bReserveName(sPath))
                 throw CFileException(CFileException::Cause::NotAFile, sPath);
         }}};
    const struct
    {
        QString sPath;
        const char* pSaid;
        bool bOwnFilesOnly; ///< Refused only by the openers of the program's own files, which follow no link.
    } targets[] = {{at("pipe"), "It is a pipe", false},
                   {at("to-pipe"), "which is a pipe", false},
                   {at("dangling"), "which is not there", false},
                   {at("loop-a"), "circle", false},
                   {at("to-file"), "a link", true},
                   {bDevice ? at("node") : QString(), "It is a device", false},
                   {bForeign ? sForeign : QString(), "another user", false}};
    for (const auto& [pOpener, open] : openers)
        for (const auto& target : targets)
        {
            if (target.sPath.isEmpty())
                continue;
            const bool bOwnOpener = QString(pOpener) == "append" || QString(pOpener) == "read and write";
            if (target.bOwnFilesOnly && !bOwnOpener && QString(pOpener) != "reserve")
                continue;
            const mode_t before = TypeOf(target.sPath);
            try
            {
                open(target.sPath);
                ADD_FAILURE() << pOpener << " took " << target.sPath.toStdString();
            }
            catch (const CFileException& error)
            {
                EXPECT_EQ(error.GetCause(), CFileException::Cause::NotAFile)
                    << pOpener << ' ' << target.sPath.toStdString();
                // The program's own files are never links, whatever they lead to.
                const char* pSaid = bOwnOpener && before == S_IFLNK ? "a link" : target.pSaid;
                if (QString(pOpener) != "reserve")
                {
                    EXPECT_TRUE(error.sCause().contains(pSaid)) << pOpener << ": " << error.what();
                }
            }
            EXPECT_EQ(TypeOf(target.sPath), before) << pOpener << ' ' << target.sPath.toStdString();
        }
    EXPECT_EQ(TypeOf(at("nowhere")), 0u) << "a dangling link made its target";
    EXPECT_EQ(Bytes(at("file")), "old");
    EXPECT_EQ(SideFiles(sFolder), QStringList());

    // The program's own file is made, and taken again.
    pOpenOwnFile(at("trace.log"), QIODevice::Append)->write("one\n");
    pOpenOwnFile(at("trace.log"), QIODevice::Append)->write("two\n");
    EXPECT_EQ(Bytes(at("trace.log")), "one\ntwo\n");
}

TEST(SafeWrite, ALinkSwappedWhileItIsWrittenThroughNeverLeadsOntoANodeOrAPipe)
{
    const QString sFolder = TempPath("swapped");
    QDir().mkpath(sFolder);
    const auto at = [&](const QString& sName) { return sJoinPath(sFolder, sName); };
    vWriteFile(at("file"), "first");
    ASSERT_EQ(mkfifo(QFile::encodeName(at("pipe")).constData(), 0600), 0);
    QStringList targets{at("file"), at("pipe")};
    if (bMakeDevice(at("node")))
        targets << at("node");
    QFile::link(at("file"), at("link"));

    // Another process puts the link to each in turn, each time in one step.
    std::atomic_bool bStop = false;
    std::thread swapper([&] {
        for (int i = 0; !bStop; ++i)
        {
            const QByteArray next = QFile::encodeName(at("next"));
            unlink(next.constData());
            if (symlink(QFile::encodeName(targets[i % targets.size()]).constData(), next.constData()) == 0)
                rename(next.constData(), QFile::encodeName(at("link")).constData());
        }
    });
    int iWritten = 0;
    for (int i = 0; i < 300; ++i)
        try
        {
            vWriteFile(at("link"), QByteArray::number(i));
            ++iWritten;
        }
        catch (const CFileException& error)
        {
            EXPECT_EQ(error.GetCause(), CFileException::Cause::NotAFile) << error.what();
        }
    bStop = true;
    swapper.join();

    EXPECT_EQ(TypeOf(at("pipe")), S_IFIFO);
    if (targets.size() == 3)
    {
        EXPECT_EQ(TypeOf(at("node")), S_IFCHR);
    }
    EXPECT_EQ(TypeOf(at("file")), S_IFREG);
    EXPECT_GT(iWritten, 0);
    EXPECT_EQ(SideFiles(sFolder), QStringList());
}

TEST(ReservedNames, ANameIsTakenOnceAndItsFileIsReplacedOnlyWhileItIsOurs)
{
    // Eight writers choose among the same names at once: each gets one of its own.
    const QString sWanted = TempPath("run.dat");
    std::mutex mutex;
    QStringList chosen;
    std::vector<std::thread> writers;
    for (int iWriter = 0; iWriter < 8; ++iWriter)
        writers.emplace_back([&] {
            for (int i = 0; i < 10; ++i)
            {
                const QString sPath = sReserveFreePath(sWanted);
                vWriteFile(sPath, QFile::encodeName(sPath));
                const std::scoped_lock lock(mutex);
                chosen << sPath;
            }
        });
    for (std::thread& writer : writers)
        writer.join();
    EXPECT_EQ(QSet<QString>(chosen.begin(), chosen.end()).size(), 80);
    for (const QString& sPath : chosen)
        EXPECT_EQ(Bytes(sPath), QFile::encodeName(sPath));

    // Another program puts a file of its own, or a link, under a name that this one has taken.
    const QString sVictim = TempPath("victim");
    vWriteFile(sVictim, "victim");
    const std::pair<const char*, std::function<void(const QString&)>> takeovers[] = {
        {"file",
         [](const QString& sPath) {
             QFile::remove(sPath);
             QFile other(sPath);
             other.open(QIODevice::WriteOnly);
             other.write("theirs");
         }},
        {"link", [&](const QString& sPath) {
             QFile::remove(sPath);
             QFile::link(sVictim, sPath);
         }}};
    for (const auto& [pKind, takeOver] : takeovers)
    {
        const QString sPath = sReserveFreePath(TempPath("kept.dat"));
        vWriteFile(sPath, "first keep");
        vWriteFile(sPath, "second keep");
        takeOver(sPath);
        try
        {
            vWriteFile(sPath, "ours");
            ADD_FAILURE() << "the " << pKind << " was replaced";
        }
        catch (const CFileException& error)
        {
            EXPECT_EQ(error.GetCause(), CFileException::Cause::Taken) << pKind << error.what();
        }
        vRemoveOwnFile(sPath);
        EXPECT_TRUE(QFileInfo::exists(sPath)) << "the " << pKind << " was removed";
        EXPECT_EQ(Bytes(sPath), QString(pKind) == "file" ? "theirs" : "victim");
        QFile::remove(sPath);
    }
    EXPECT_EQ(Bytes(sVictim), "victim");

    // Given up before anything was written, the name is free again; once written, the file stays.
    const QString sUnwritten = sReserveFreePath(TempPath("unwritten.dat"));
    const QString sWritten = sReserveFreePath(TempPath("written.dat"));
    vWriteFile(sWritten, "run");
    vReleaseName(sUnwritten);
    vReleaseName(sWritten);
    EXPECT_FALSE(QFileInfo::exists(sUnwritten));
    EXPECT_EQ(Bytes(sWritten), "run");
    EXPECT_EQ(SideFiles(TempPath({})), QStringList());
}

TEST(FileDialogs, ListFilesWithoutReadingThem)
{
    // Reading a special file such as /proc/kmsg never ends, so a type must come from the name alone.
    const QString sPdf = QMimeDatabase().mimeTypeForName("application/pdf").comment();
    ASSERT_FALSE(sPdf.isEmpty());
    const QString sWithoutExtension = TempPath("listing");
    const QString sNamed = TempPath("scan.pdf");
    vWriteFile(sWithoutExtension, "%PDF-1.4\n1 0 obj\n<< /Type /Catalog >>\nendobj\n");
    vWriteFile(sNamed, "plain words");
    const CNameOnlyIconProvider icons;
    EXPECT_NE(icons.type(QFileInfo(sWithoutExtension)), sPdf);
    EXPECT_EQ(icons.type(QFileInfo(sNamed)), sPdf);
    EXPECT_FALSE(icons.icon(QFileInfo(sFolderOf(sNamed))).isNull());

    const SStep usesThem = Inspect([](QWidget& dialog) {
        EXPECT_NE(dynamic_cast<CNameOnlyIconProvider*>(static_cast<QFileDialog&>(dialog).iconProvider()), nullptr);
    });
    CAnalyst analyst;
    analyst.Do([&] { EXPECT_FALSE(AskOpenFile({.sInitialPath = sNamed})); }, usesThem, Escape());
    analyst.Do([&] { EXPECT_FALSE(AskSaveFile({.sInitialPath = sNamed})); }, usesThem, Escape());
    analyst.Do([&] { EXPECT_FALSE(AskFolder(sFolderOf(sNamed))); }, usesThem, Escape());
}

TEST(FileDialogs, EveryTypedNameIsChosenWhateverTheFilterShows)
{
    for (const char* pName : {"a.uds", "b.UDS", "c.udc", "d.UDD"})
        vWriteFile(TempPath(pName), "x");
    QDir().mkpath(TempPath("e.uds"));
    const SFileDialog scans{.filters = {{"UV Wavelength Scan Files (*.uds)", ".UDS"}, AllFilesFilter()},
                            .sInitialPath = TempPath("a.uds")};
    const std::tuple<bool, QStringList> cases[] = {
        {true, {"a.uds", "c.udc", "b.UDS"}},
        {true, {"d.UDD", "c.udc"}},
        {false, {"c.udc"}},
        {false, {"b.UDS"}},
    };
    for (const auto& [bMultiple, names] : cases)
    {
        QStringList paths;
        for (const QString& sName : names)
            paths << TempPath(sName);
        std::optional<SFileChoice> choice;
        SFileDialog options = scans;
        options.bMultiple = bMultiple;
        CAnalyst().Do([&] { choice = AskOpenFile(options); }, ChooseFiles(paths));
        ASSERT_TRUE(choice) << names.join(' ').toStdString();
        EXPECT_EQ(choice->paths, paths);
        EXPECT_EQ(choice->iFilter, 0);
    }

    // A name that is not there is told, and the dialog stays for another choice.
    std::optional<SFileChoice> choice;
    SFileDialog several = scans;
    several.bMultiple = true;
    CAnalyst().Do([&] { choice = AskOpenFile(several); }, ChooseFiles({TempPath("a.uds"), TempPath("gone.udc")}),
                  ExpectMessage("gone.udc\nFile not found."), ChooseFiles({TempPath("e.uds")}), Escape());
    EXPECT_FALSE(choice);
}

TEST(Paths, TheExtensionIsSoughtInTheNameOnly)
{
    EXPECT_EQ(sExtension("/a.b/c"), "");
    EXPECT_EQ(sExtension("/a/.uds"), "");
    EXPECT_TRUE(bHasExtension("/a/b.c.uds", ".UDS"));
    EXPECT_EQ(sWithExtension("/a.b/c", "DX"), "/a.b/c.DX");
    EXPECT_EQ(sBaseName("/a/b.c.uds"), "b.c");
    EXPECT_EQ(sFolderOf("/a"), "/");
    EXPECT_EQ(sSafeFileName("../x/y"), "_._x_y");
}

namespace
{
struct SInner
{
    QColor colour = Qt::red;
    void vFields(CFields& f) { f("Colour", colour); }
};

struct SRecord
{
    enum class Kind
    {
        A,
        B
    };
    Kind kind = Kind::A;
    bool bOn = false;
    double dValue = 1;
    QString sName = "x";
    std::vector<double> values;
    std::array<int, 2> pair{};
    std::vector<SInner> inners;
    std::optional<double> limit;

    void vFields(CFields& f)
    {
        f("Kind", kind, Kind::A, Kind::B);
        f("On", bOn);
        f("Value", dValue);
        f("Name", sName);
        f("Values", values);
        f("Pair", pair);
        f("Inners", inners);
        f("Limit", limit);
    }
};

const SRecord kChanged{SRecord::Kind::B, true, 0.1 + 0.2, "12, 3", {1e-300, NAN}, {3, -4}, {{Qt::blue}, {}}, 2};
} // namespace

TEST(Fields, SurviveTheFileAndTheSettings)
{
    SRecord fromFile;
    vFromCbor(QCborValue::fromCbor(ToCbor(kChanged).toCbor()), fromFile);
    CProfile("A/B").vSave(kChanged);
    for (const SRecord& loaded : {fromFile, CProfile("A/B").Load<SRecord>()})
    {
        // As fields, so that the NaN among the values counts as kept.
        EXPECT_EQ(ToCbor(loaded), ToCbor(kChanged));
        EXPECT_NE(ToCbor(loaded), ToCbor(SRecord()));
        EXPECT_EQ(loaded.dValue, 0.1 + 0.2);
    }
}

TEST(Fields, AFileRefusesABadFieldWhereTheSettingsKeepItsDefault)
{
    const std::pair<QString, QCborValue> faults[] = {
        {"Kind", 2}, {"Kind", 1LL << 32}, {"Value", "x"}, {"Values", QByteArray("abc")}, {"Pair", QCborArray{1}}};
    for (const auto& [sName, value] : faults)
    {
        SRecord record;
        EXPECT_THROW(vFromCbor(QCborMap{{sName, value}}, record), CArchiveException) << sName.toStdString();
    }

    const CProfile profile("A");
    profile.vSave(kChanged);
    profile.vSet("Kind", 7);
    EXPECT_EQ(profile.Load<SRecord>().kind, SRecord::Kind::A);
    EXPECT_TRUE(profile.Load<SRecord>().bOn);
}

// The desktop's opener decides whether a program takes the file: one that ends with an error, or none at all, is a
// file that was not opened; one that ends well, or is still busy with the program that it started, is one that was.
TEST(Desktop, AFileIsOpenedOnlyWhereTheDesktopsOpenerStartsAProgram)
{
    const QString sBin = TempPath("bin");
    QDir().mkpath(sBin);
    const QByteArray path = qgetenv("PATH");
    const struct
    {
        const char* pScript;
        bool bOpened;
    } cases[] = {
        {"exit 3", false}, {"exit 4", false}, {"kill -9 $$", false}, {"exit 0", true}, {"exec /bin/sleep 30", true},
        {nullptr, false}};
    for (const auto& [pScript, bOpened] : cases)
    {
        QFile::remove(sBin + "/xdg-open");
        if (pScript)
        {
            vWriteFile(sBin + "/xdg-open", QByteArray("#!/bin/sh\n") + pScript + '\n');
            QFile::setPermissions(sBin + "/xdg-open", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        qputenv("PATH", sBin.toLocal8Bit());
        EXPECT_EQ(bOpenOnDesktop(TempPath("a.fods")), bOpened) << (pScript ? pScript : "no opener");
        qputenv("PATH", path);
    }
}

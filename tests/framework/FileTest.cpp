#include "framework/File.h"
#include "framework/Desktop.h"
#include "framework/FileDialog.h"
#include "framework/Profile.h"
#include "support/Analyst.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QMimeDatabase>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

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

#include "framework/Profile.h"
#include "modes/photometry/Install.h"
#include "modes/time/Install.h"
#include "modes/wave/Install.h"
#include "support/quantitation/TestRuns.h"
#include "support/scan/ScanWindow.h"

#include <QDir>
#include <QFileDialog>
#include <QListWidget>

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
class FileConversion : public CScanWindowTest
{
protected:
    FileConversion() : CScanWindowTest({vInstallWave, vInstallTime, vInstallPhotometry})
    {
        QDir().mkpath(TempPath("out"));
        vSetDestination(TempPath("out"));
    }

    static void vSetDestination(const QString& sFolder) { CProfile("Settings").vSet("FileConvPath", sFolder); }
    static QString Tea(const QString& sName) { return Write(sName, *pTestScan("tea", TwoBands())); }
    static QStringList Outputs() { return QDir(TempPath("out")).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
    static QString Output(const QString& sName) { return Bytes(TempPath("out/" + sName)); }

    /// Converts with ASCII text and these further boxes or buttons on. The steps answer what follows the question.
    void Convert(const QStringList& files, const QStringList& choices, auto... steps)
    {
        analyst.Expect(Press("Select File"), ChooseFiles(files));
        for (const QString& sChoice : choices)
            analyst.Expect(Press(sChoice));
        analyst.Run(Command::FilesConversion, Press("Convert Files"), ExpectMessage("It is overwritten", "Yes"),
                    steps..., Press("Close"));
    }

    const QStringList kAllMethods{"JCAMP-DX file", "Graph meta file"};
    const SStep kCompleted = ExpectMessage("File conversion was completed.");
    const SStep kAborted = ExpectMessage("File conversion was aborted by the error.");
};

SStep ExpectEnabled(const QString& sControl, bool bEnabled)
{
    return Inspect([=](QWidget& dialog) { EXPECT_EQ(pFindControl(dialog, sControl)->isEnabled(), bEnabled); });
}
} // namespace

TEST_F(FileConversion, EachKindGivesTheFormsItHasAndNoWindow)
{
    const auto pDecay = pTestScan<CUVTimeData>("decay", STestCurve::Of([](double t) { return 1 - t / 100; }, 0, 60));
    Convert({Write("a.uds", Copies(*pTestScan("tea", TwoBands()), 2)), Write("b.UDT", *pDecay),
             STestRun().sSave("c.udq"), STestRun().WithoutStandards(CalibType::First).sSave("d.udq"), Tea("e.gds")},
            kAllMethods, ExpectMessage("These were skipped:\ne.gds: files of this kind are not converted."));

    EXPECT_THAT(Outputs(), ElementsAre("a(UDS).DX", "a(UDS).TXT", "a(UDS).WMF", "b(UDT).DX", "b(UDT).TXT", "b(UDT).WMF",
                                       "c(UDQ).TXT", "c(UDQ).WMF", "d(UDQ).TXT"));
    EXPECT_EQ(Output("a(UDS).DX").count("##BLOCK_ID="), 2);
    EXPECT_EQ(Output("a(UDS).TXT").count("\n550.00\t0.800"), 2);
    EXPECT_TRUE(Output("b(UDT).TXT").contains("\n30.0\t0.700"));
    EXPECT_TRUE(Output("c(UDQ).TXT").contains("File Name:\t" + TempPath("c.udq")));
    EXPECT_TRUE(MetafileAsSvg(Bytes(TempPath("out/a(UDS).WMF")), "converted-scan").contains("tea 2"));
    EXPECT_TRUE(MetafileAsSvg(Bytes(TempPath("out/c(UDQ).WMF")), "converted-run").contains("mg/l"));
    EXPECT_THAT(WindowTitles(), IsEmpty());
}

TEST_F(FileConversion, EveryChosenFileIsListedOrRefused)
{
    // The dialog's filter shows the wavelength scans alone; the other typed names count as much.
    const QStringList files{Tea("dich.UDS"),  Tea("dichc.UDC"), Tea("dichc.UDA"),
                            Tea("dichc.UDD"), Tea("lower.uds"), Write("empty.UDS", QByteArray())};
    analyst.Run(Command::FilesConversion, Press("Select File"), ChooseFiles(files),
                ExpectMessage("Unexpected file format"), Inspect([](QWidget& dialog) {
                    QStringList listed;
                    for (const QStringList& row : Table(*dialog.findChild<QListWidget*>()->model()))
                        listed << row;
                    EXPECT_EQ(listed, QStringList({"dich.UDS", "dichc.UDA", "dichc.UDC", "dichc.UDD", "lower.uds"}));
                }),
                Escape());
}

TEST_F(FileConversion, FilesThatGiveNothingAreNamedWithTheReason)
{
    vWriteFile(TempPath("x.txt"), "Just some notes\n");
    const QStringList files{Tea("a.uds"), STestRun().sSave("b.udq"), TempPath("x.txt")};
    Convert(files, {"ASCII text file", "JCAMP-DX file"},
            ExpectMessage("Not every file was converted. These were skipped:\n"
                          "b.udq: its data have none of the chosen forms.\n"
                          "x.txt: files of this kind are not converted."));
    EXPECT_THAT(Outputs(), ElementsAre("a(UDS).DX"));

    Convert({files[0], files[1]}, {}, kCompleted);
}

TEST_F(FileConversion, FixHasEveryItemAndReportFormatThoseOfTheMethod)
{
    const auto pTea = pTestScan("tea", TwoBands());
    pTea->ReportParam().m_bInstrumentBlock = false;
    pTea->ReportParam().m_bDataTable = true;
    STestRun run;
    run.method.m_report.m_bInstrumentBlock = false;
    const QStringList files{Write("a.uds", *pTea), run.sSave("b.udq")};
    const QByteArray source = Bytes(files[0]);

    for (const bool bFix : {true, false})
    {
        SCOPED_TRACE(bFix);
        Convert(files, {bFix ? "Fix" : "Report format"}, kCompleted);
        EXPECT_EQ(Output("a(UDS).TXT").startsWith("Wavelength data table"), !bFix);
        EXPECT_EQ(Output("a(UDS).TXT").contains("\n551.00\t"), bFix);
        EXPECT_EQ(Output("a(UDS).TXT").contains("Slit Width"), bFix);
        EXPECT_EQ(Output("b(UDQ).TXT").contains("Slit Width"), bFix);
    }
    EXPECT_EQ(Bytes(files[0]), source);
}

TEST_F(FileConversion, ABadFileEndsTheBatchAndTheEarlierOnesStay)
{
    const QStringList files{Tea("c.uds"), Write("B.uds", Bytes(Tea("a.uds")).chopped(1)), TempPath("a.uds")};
    Convert(files, {}, ExpectMessage("B.uds can not be used in this program."), kAborted);
    EXPECT_THAT(Outputs(), ElementsAre("a(UDS).TXT"));

    // This one passes the check, and is refused by its document.
    Write("B.uds", QByteArray("not a scan"));
    Convert(files, {}, ExpectMessage("B.uds"), kAborted);
    EXPECT_THAT(Outputs(), ElementsAre("a(UDS).TXT"));
}

TEST_F(FileConversion, AFailedWriteIsToldAndLeavesTheOldOutput)
{
    const QString sTea = Tea("a.uds");
    for (const auto& [sOutput, choices] : {std::pair<QString, QStringList>{"a(UDS).DX", {"JCAMP-DX file"}},
                                           {"a(UDS).TXT", {}},
                                           {"a(UDS).WMF", {"ASCII text file", "Graph meta file"}}})
    {
        Write("out/" + sOutput, QByteArray("old"));
        FailWritesAfter(1000);
        Convert({sTea}, choices, kAborted);
        AllowWrites();
        EXPECT_EQ(Output(sOutput), "old");
    }
    EXPECT_EQ(Outputs().size(), 3);

    vSetDestination(TempPath("gone"));
    Convert({sTea}, {}, kAborted);
}

TEST_F(FileConversion, NothingIsWrittenUntilAllIsInOrder)
{
    const SStep convert = Press("Convert Files");
    const SStep select = Press("Select File");
    const QString sLong(256 - TempPath("out/(uds).TXT").size(), 'x');
    analyst.Run(Command::FilesConversion, convert, ExpectMessage("File is not chosen."),
                // Every chosen file is refused.
                select, ChooseFiles({Write("empty.udq", QByteArray())}), ExpectPlainMessage("Unexpected file format"),
                ExpectEnabled("JCAMP-DX file", true), convert, ExpectMessage("File is not chosen."),
                // The second name is too long by one.
                select, ChooseFiles({Tea("a.uds"), Tea(sLong + ".uds")}), convert,
                ExpectMessage(sLong + "(uds).TXT is over 255 characters"),
                // No method at all.
                Tick("ASCII text file", false), ExpectEnabled("Fix", false), convert,
                ExpectMessage("Conversion method is not chosen."),
                // JCAMP-DX stays ticked, but the first file has no such form.
                Tick("JCAMP-DX file"), select, ChooseFiles({Tea("c.uds"), STestRun().sSave("b.udq")}),
                ExpectEnabled("JCAMP-DX file", false), Photo("files-conversion"), convert,
                ExpectMessage("Conversion method is not chosen."),
                // The analyst thinks better of it.
                Tick("ASCII text file"), convert, ExpectMessage("Continue?", "No"), Escape());

    vSetDestination("");
    analyst.Run(Command::FilesConversion, select, ChooseFiles({TempPath("a.uds")}), convert,
                ExpectMessage("Destination folder is not specified."), Escape());
    EXPECT_THAT(Outputs(), IsEmpty());
}

TEST_F(FileConversion, TheDestinationAndTheFileTypeAreRemembered)
{
    const auto ExpectDestination = [](const QString& sFolder) {
        return Inspect([=](QWidget& dialog) { EXPECT_EQ(sFieldText(dialog, "Destination"), sFolder); });
    };
    CProfile("Settings").vRemove("FileConvPath");
    analyst.Run(Command::FilesConversion, ExpectDestination(sFolder(Folder::Data)), Press("Browse"),
                ChooseFile(TempPath("out")), ExpectDestination(TempPath("out")), Press("Select File"),
                ChooseFile(STestRun().sSave(), "Photometry"), Escape());
    analyst.Run(Command::FilesConversion, Press("Create Folder"), Fill("Folder name", "May"), Press("OK"),
                Press("Select File"), Inspect([](QWidget& dialog) {
                    EXPECT_TRUE(static_cast<QFileDialog&>(dialog).selectedNameFilter().contains("*.udq"));
                }),
                Escape(), Escape());
    analyst.Run(Command::FilesConversion, ExpectDestination(TempPath("out/May")), Escape());
}

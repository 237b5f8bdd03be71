#include "app/MainFrame.h"
#include "app/Vantrel.h"
#include "framework/Clock.h"
#include "libs/files/UVPhotFile.h"
#include "modes/photometry/CalibViews.h"
#include "support/legacy/OlderFiles.h"
#include "support/photometry/PhotometryWindow.h"
#include "support/report/DataSystem.h"

#include <QFileDialog>
#include <QTest>

#include <csignal>

using testing::ElementsAre;

namespace
{
using PhotometryDoc = CPhotometryWindow;

QString sWrite(const QString& sName, const QByteArray& bytes)
{
    vWriteFile(TempPath(sName), bytes);
    return TempPath(sName);
}

QByteArray UtqFile(int iCalibType, int iOrderType, bool bWithStandards)
{
    using Values = std::vector<double>;
    return OlderFile(LegacyLine::Q86X, {.wavelengths = {500, 600},
                                        .concentrations = bWithStandards ? Values{0, 1, 2} : Values{},
                                        .standards = bWithStandards ? Values{0.01, 0, 0.11, 0, 0.31, 0} : Values{},
                                        .sampleNumbers = {1},
                                        .samples = {0.24, 0.08},
                                        .iCalibType = iCalibType,
                                        .iCalibOrder = iOrderType,
                                        .coefficients = {0, 0.02, 5, 5}});
}
} // namespace

TEST_F(PhotometryDoc, OpensTheBinaryFilesOfOlderInstruments)
{
    vOpen(sWrite("a.UDQ", OlderFile(LegacyLine::Q4700, SOlderQuant{})));
    EXPECT_THAT(Results(), ElementsAre(ElementsAre("1", "0.250", "2.50"), ElementsAre("2", "0.750", "7.50")));

    vOpen(sWrite(
        "b.uv3",
        OlderFile(LegacyLine::Q6900,
                  {.iReplicates = 2, .concentrations = {0, 5}, .standards = {0, 0, 0.4, 0.6}, .sampleNumbers = {7}})));
    ASSERT_TRUE(pDoc->bSaveFileAs(TempPath("b.UDQ")));
    vOpen(TempPath("b.UDQ"));
    EXPECT_THAT(Results(), ElementsAre(ElementsAre("7", "1", "0.250", "2.50"), ElementsAre("", "2", "0.750", "7.50")));
    EXPECT_EQ(pDoc->Run().m_settings.GetInstModelForSelectType(), "Q-6900/Q-2300");
    EXPECT_TRUE(pDoc->pGetStandardData()->Measurement(1, 0).m_bManual);
}

// The binary lines' quantitation files hold a date that their runs do not take over; the Q-8500's runs take it.
TEST_F(PhotometryDoc, AnOlderRunWithoutADateSaysThatItIsNotRecorded)
{
    const struct
    {
        LegacyLine line;
        const char* pName;
        QString sDate;
    } cases[] = {{LegacyLine::Q4700, "d.UDQ", "Not recorded"},
                 {LegacyLine::Q6900, "d.UV3", "Not recorded"},
                 {LegacyLine::Q86X, "d.utq", "09:30:00, 03/14/1998"}};
    for (const auto& [line, pName, sDate] : cases)
    {
        SCOPED_TRACE(pName);
        vOpen(sWrite(pName, OlderFile(line, SOlderQuant{})));
        for (int iPass = 0; iPass < 2; ++iPass)
        {
            EXPECT_TRUE(pDoc->sGetText(ResultForm::Export).contains("\nRun Date:\t'" + sDate + '\n'));
            EXPECT_EQ(FirstRecordOf(*pDoc->pGetSampleList()).value("RunDateTime"), '\'' + sDate);
            // A native file keeps no date that the run did not have.
            ASSERT_TRUE(pDoc->bSaveFileAs(TempPath("d2.UDQ")));
            vOpen(TempPath("d2.UDQ"));
        }
    }
}

// Statistics over one measurement are taken only of a sample's own replicates: the file's loader and the pane agree.
TEST_F(PhotometryDoc, AnOlderFileTakesStatisticsOverAsFewAsItsPane)
{
    for (const int iReplicates : {1, 2})
    {
        const int iFewest = iReplicates == 1 ? 2 : 1;
        vOpen(sWrite("c.uv3", OlderFile(LegacyLine::Q6900, {.iReplicates = iReplicates,
                                                            .iStatistics = 1,
                                                            .concentrations = {0, 5},
                                                            .standards = std::vector<double>(2 * iReplicates, 0.4),
                                                            .sampleNumbers = {7},
                                                            .samples = std::vector<double>(iReplicates, 0.3)})));
        EXPECT_EQ(pDoc->Run().m_settings.m_quant.m_iStatisticsNum, iFewest);
        HasTip("Statistics Number", sFormat("Range: %d - 100", iFewest)).act(Pane<CUVCalibListView>());
    }
}

TEST_F(PhotometryDoc, ReadsTheCalibrationCodesOfUtqFiles)
{
    const struct
    {
        QByteArray file;
        QString sLastCell;
        std::size_t uPanes;
    } cases[] = {
        {UtqFile(0, 1, false), "0.080", 1}, {UtqFile(2, 1, false), "3", 2},   {UtqFile(1, 4, false), "8.00", 2},
        {UtqFile(1, 1, true), "1.11", 4},   {UtqFile(1, 4, true), "1.25", 4}, {UtqFile(0, 1, true), "0.080", 4},
    };
    for (int iCase = 0; const auto& [file, sLastCell, uPanes] : cases)
    {
        SCOPED_TRACE(iCase);
        vOpen(sWrite(sFormat("old%d.utq", iCase++), file));
        EXPECT_EQ(Results().at(0).first(), "1 old");
        EXPECT_EQ(Results().at(0).last(), sLastCell);
        EXPECT_EQ(pDoc->Views().size(), uPanes);
    }
    EXPECT_EQ(pDoc->Run().GetDateTime(), SOlderHeader().sDateTime);
    EXPECT_THROW(vWriteFile(pDoc->GetPathName(), "x"), CFileException) << "the file is held";
}

TEST_F(PhotometryDoc, KeepsTheViewOfItsCalibrationGraphWhenThatHasAnExtent)
{
    vOpen(STestRun());
    const SAxisRanges fitted = pDoc->pGetGraph()->Ranges();
    pDoc->pGetGraph()->vShowGrid(true);
    pDoc->pGetGraph()->vSetRange({-1, 4}, {-0.5, 2});
    ASSERT_TRUE(pDoc->bSaveFileAs(TempPath("zoomed.UDQ")));
    vOpen(TempPath("zoomed.UDQ"));
    EXPECT_EQ(pDoc->pGetGraph()->State(), (SCalibGraphObj{true, {-1, 4}, {-0.5, 2}}));

    // A view without extent gives way to the standards; the grid stays as a new graph has it.
    CUVPhotFile file(CMasterDirObj(FileType::GLPPhotometry), STestRun().pRun()->ToRecord());
    file.m_params.m_graph = SCalibGraphObj{true, {2, 2}, {1, 1}};
    vWriteFile(TempPath("flat.GDQ"), [&](QIODevice& out) { ASSERT_TRUE(file.bWrite(out)); });
    vOpen(TempPath("flat.GDQ"));
    EXPECT_EQ(pDoc->pGetGraph()->State(), (SCalibGraphObj{false, fitted.x, fitted.y}));
}

TEST_F(PhotometryDoc, ANewDocumentShowsFiveStandardsMeasuredAtZero)
{
    CUVPhotometryDoc document;
    const CUVStandardData& standards = *document.pGetStandardData();
    ASSERT_EQ(standards.iGetNumSamp(), 5);
    ASSERT_EQ(standards.iGetNumMeasurements(), 3);
    EXPECT_THAT(standards.Settings().m_quant.m_wavelengths, ElementsAre(400));
    for (int iSample = 0; iSample < 5; ++iSample)
    {
        EXPECT_EQ(standards.Sample(iSample).m_dConc, iSample);
        for (int iIndex = 0; iIndex < 3; ++iIndex)
        {
            EXPECT_TRUE(standards.bIsMeasured(iSample, iIndex));
            EXPECT_FALSE(standards.Measurement(iSample, iIndex).m_bManual);
            EXPECT_EQ(standards.dGetAbs(iSample, iIndex, 0), 0.0);
        }
    }
    EXPECT_EQ(standards.GetDateTime(), "");
}

TEST_F(PhotometryDoc, TheWindowOpensAtItsOwnSizeWhereTheMainWindowHasRoom)
{
    MainFrame().resize(1600, 1000);
    vOpen(STestRun());
    EXPECT_EQ(dynamic_cast<QWidget&>(*pDoc->pGetFrame()).size(), QSize(900, 650));
}

TEST_F(PhotometryDoc, RefusesWhatItCannotReadAndKeepsItsPlaceholder)
{
    const QByteArray native = Bytes(STestRun().sSave());
    for (const QString& sPath : {sWrite("native.UV3", native), sWrite("empty.UDQ", {}),
                                 sWrite("cut.UDQ", native.chopped(9)), sWrite("text.UDQ", UtqFile(1, 1, true))})
    {
        CUVPhotometryDoc document;
        analyst.Do([&] { EXPECT_FALSE(document.OnOpenDocument(sPath)); }, ExpectMessage("Unexpected file format"));
        EXPECT_EQ(document.pGetStandardData()->iGetNumSamp(), 5);
    }
    CUVPhotometryDoc document;
    EXPECT_FALSE(document.OnOpenDocument(TempPath("missing.UDQ"))) << "and without a message";
    EXPECT_TRUE(document.OnOpenDocument(sWrite("native.utq", native)));
}

TEST_F(PhotometryDoc, FailedSavesKeepTheOldFileAndSaySo)
{
    vOpen(STestRun());
    const QString sPath = pDoc->GetPathName();
    const QByteArray before = Bytes(sPath);
    FailWritesAfter(100);
    analyst.Run(Command::SaveAs, ChooseFile(sPath), ExpectMessage("already exists", "Yes"),
                ExpectPlainMessage("run.UDQ"));
    analyst.Run(Command::SaveAs, ChooseFile(TempPath("run.WMF")), ExpectPlainMessage("run.WMF : Problem to save"));
    for (const char* pName : {"run.UDQ", "run.TXT", "run.WMF"})
        EXPECT_THROW(pDoc->bSaveFileAs(TempPath(pName)), CFileException) << pName;
    AllowWrites();
    EXPECT_EQ(Bytes(sPath), before);

    analyst.Run(Command::SaveAs, ChooseFile(TempPath("run.DX")), ExpectMessage("File name:run.DX is not correct."));
    EXPECT_FALSE(pDoc->bSaveFileAs(TempPath("run.DX")));
}

TEST_F(PhotometryDoc, SaveAsProposesTheFileUnderItsOwnName)
{
    // Another case of the extension would name another file.
    for (const char* pName : {"run.udq", "run.UDQ"})
    {
        vOpen(STestRun().sSave(pName));
        analyst.Run(Command::SaveAs, Inspect([=](QWidget& dialog) {
                        EXPECT_EQ(sFileName(static_cast<QFileDialog&>(dialog).selectedFiles().value(0)),
                                  QString(pName));
                    }),
                    Escape());
        analyst.Run(Command::Close);
    }
}

TEST_F(PhotometryDoc, AnUnsavedRunAsksBeforeItCloses)
{
    vOpen(STestRun().sSave("v1.2.UDQ"));
    pDoc->vDetachFromFile();
    ASSERT_TRUE(QFile::remove(TempPath("v1.2.UDQ")));
    EXPECT_TRUE(pDoc->sGetText(ResultForm::Export).contains("File Name:\t\n"));

    pDoc->m_bReportRunning = true;
    analyst.Run(Command::Close);
    pDoc->m_bReportRunning = false;
    const QString sQuestion = "v1.2 has not been saved.";
    analyst.Run(Command::Close, ExpectMessage(sQuestion, "Cancel"));
    analyst.Run(Command::Close, ExpectMessage(sQuestion, "Yes"), ChooseFile(TempPath("late.txt")));
    ASSERT_THAT(WindowTitles(), ElementsAre("v1.2"));
    analyst.Run(Command::Close, ExpectMessage(sQuestion, "Yes"), ChooseFile(TempPath("late")));
    EXPECT_THAT(WindowTitles(), ElementsAre());
    vOpen(TempPath("late.UDQ"));
}

TEST_F(PhotometryDoc, ExportsWithoutAWindow)
{
    CClock::vSetRate(0);
    CClock::vSetLocalTime({{2023, 7, 4}, {9, 5, 3}});
    STestRun run;
    run.method.m_instr.m_iSamplingDevice = SamplingDevice::Sipper;
    run.method.m_sAccessory = "micro cell";
    CUVPhotometryDoc document;
    ASSERT_TRUE(document.OnOpenDocument(run.sSave()));
    document.SetTitle("run.UDQ");

    ASSERT_TRUE(document.bSaveFileAs(TempPath("run.wmf")));
    EXPECT_EQ(Bytes(TempPath("run.wmf")).mid(40, 4), " EMF");
    document.vSaveRunText(TempPath("run(UDQ).TXT"));
    QByteArray text = Bytes(TempPath("run(UDQ).TXT"));
    EXPECT_EQ(text.count('\n'), text.count("\r\n"));
    const QStringList blocks = QString(text.replace("\r\n", "\n")).split("\n\n");
    ASSERT_EQ(blocks.size(), 9);
    EXPECT_EQ(blocks[0], "Report Date:\t'09:05:03, 07/04/2023");
    EXPECT_EQ(blocks[1], "Sample:\t'Tea\nFile Name:\trun.UDQ\nRun Date:\t'09:05:03, 07/04/2023\nOperator:\tAda\n"
                         "Comment:\t'Second flush");
    EXPECT_EQ(blocks[2], "Instrument\nModel:\tQ-4710 Spectrophotometer\nSerial Number:\t'0815-042\nROM Version:\t2.10\n"
                         "Option:\tSipper micro cell");
    for (int iBlock = 3; const char* pStart : {"Instrument Parameters\nMeasurement Type:\tPhotometry",
                                               "Sipper\nSipping time:\t2.0 s", "Std.No./Name", "Calibration type:"})
        EXPECT_TRUE(blocks[iBlock++].startsWith(pStart)) << pStart;
    EXPECT_EQ(blocks[7], "Samp.No./Name\tAbs(500.00)\tConc(mg/l)\n1\t0.160\t1.500\t\t");

    CMethodReportParam& report = document.Run().m_settings.m_report;
    report.m_bReportDate = report.m_bRunDate = report.m_bInstrumentBlock = report.m_bAccessory = false;
    report.m_bStandards = report.m_bCalibration = report.m_bResults = false;
    EXPECT_EQ(document.sGetText(ResultForm::Export).count('\n'), 5);
    document.vSetAllReportItems();
    const QString sComplete = document.sGetText(ResultForm::RunText);
    EXPECT_TRUE(sComplete.startsWith("Report Date:\t09:05:03"));
    EXPECT_TRUE(sComplete.contains("Run Date:\t09:05:03") && !sComplete.contains("Sipping time"));
    EXPECT_TRUE(sComplete.endsWith("1.500\t\t\nComment:\tSecond flush\n\n"));
}

TEST_F(PhotometryDoc, ASignalKeepsAnUnsavedRunAsItsWindowHadIt)
{
    const QString sRun = STestRun().sSave("run.UDQ");
    vOpen(sRun);
    pDoc->vDetachFromFile();
    CUVUnknownData& samples = pDoc->Run().m_unknowns;
    ASSERT_GT(samples.iGetNumSamp(), 0);
    const std::vector<double> measured = samples.ShownReadings(0, 0);
    std::vector<double> remeasured = measured;
    for (double& dReading : remeasured)
        dReading += 0.5;
    samples.vSetReadings(0, 0, remeasured);
    const std::vector<double> shown = samples.ShownReadings(0, 0);
    ASSERT_NE(shown, measured);

    raise(SIGHUP);
    ASSERT_TRUE(QTest::qWaitFor([&] { return MainFrame().ChildFrames().empty(); }, 10'000));
    EXPECT_EQ(CVantrel::UnsavedRuns(), QStringList{sRun});
    CUVPhotometryDoc kept;
    ASSERT_TRUE(kept.OnOpenDocument(sRun));
    EXPECT_EQ(kept.Run().m_unknowns.ShownReadings(0, 0), shown);
}

// Keeping a change of an older instrument's run writes a file of this program's own, and leaves the older one whole.
TEST_F(PhotometryDoc, AChangedOlderRunIsKeptInAFileOfItsOwn)
{
    const QString sOlder = sWrite(
        "b.uv3",
        OlderFile(LegacyLine::Q6900,
                  {.iReplicates = 2, .concentrations = {0, 5}, .standards = {0, 0, 0.4, 0.6}, .sampleNumbers = {7}}));
    const QByteArray before = Bytes(sOlder);
    vOpen(sOlder);
    auto& pane = Pane<CUVCalibListView>();
    Fill("Conc Unit", "mg").act(pane);
    QTest::keyClick(pFindControl(pane, "Conc Unit"), Qt::Key_Return);
    QCoreApplication::processEvents();
    analyst.Run(Command::Close, ExpectMessage("Save changes to b.uv3?", "Yes"), ChooseFile(TempPath("b.UDQ")));
    EXPECT_EQ(Bytes(sOlder), before);
    CUVPhotometryDoc kept;
    kept.vLoadFile(TempPath("b.UDQ"));
    EXPECT_EQ(kept.Run().m_settings.m_quant.m_sConcUnit, "mg");
}

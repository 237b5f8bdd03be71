#include "framework/Profile.h"
#include "framework/ResourceString.h"
#include "instrument/InstrumentStatusBar.h"
#include "libs/files/UVProcScanFile.h"
#include "libs/spectrum/UVTimeData.h"
#include "libs/utility/LogDatabase.h"
#include "modes/scan/ScanView.h"
#include "monitor/UVMonitorFrame.h"
#include "report/DDEReport.h"
#include "report/ReportLink.h"
#include "support/PrivateBus.h"
#include "support/monitor/MonitorWindow.h"
#include "support/report/DataSystem.h"

#include <gmock/gmock.h>

#include <mutex>
#include <thread>

#include <QDir>
#include <QMessageBox>
#include <QSet>
#include <sys/file.h>

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace
{
class ScanSeries : public CMonitorWindow
{
protected:
    void vSaveUnderSampleNames()
    {
        theApp().m_bFileNameSuffixSeqNum = true;
        vSetUp([](CUVMethod& method) {
            method.m_sample.m_sFilePath = TempPath("run");
            method.m_sample.m_bAutoFile = method.m_sample.m_bNameAsFile = true;
            method.m_instr.m_dStartWL = 400;
            method.m_instr.m_dEndWL = 300;
        });
    }
    /// Starts a scan and lets it run until some points have arrived, then holds it there.
    void vStartAndHold()
    {
        CClock::vSetRate(0);
        View().GetParentFrame()->ActivateFrame();
        analyst.Run(Command::StartSeries);
        analyst.WaitUntil([this] {
            CClock::vAdvance(2ms);
            return Doc().Graph().bHasPoints();
        });
    }
    const CUVScanData& LastScan() const { return Results<CScanDoc>().back()->DataAt(0); }
};

/// The scans of a native file.
std::vector<SStoredScan> ScansIn(const QString& sPath)
{
    // A name just taken holds an empty file until the run is first written into it.
    if (QFileInfo(sPath).size() == 0)
        return {};
    CUVProcScanFile file(*pOpenFile(sPath));
    EXPECT_TRUE(file.bIsGood()) << sPath.toStdString();
    return file.m_scans;
}

SStep Asks(const QString& sText)
{
    return Inspect([=](QWidget& prompt) {
        EXPECT_THAT(sVisibleText(prompt).toStdString(), testing::HasSubstr(sText.toStdString()));
    });
}
} // namespace

TEST_F(ScanSeries, TheDefaultMethodGivesTheHolmiumBandsWithoutAQuestion)
{
    vAttach({.bInitialized = false});
    vOperate(Command::StartSeries);

    ASSERT_EQ(Results<CScanDoc>().size(), 1);
    CScanDoc& result = *Results<CScanDoc>().front();
    EXPECT_EQ(MainFrame().GetActiveDocument(), &result);
    for (const double dBand : kHolmiumBands)
        EXPECT_THAT(result.GetAt(0).Labels(),
                    testing::Contains(testing::Field(&CDoublePt::x, testing::DoubleNear(dBand, 0.5))));
    EXPECT_TRUE(LastScan().m_run.m_sSerialNumber.startsWith("SIM"));

    // The data have no file of the analyst's, so the window asks; until then their file stays for the next start.
    EXPECT_THAT(Files(), ElementsAre("Sample 1.UDS"));
    EXPECT_THAT(CVantrel::UnsavedRuns(), ElementsAre(sJoinPath(sFolder(Folder::Data), "Sample 1.UDS")));
    analyst.Run(Command::Close, ExpectMessage("has not been saved", "Cancel"));
}

TEST_F(ScanSeries, SkipRepeatAndInsertGiveExactlyTheirFiles)
{
    vAttach();
    vSaveUnderSampleNames();
    vUseTable({"Tea", "Milk", "../Wine"});
    vOperate(Command::StartSeries, Asks("sample 1: \"Tea\""), Press("Yes"), Asks("sample 2"),
             Press("Repeat the last measurement?"), Press("Yes"), Asks("sample 2"), Press("Skip this sample?"),
             Press("Yes"), Asks("sample 3"), Press("Insert a new sample into the sequence?"), Press("Yes"),
             Fill("Name", "Beer"), Press("OK"), Asks("sample 3: \"Beer\""), Press("Yes"), Asks("sample 4"),
             Press("Yes"));
    EXPECT_THAT(Files(TempPath({})), ElementsAre("Beer.UDS", "Tea.UDS", "Tea_001.UDS", "_._Wine.UDS"));
    EXPECT_EQ(LastScan().m_sName, "../Wine");
}

TEST_F(ScanSeries, ProcessingExportsAndTheReportLeaveTheRawFileAsMeasured)
{
    vAttach();
    vSaveUnderSampleNames();
    vWriteFile(TempPath("a(uds).dx"), "someone else's");
    UsePdfPrinter(TempPath("report.pdf"));
    vSetUp([](CUVMethod& method) {
        method.m_sample.m_sName = "a";
        method.m_sample.m_bAutoJcamp = method.m_sample.m_bAutoMeta = method.m_sample.m_bAutoText = true;
        method.m_instr.m_iReplicates = 2;
        method.m_process.m_steps = {{.m_iKind = SMethodStep::Kind::Mean}};
        method.m_monitor.m_bAutoReport = true;
        method.m_monitor.m_bDataWindow = false;
    });
    vOperate(Command::StartSeries);

    EXPECT_THAT(Files(TempPath({})), ElementsAre("a(uds).dx", "a_001(UDS).DX", "a_001(UDS).TXT", "a_001(UDS).WMF",
                                                 "a_001.UDP", "a_001.UDS", "report.pdf"));
    EXPECT_THAT(Results<CScanDoc>(), testing::IsEmpty());
    EXPECT_TRUE(PdfPages(TempPath("report.pdf")).join("").contains("Mean"));
    const auto* pRaw = static_cast<CScanDoc*>(analyst.Open(TempPath("a_001.UDS")));
    EXPECT_EQ(pRaw->GetSize(), 2);
    EXPECT_FALSE(pRaw->DataAt(1).pGetProcessStep<CFilterStep>());
    EXPECT_TRUE(static_cast<CScanDoc*>(analyst.Open(TempPath("a_001.UDP")))->DataAt(1).pGetProcessStep<CFilterStep>());
}

TEST_F(ScanSeries, TheCellsAreMeasuredInTurnAndGatheredInOneWindow)
{
    vAttach({.iModel = Model::Q4710, .iAccessory = Accessory::SixCell});
    vSetUp([](CUVMethod& method) {
        method.m_instr.m_dStartWL = 360;
        method.m_instr.m_dEndWL = 340;
        method.m_instr.m_multiCell.m_iCells = 3;
        method.m_monitor.m_bDataWindow = false;
        method.m_monitor.m_bAccumulate = true;
    });
    for (const int iCell : {1, 2, 3})
        bench->vPutInCell(iCell, {SampleKind::NeutralFilter, iCell * 0.25});
    vOperate(Command::StartSeries, Press("Yes"));

    ASSERT_EQ(Results<CScanDoc>().size(), 1);
    const CScanDoc& gathered = *Results<CScanDoc>().front();
    ASSERT_EQ(gathered.GetSize(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(gathered.DataAt(i).dGetDataByXValue(350), (i + 1) * 0.25, 0.01);
    // That window drops its oldest curves in time, so the files stay.
    EXPECT_EQ(Files().size(), 3);
}

TEST_F(ScanSeries, ATimeScanGivesTheInitialRate)
{
    vAttach();
    vSetUp([](CUVMethod& method) {
        method.m_instr.m_iMeasMode = MeasMode::TimeScan;
        method.m_instr.m_iScanTime = 20;
        method.m_process.m_iKineticEnd = 4;
    });
    bench->vInsert({SampleKind::Reaction, 1});
    vOperate(Command::StartSeries);
    const double dPerMinute = 60 * kReactionRate * std::exp(-kReactionRate * 2);
    EXPECT_NEAR(static_cast<const CUVTimeData&>(LastScan()).KineticData().dSlope, dPerMinute, 0.02 * dPerMinute);
}

TEST_F(ScanSeries, AMultiCellTimeScanGivesOneCurveForEachCell)
{
    vAttach({.iModel = Model::Q4710, .iAccessory = Accessory::TwelveCell});
    // The last cells of the positioner count as much as the first.
    for (const auto& [iCells, iFilled] : {std::pair{4, 3}, std::pair{12, 11}})
    {
        vSetUp([iCells](CUVMethod& method) {
            method.m_instr.m_iMeasMode = MeasMode::TimeScan;
            method.m_instr.m_multiCell.m_bTimeScan = true;
            method.m_instr.m_multiCell.m_iCells = iCells;
        });
        bench->vPutInCell(iFilled, {SampleKind::NeutralFilter, 0.7});
        vOperate(Command::StartSeries, Press("Yes"));
        const CScanDoc& result = *Results<CScanDoc>().back();
        ASSERT_EQ(result.GetSize(), iCells);
        EXPECT_EQ(result.DataAt(iCells - 1).m_iCell, iCells);
        EXPECT_EQ(result.DataAt(iFilled - 1).m_iCell, iFilled);
        EXPECT_NEAR(*result.DataAt(iFilled - 1).CalcData(), 0.7, 0.01);
    }
}

TEST_F(ScanSeries, StopKeepsWhatHasArrivedAndTheWindowCannotCloseMeanwhile)
{
    vAttach();
    vStartAndHold();
    Picture(MainFrame(), "monitor-scanning");
    EXPECT_FALSE(analyst.Enabled(Command::StartSeries));
    EXPECT_FALSE(analyst.Enabled(Command::EditMethod));
    analyst.Run(Command::Close, Asks("currently busy"), Press("OK"));
    vOperate(Command::StopCommand);
    EXPECT_GT(LastScan().iGetNumPts(), 0);
    EXPECT_LT(LastScan().iGetNumPts(), Doc().Method().ScanParameters().iGetNumberOfSamples());
}

// A scan cut short by a pulled cable says so in its title, its file, its report, its report record, every export and
// its print, and offers none of the sheets; a whole scan does neither.
TEST_F(ScanSeries, AScanCutShortIsMarkedSoAndOffersNoSheets)
{
    vAttach();
    vSaveUnderSampleNames();
    const std::vector<Command> sheets{Command::Properties, Command::Scale, Command::EditSampleComment};
    for (const auto& [iMode, sName, sExtension] :
         {std::tuple(MeasMode::WavelengthScan, "Sample 1", ".UDS"), {MeasMode::TimeScan, "Sample 2", ".UDT"}})
    {
        const QString sFile = QString(sName) + sExtension;
        vSetUp([iMode](CUVMethod& method) { method.m_instr.m_iMeasMode = iMode; });
        vStartAndHold();
        bench->vPullCable();
        CClock::vSetRate(CBench::kClockRate);
        analyst.Expect(ExpectPlainMessage("is not responding"));
        vAwaitRest();
        analyst.vFinishSteps();

        CScanDoc& cut = *Results<CScanDoc>().back();
        EXPECT_EQ(cut.GetTitle(), sFile + " (incomplete)");
        Picture(MainFrame(), "cut-" + sFile);
        for (const Command id : sheets)
            EXPECT_FALSE(analyst.Enabled(id)) << sName << ' ' << int(id);
        const auto scans = ScansIn(TempPath(sFile));
        ASSERT_EQ(scans.size(), 1);
        EXPECT_FALSE(scans[0].m_data.m_bComplete);
        EXPECT_EQ(FirstRecordOf(dynamic_cast<CReportSource&>(*cut.pGetScanView())).value("SampleName"),
                  sFormat("'%s (incomplete)", sName));
        UsePdfPrinter(TempPath("cut.pdf"));
        cut.pGetScanView()->vReportWithoutPreview();
        EXPECT_THAT(PdfPages(TempPath("cut.pdf")).value(0).toStdString(),
                    testing::HasSubstr(sFormat("%s (incomplete)", sName).toStdString()));
        ASSERT_TRUE(cut.bFileSaveAs(TempPath("cut.TXT")));
        EXPECT_THAT(Bytes(TempPath("cut.TXT")).toStdString(),
                    testing::HasSubstr(sFormat("Sample:\t%s (incomplete)\n", sName).toStdString()));
        EXPECT_THAT(OutputsWithout(cut, {cut.pGetScanView()}, sFormat("%s (incomplete)", sName)), testing::IsEmpty());

        bench->vPlugIn();
        analyst.WaitUntil([this] { return View().bCanExecute(); });
    }
    vOperate(Command::StartSeries);
    EXPECT_THAT(Results<CScanDoc>().back()->GetTitle().toStdString(), testing::Not(testing::HasSubstr("incomplete")));
    for (const Command id : sheets)
        EXPECT_TRUE(analyst.Enabled(id)) << int(id);
}

// While a time scan runs, what it has measured is on the disk, marked unfinished, at least every ten seconds.
TEST_F(ScanSeries, ATimeScanIsOnTheDiskWhileItRuns)
{
    vAttach();
    vSaveUnderSampleNames();
    vSetUp([](CUVMethod& method) { method.m_instr.m_iMeasMode = MeasMode::TimeScan; });
    const QString sFile = TempPath("Sample 1.UDT");
    const auto dKeptUpTo = [&] {
        const auto scans = ScansIn(sFile);
        return scans.empty() || scans[0].m_data.m_y.empty()
                   ? -1.0
                   : scans[0].m_data.m_dFirstX + scans[0].m_data.m_dStepX * double(scans[0].m_data.m_y.size() - 1);
    };
    vStartAndHold();
    const CClock::TimePoint start = CClock::Now();
    analyst.WaitUntil([&] {
        CClock::vAdvance(20ms);
        return dKeptUpTo() >= 30;
    });
    // The file was at most ten seconds behind, with a margin for the time that passed while it was written.
    EXPECT_LT(CClock::Now() - start, 45s);
    EXPECT_FALSE(ScansIn(sFile).at(0).m_data.m_bComplete);
    EXPECT_THAT(CVantrel::UnfinishedRuns(), ElementsAre(sFile));

    CClock::vSetRate(CBench::kClockRate);
    vAwaitRest();
    EXPECT_TRUE(ScansIn(sFile).at(0).m_data.m_bComplete);
    EXPECT_EQ(dKeptUpTo(), 60);
    EXPECT_THAT(CVantrel::UnfinishedRuns(), testing::IsEmpty());
}

// A keep that fails is told in the monitor at once, with its cause, while the run goes on, whichever kind of run it
// keeps; the next keep that succeeds takes it back. Meanwhile another program holds the kept file.
TEST_F(ScanSeries, AKeepThatFailsIsToldInTheMonitorAtOnceWhileTheRunGoesOn)
{
    vAttach({.iModel = Model::Q9100, .bAutoSampler = true});
    vUseTable({"a", "b", "c"});
    CInstrumentStatusBar& bar = *static_cast<CUVMonitorFrame*>(View().GetParentFrame())->pGetStatusBar();
    const auto measureUntil = [&](const std::function<bool()>& condition) {
        analyst.WaitUntil([&] {
            CClock::vAdvance(20ms);
            return condition();
        });
    };
    for (const MeasMode mode : {MeasMode::TimeScan, MeasMode::Photometry})
    {
        SCOPED_TRACE(static_cast<int>(mode));
        vSetUp([mode](CUVMethod& method) {
            method.vSetMeasurementType({{}, mode});
            method.vSetSamplingDevice(SamplingDevice::AutoSampler);
            method.m_instr.m_iScanTime = 60;
            method.m_quant.m_wavelengths = {350};
            method.m_quant.m_iCalibType = CalibType::None;
            method.m_quant.m_standards.clear();
        });
        CClock::vSetRate(0);
        View().GetParentFrame()->ActivateFrame();
        analyst.Run(Command::StartSeries);
        measureUntil([] { return !CVantrel::UnfinishedRuns().isEmpty(); });
        const QString sKept = CVantrel::UnfinishedRuns().front();
        EXPECT_TRUE(bar.sKeepFailure().isEmpty());
        {
            QFile holder(sKept);
            ASSERT_TRUE(holder.open(QIODevice::ReadOnly));
            ASSERT_EQ(flock(holder.handle(), LOCK_EX), 0);
            measureUntil([&] { return !bar.sKeepFailure().isEmpty(); });
            EXPECT_TRUE(View().bIsJobRunning());
            const std::string sShown = sVisibleText(bar).toStdString();
            EXPECT_THAT(sShown, HasSubstr("Not kept on the disk since "));
            EXPECT_THAT(sShown, HasSubstr("It is open in another window or program."));
        }
        measureUntil([&] { return bar.sKeepFailure().isEmpty(); });
        EXPECT_TRUE(View().bIsJobRunning());
        EXPECT_THAT(CVantrel::UnfinishedRuns(), ElementsAre(sKept));
        EXPECT_THAT(sVisibleText(bar).toStdString(), Not(HasSubstr("Not kept")));

        CClock::vSetRate(CBench::kClockRate);
        vAwaitRest();
    }
}

TEST_F(ScanSeries, ALinkPutInPlaceOfTheKeptFileLeadsNeitherTheKeepsNorTheRunAway)
{
    vAttach();
    vSaveUnderSampleNames();
    vSetUp([](CUVMethod& method) { method.m_instr.m_iMeasMode = MeasMode::TimeScan; });
    const QString sKept = TempPath("Sample 1.UDT");
    const QString sElsewhere = TempPath("elsewhere.txt");
    vWriteFile(sElsewhere, "not a run");
    vStartAndHold();
    analyst.WaitUntil([&] {
        CClock::vAdvance(20ms);
        return QFileInfo(sKept).size() > 0;
    });
    QFile::remove(sKept);
    QFile::link(sElsewhere, sKept);

    CClock::vSetRate(CBench::kClockRate);
    vAwaitRest();
    EXPECT_EQ(Bytes(sElsewhere), "not a run");
    EXPECT_TRUE(QFileInfo(sKept).isSymLink());
    // The run went on under a name of its own, and was filed there whole.
    const QString sFiled = TempPath("Sample 1_001.UDT");
    ASSERT_EQ(ScansIn(sFiled).size(), 1u);
    EXPECT_TRUE(ScansIn(sFiled).at(0).m_data.m_bComplete);
    EXPECT_EQ(Results<CScanDoc>().back()->GetPathName(), sFiled);
    EXPECT_THAT(CVantrel::UnfinishedRuns(), testing::IsEmpty());
}

TEST_F(ScanSeries, StationsFilingIntoOneFolderAtOnceNeverShareAName)
{
    vAttach();
    vSaveUnderSampleNames();
    CClock::vSetRate(0); // every name is chosen within the same second
    for (const bool bNumbered : {true, false})
    {
        std::mutex mutex;
        QStringList chosen;
        std::vector<std::thread> stations;
        for (int iStation = 0; iStation < 2; ++iStation)
            stations.emplace_back([&] {
                for (int i = 0; i < 10; ++i)
                {
                    const QString sPath =
                        Doc().sMakeUniqueFileName("Shared", TempPath({}), {".UDS", ".TXT"}, bNumbered) + ".UDS";
                    const std::scoped_lock lock(mutex);
                    chosen << sPath;
                }
            });
        for (std::thread& station : stations)
            station.join();
        EXPECT_EQ(QSet<QString>(chosen.begin(), chosen.end()).size(), 20) << bNumbered;
        for (const QString& sPath : chosen)
            EXPECT_TRUE(QFileInfo::exists(sPath)) << sPath.toStdString();
        for (const QString& sPath : chosen)
            vReleaseName(sPath);
        EXPECT_TRUE(Files(TempPath({})).filter("Shared").isEmpty()) << "a name given up stays taken";
    }
}

// A run that a crash cut while it was filed into the analyst's folder comes back as that file, which stays filed
// whatever becomes of the window.
TEST_F(ScanSeries, ARunCutByACrashWhereTheAnalystFilesItStaysFiled)
{
    vAttach();
    vSaveUnderSampleNames();
    vSetUp([](CUVMethod& method) { method.m_instr.m_iMeasMode = MeasMode::TimeScan; });
    const QString sFile = TempPath("Sample 1.UDT");
    vStartAndHold();
    std::optional<SLeftRuns> left;
    analyst.WaitUntil([&] {
        CClock::vAdvance(20ms);
        // The note follows the keep.
        return !ScansIn(sFile).empty() && !CVantrel::UnfinishedRuns().isEmpty() && (left = LeftRuns(), true);
    });
    CClock::vSetRate(CBench::kClockRate);
    vCrashLeaving(*left);
    vAttach();
    analyst.vFinishSteps();

    ASSERT_EQ(Results<CScanDoc>().size(), 1);
    CScanDoc& window = *Results<CScanDoc>().front();
    EXPECT_EQ(window.GetPathName(), sFile);
    EXPECT_THAT(CVantrel::UnsavedRuns(), testing::IsEmpty());
    EXPECT_THAT(CVantrel::UnfinishedRuns(), testing::IsEmpty());
    window.pGetFrame()->ActivateFrame();
    analyst.Run(Command::Close);
    EXPECT_TRUE(QFileInfo::exists(sFile));
}

// Runs without a name of their own are numbered through the session, and their files and windows take their names.
TEST_F(ScanSeries, RunsWithoutANameAreToldApartAndTheirFilesAndWindowsFollowTheirCurves)
{
    vAttach({.iModel = Model::Q4710, .iAccessory = Accessory::SixCell});
    vSetUp([](CUVMethod& method) {
        method.m_instr.m_multiCell.m_iCells = 1;
        method.m_monitor.m_bAccumulate = true;
    });
    vOperate(Command::StartSeries, Press("Yes"));
    vOperate(Command::StartSeries, Press("Yes"));
    // The files stay while their windows hold the data unsaved.
    EXPECT_THAT(Files(), ElementsAre("Sample 1.UDS", "Sample 2.UDS"));
    CScanDoc& overlay = *Results<CScanDoc>().at(1);
    ASSERT_TRUE(overlay.bFileSaveAs(TempPath("overlay.DX")));
    const QString sJcamp = Bytes(TempPath("overlay.DX"));
    EXPECT_EQ(sJcamp.count("##TITLE=Sample 1\n"), 1);
    EXPECT_EQ(sJcamp.count("##TITLE=Sample 2\n"), 1);
    vSetUp([](CUVMethod& method) {
        method.m_instr.m_multiCell.m_iCells = 3;
        method.m_sample.m_bAutoFile = method.m_sample.m_bNameAsFile = true;
        method.m_sample.m_sFilePath = TempPath("run");
    });
    vOperate(Command::StartSeries, Press("Yes"));
    QStringList titles;
    QStringList curves;
    for (const CScanDoc* pDoc : Results<CScanDoc>())
    {
        titles << pDoc->GetTitle();
        curves << pDoc->DataAt(0).GetNameForGraph();
    }
    Picture(MainFrame(), "runs-named");
    EXPECT_THAT(titles,
                ElementsAre("Sample 1", "Overlay1", "Sample 2", "Sample 3.UDS", "Sample 4.UDS", "Sample 5.UDS"));
    EXPECT_THAT(curves, ElementsAre("Sample 1", "Sample 1", "Sample 2", "Sample 3", "Sample 4", "Sample 5"));
    EXPECT_THAT(Files(TempPath("")), testing::IsSupersetOf({"Sample 3.UDS", "Sample 4.UDS", "Sample 5.UDS"}));
}

TEST_F(ScanSeries, ARunThatEndsWithTheProgramKeepsItsFile)
{
    vAttach();
    vStartAndHold();
    vEnd();
    EXPECT_THAT(Files(), ElementsAre("Sample 1.UDS"));
}

TEST_F(ScanSeries, AnEarlierReportKeepsItsNameAndExportsNeedAutomaticSaving)
{
    vAttach();
    const QString sEarlier = sJoinPath(sFolder(Folder::Data), "Tea 0.5.UVR");
    vWriteFile(sEarlier, "yesterday's");
    theApp().m_bFileNameSuffixSeqNum = true;
    vSetUp([](CUVMethod& method) {
        method.m_sample.m_sName = "Tea 0.5";
        method.m_sample.m_bAutoText = true;
        method.m_report.m_bExcelReport = method.m_monitor.m_bAutoReport = true;
    });
    vOperate(Command::StartSeries);
    EXPECT_EQ(Bytes(sEarlier), "yesterday's");
    EXPECT_THAT(Files(), ElementsAre("Tea 0.5.UVR", "Tea 0.5_001.UDS", "Tea 0.5_001.UVR"));
}

TEST_F(ScanSeries, AWindowThatWasOpenedOnlyForATemplateReportClosesAfterIt)
{
    const CPrivateBus bus;
    const auto pLink = pOpenReportLink();
    vAttach();
    vSaveUnderSampleNames();
    vSetUp([](CUVMethod& method) {
        method.m_monitor.m_bDataWindow = false;
        method.m_report.m_bReportTemplate = method.m_monitor.m_bAutoReport = true;
        method.m_report.m_sReportTemplate = sIdleMacro();
    });
    vOperate(Command::StartSeries);
    ASSERT_EQ(Results<CScanDoc>().size(), 1U);
    EXPECT_EQ(FetchReport().records.size(), 1);
    analyst.WaitUntil([this] { return Results<CScanDoc>().empty(); });
    EXPECT_EQ(Files(TempPath("")).size(), 1);
}

TEST_F(ScanSeries, AtTheWindowLimitARunKeepsItsFileAndNoOtherStarts)
{
    vAttach();
    vStartAndHold();
    while (!theApp().bIsWindowLimitReached())
        theApp().pGetTemplate(TemplateId::SampleTable)->OpenDocumentFile({}, false);
    analyst.Do([] { CClock::vSetRate(CBench::kClockRate); }, ExpectMessage("The run is saved as"));
    vAwaitRest();
    EXPECT_THAT(Files(), ElementsAre("Sample 1.UDS"));
    vOperate(Command::StartSeries, ExpectMessage("maximum number of windows"));
}

TEST_F(ScanSeries, AtTheWindowLimitOneMessageInFrontTellsItForTheWholeSeries)
{
    vAttach();
    vUseTable({"a", "b", "c"});
    CDocument* pLast = nullptr;
    while (!theApp().bIsWindowLimitReached())
        pLast = theApp().pGetTemplate(TemplateId::SampleTable)->OpenDocumentFile({}, false);
    pLast->OnCloseDocument();
    // The prompt for the next sample waits until the message has been read.
    const SStep inFront = Inspect([](QWidget& prompt) {
        EXPECT_EQ(QApplication::activeModalWidget(), &prompt);
        for (const QWidget* pWindow : QApplication::topLevelWidgets())
            EXPECT_FALSE(pWindow->isVisible() && qobject_cast<const QMessageBox*>(pWindow)) << "under the prompt";
    });
    vOperate(Command::StartSeries, Press("Yes"), inFront, Press("Yes"), ExpectMessage("The run is saved as"), inFront,
             Press("Yes"));
    EXPECT_EQ(Results<CScanDoc>().size(), 1);
    EXPECT_EQ(Files().size(), 3);
}

TEST_F(ScanSeries, AFileThatCannotBeWrittenIsAskedAbout)
{
    vAttach();
    vSaveUnderSampleNames();
    vSetUp([](CUVMethod& method) { method.m_sample.m_sFilePath = TempPath("gone/run"); });
    vOperate(Command::StartSeries, Press("Check target disk and retry to save"),
             Press("Save to application directory"));
    EXPECT_THAT(Files(), ElementsAre("Sample 1.UDS"));
    vOperate(Command::StartSeries, Press("Don't save"));
    ASSERT_EQ(Results<CScanDoc>().size(), 2);
    EXPECT_EQ(Results<CScanDoc>().back()->GetPathName(), TempPath("gone/Sample 2"));
    vOperate(Command::StartSeries, Inspect([](QWidget&) { QDir().mkdir(TempPath("gone")); }),
             Press("Check target disk and retry to save"));
    EXPECT_EQ(Files(TempPath("gone")).size(), 1);
}

TEST_F(ScanSeries, ACablePulledAtAnyStepIsReportedAndMeasuringGoesOn)
{
    vAttach({.iAccessory = Accessory::Sipper});
    vSaveUnderSampleNames();
    vSetUp([](CUVMethod& method) { method.m_instr.m_bZeroInst = true; });
    // After the prompt come the sip, the move, the zero and the scan.
    for (int iStep = 1; iStep <= 4; ++iStep)
    {
        vOperate(Command::StartSeries, Inspect([&](QWidget&) { bench->vPullCableAtRequest(iStep); }), Press("Yes"),
                 ExpectPlainMessage("is not responding"));
        EXPECT_FALSE(View().bCanExecute());
        bench->vPlugIn();
        analyst.WaitUntil([this] { return View().bCanExecute(); });
    }
    vOperate(Command::StartSeries, Press("Yes"));
    EXPECT_EQ(LastScan().GetXValueRange(), (CDoubleRange{300, 400}));

    CUVEventDatabase log;
    ASSERT_TRUE(log.bInit());
    EXPECT_EQ(
        std::ranges::count_if(log.Records(),
                              [](const CUVEventRecord& record) { return record.m_sText.contains("not responding"); }),
        4);
}

TEST_F(ScanSeries, ReadingsThatCannotBeReadingsAreToldAsSuchAndTheLinkStays)
{
    vAttach();
    for (const double dReading : {std::nan(""), -HUGE_VAL, -1.0, 1e308})
    {
        bench->vSetDefects({.dReading = dReading});
        vOperate(Command::StartSeries, ExpectWarning("The instrument sent values that cannot be readings"));
        EXPECT_TRUE(View().bCanExecute()) << dReading;
    }
}

TEST_F(ScanSeries, OnePressOfTheKeyStartsTheSeriesOrAnswersOnePrompt)
{
    vAttach();
    vSaveUnderSampleNames();
    vUseTable({"a", "b"});
    const auto secondIsAsked = [] {
        return QApplication::activeModalWidget() &&
               sVisibleText(*QApplication::activeModalWidget()).contains("sample 2");
    };
    analyst.Do([this] { bench->vPressStartKey(); }, Asks("sample 1"),
               Inspect([this](QWidget&) { bench->vPressStartKey(); }), Until(secondIsAsked), Press("No"));
    vAwaitRest();
    EXPECT_THAT(Files(TempPath({})), ElementsAre("a.UDS"));
}

TEST_F(ScanSeries, AKeyPressedInTheMiddleOfAnOperationIsDropped)
{
    vAttach();
    CClock::vSetRate(0);
    analyst.Run(Command::Zero);
    bench->vPressStartKey();
    analyst.WaitUntil([this] { return Doc().pGetInstrument()->bIsKeyDown(); });
    CClock::vSetRate(CBench::kClockRate);
    vAwaitRest();
    EXPECT_FALSE(Doc().pGetInstrument()->bIsKeyDown());
    EXPECT_THAT(Results<CScanDoc>(), testing::IsEmpty());
}

TEST_F(ScanSeries, AKeyThatStartsNothingAnswersAPromptWhichBringsTheWindowBack)
{
    vAttach({.iModel = Model::QH3550});
    vSaveUnderSampleNames();
    vUseTable({"a"});
    MainFrame().showMinimized();
    analyst.Run(Command::StartSeries, Inspect([this](QWidget&) {
                    EXPECT_FALSE(MainFrame().isMinimized());
                    bench->vPressStartKey();
                }),
                Until([] { return !QApplication::activeModalWidget(); }));
    vAwaitRest();
    EXPECT_THAT(Files(TempPath({})), ElementsAre("a.UDS"));
}

TEST_F(ScanSeries, TheMethodSurvivesARestartAndComesBackFromItsData)
{
    vAttach();
    vSaveUnderSampleNames();
    vOperate(Command::StartSeries);
    vSetUp([](CUVMethod& method) { method.m_instr.m_dStartWL = 650; });
    analyst.Do([this] { EXPECT_TRUE(bCloseMainWindow()); }, Press("Close the lamps, then close the monitor window?"),
               Press("Yes"));
    EXPECT_FALSE(bench->Status().m_bD2LampLit);

    vRestart();
    vAwaitRest();
    EXPECT_EQ(Doc().Method().m_instr.m_dStartWL, 650);
    analyst.Open(TempPath("Sample 1.UDS"));
    analyst.Run(Command::ReflectMethod, ExpectMessage("analysis condition", "Yes"));
    EXPECT_EQ(Doc().Method().m_instr.m_dStartWL, 400);
}

// The panel's XY rows give where the stage is: the holder's sample position at the prompts, the last point after.
TEST_F(ScanSeries, ThePanelFollowsTheStageFromPointToPoint)
{
    vAttach({.iModel = Model::Q9100, .bXYStage = true});
    ASSERT_EQ(Doc().Method().m_instr.m_iSamplingDevice, SamplingDevice::XYStage);
    const std::vector<CDoublePt> points{{150, 50}, {250, 150}};
    vSetUp([&](CUVMethod& method) {
        method.vSetXYStageParam({0, points});
        method.m_instr.m_dStartWL = 400;
        method.m_instr.m_dEndWL = 390;
    });
    vUseTable({"a", "b"});
    const CInstrumentStatusBar& bar = *static_cast<CUVMonitorFrame*>(View().GetParentFrame())->pGetStatusBar();
    QStringList shown;
    const auto sPanel = [&] {
        QCoreApplication::processEvents();
        return sFieldText(const_cast<CInstrumentStatusBar&>(bar), "X coordinate") + ", " +
               sFieldText(const_cast<CInstrumentStatusBar&>(bar), "Y coordinate");
    };
    const auto look = Inspect([&](QWidget&) { shown << sPanel(); });
    const CDoublePt sample = CXYStageParam::GetSamplefolder(0).samplePosition;
    const QString sSample = sFormat("%.1f, %.1f", sample.x, sample.y);
    vOperate(Command::StartSeries, look, Press("Yes"), look, Press("OK"), look, Press("Yes"), look, Press("OK"));
    EXPECT_EQ(shown, (QStringList{sSample, sSample, sSample, sSample}));
    EXPECT_EQ(sPanel(), "250.0, 150.0");
}

namespace
{
/// A series whose file holds several runs of one sample, caught after the first.
struct SSeveralRuns
{
    const char* pName;
    SBenchSetup bench;
    std::function<void(CUVMethod&)> change;
    QStringList answers; ///< To the prompts before the first measurement.
    QStringList table;   ///< The sample table, if the series goes through one.
};

void PrintTo(const SSeveralRuns& runs, std::ostream* pStream)
{
    *pStream << runs.pName;
}

class SeveralRuns : public ScanSeries, public testing::WithParamInterface<SSeveralRuns>
{
};

void vExpectMarked(const CScanDoc& document)
{
    EXPECT_THAT(document.GetTitle().toStdString(), testing::EndsWith(" (incomplete)"));
    EXPECT_FALSE(document.bHasFinishedData()) << "The sheets are offered.";
    EXPECT_THAT(document.sGetReportText(document.ReportedData()).toStdString(), testing::HasSubstr("(incomplete)"));
}
} // namespace

// A file that holds a sample's replicates, cells or points is complete only once it has all of them. Killed after the
// first, the program leaves a file that the next start offers and marks; stopped there, the window says so at once.
TEST_P(SeveralRuns, AreCompleteOnlyTogether)
{
    const SSeveralRuns& runs = GetParam();
    vAttach(runs.bench);
    if (!runs.table.isEmpty())
        vUseTable(runs.table);
    vSetUp([&](CUVMethod& method) {
        runs.change(method);
        method.m_instr.m_iReplicates = 2;
        method.m_instr.m_dCycleTime = 60;
    });
    View().GetParentFrame()->ActivateFrame();
    for (const QString& sAnswer : runs.answers)
        analyst.Expect(Press(sAnswer));
    analyst.Run(Command::StartSeries);
    std::optional<SLeftRuns> left;
    analyst.WaitUntil([&] {
        const QStringList kept = CVantrel::UnfinishedRuns();
        const auto scans = kept.isEmpty() ? std::vector<SStoredScan>() : ScansIn(kept.front());
        if (scans.empty() || !std::ranges::all_of(scans, [](const auto& scan) { return scan.m_data.m_bComplete; }))
            return false;
        left = LeftRuns();
        View().OnStopCommand();
        return true;
    });
    vAwaitRest();
    ASSERT_EQ(Results<CScanDoc>().size(), 1);
    vExpectMarked(*Results<CScanDoc>().front());

    ASSERT_EQ(left->unfinished.size(), 1);
    vCrashLeaving(*left);
    vAttach(runs.bench);
    analyst.vFinishSteps();
    ASSERT_EQ(Results<CScanDoc>().size(), 1);
    vExpectMarked(*Results<CScanDoc>().front());
}

INSTANTIATE_TEST_SUITE_P(ScanSeries, SeveralRuns,
                         testing::ValuesIn(std::vector<SSeveralRuns>{
                             {"Replicates", {}, [](CUVMethod&) {}},
                             {"CellsOfATimeScan",
                              {.iModel = Model::Q4710, .iAccessory = Accessory::SixCell},
                              [](CUVMethod& method) {
                                  method.m_instr.m_iMeasMode = MeasMode::TimeScan;
                                  method.m_instr.m_iScanTime = 20;
                                  method.m_instr.m_multiCell.m_bTimeScan = true;
                                  method.m_instr.m_multiCell.m_iCells = 3;
                              },
                              {"Yes"}},
                             {"Vials",
                              {.iModel = Model::Q9100, .bAutoSampler = true},
                              [](CUVMethod& method) { method.vSetSamplingDevice(SamplingDevice::AutoSampler); },
                              {},
                              {"tea", "milk"}},
                             {"TableRows",
                              {},
                              [](CUVMethod& method) {
                                  method.m_instr.m_iMeasMode = MeasMode::TimeScan;
                                  method.m_instr.m_iScanTime = 20;
                              },
                              {"Yes"},
                              {"tea", "milk"}},
                             {"StagePoints",
                              {.iModel = Model::QH3550, .bXYStage = true},
                              [](CUVMethod& method) {
                                  const SSamplefolder holder = CXYStageParam::GetSamplefolder(0);
                                  const CDoublePt first{holder.rangeX.dLow, holder.rangeY.dLow};
                                  method.vSetXYStageParam({0, {first, {first.x + 5, first.y + 2}}});
                              },
                              {"Yes", "OK"},
                              {"wafer"}},
                         }),
                         [](const auto& info) { return info.param.pName; });

namespace
{
class HeldRuns : public ScanSeries, public testing::WithParamInterface<MeasMode>
{
protected:
    std::vector<CDocument*> Windows() const
    {
        std::vector<CDocument*> windows = Results<CDocument>();
        std::erase(windows, &Doc());
        return windows;
    }
};
} // namespace

// A run that only its window holds keeps its file until the window saves it or gives it up, so that a crash loses no
// run: the next start offers those of every such window and the one that was being measured.
TEST_P(HeldRuns, StayOnTheDiskUntilTheirWindowsSaveOrDropThem)
{
    const SBenchSetup setup{.iModel = Model::Q9100, .bAutoSampler = true};
    vAttach(setup);
    vUseTable({"a", "b", "c"});
    vSetUp([](CUVMethod& method) {
        method.vSetMeasurementType({{}, GetParam()});
        method.vSetSamplingDevice(SamplingDevice::AutoSampler);
        method.m_instr.m_iScanTime = 20;
        method.m_quant.m_wavelengths = {350};
        method.m_quant.m_iCalibType = CalibType::None;
        method.m_quant.m_standards.clear();
    });
    vOperate(Command::StartSeries);
    vOperate(Command::StartSeries);
    const std::size_t iHeld = Windows().size();
    ASSERT_GE(iHeld, 2);
    EXPECT_EQ(Files().size(), iHeld);
    EXPECT_EQ(CVantrel::UnsavedRuns().size(), iHeld);

    // Saved elsewhere, the run leaves the data folder; given up, it is gone.
    Windows().front()->pGetFrame()->ActivateFrame();
    analyst.Run(Command::SaveAs,
                ChooseFile(TempPath("mine" + Windows().front()->GetDocTemplate()->Filter().sExtension)));
    Windows().back()->pGetFrame()->ActivateFrame();
    analyst.Run(Command::Close, ExpectMessage("has not been saved", "No"));
    EXPECT_EQ(Files().size(), iHeld - 2);
    EXPECT_EQ(CVantrel::UnsavedRuns().size(), iHeld - 2);

    CClock::vSetRate(0);
    View().GetParentFrame()->ActivateFrame();
    analyst.Run(Command::StartSeries);
    std::optional<SLeftRuns> left;
    analyst.WaitUntil([&] {
        CClock::vAdvance(20ms);
        return !CVantrel::UnfinishedRuns().isEmpty() && (left = LeftRuns(), true);
    });
    CClock::vSetRate(CBench::kClockRate);
    vOperate(Command::StopCommand);
    EXPECT_EQ(left->unsaved.size(), iHeld - 2);

    vCrashLeaving(*left);
    vAttach(setup);
    analyst.vFinishSteps();
    EXPECT_EQ(Windows().size(), iHeld - 1);
    EXPECT_EQ(std::ranges::count_if(
                  Windows(), [](const CDocument* pWindow) { return pWindow->GetTitle().endsWith(" (incomplete)"); }),
              1);
}

INSTANTIATE_TEST_SUITE_P(ScanSeries, HeldRuns,
                         testing::Values(MeasMode::WavelengthScan, MeasMode::TimeScan, MeasMode::Photometry),
                         [](const auto& info) {
                             return info.param == MeasMode::WavelengthScan ? "Wavelength"
                                    : info.param == MeasMode::TimeScan     ? "Time"
                                                                           : "Photometry";
                         });

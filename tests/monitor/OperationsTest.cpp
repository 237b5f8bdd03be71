#include "app/HelpViewer.h"
#include "app/OpenDocParams.h"
#include "app/StartupOptionsProp.h"
#include "framework/Profile.h"
#include "instrument/InstrumentStatusBar.h"
#include "instrument/MiniStatusFrame.h"
#include "libs/files/UVProcScanFile.h"
#include "libs/processing/StepText.h"
#include "libs/spectrum/UVTimeData.h"
#include "modes/scan/RunFile.h"
#include "monitor/HandOver.h"
#include "monitor/UVMonitorFrame.h"
#include "support/PrivateBus.h"
#include "support/monitor/MonitorWindow.h"
#include "support/quantitation/TestRuns.h"
#include "support/spectrum/TestScans.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTreeWidget>
#include <gmock/gmock.h>

#include <bit>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace
{
using Operations = CMonitorWindow;

class Automating : public CMonitorWindow
{
protected:
    CPrivateBus bus;
};

struct EveryModel : CMonitorWindow, testing::WithParamInterface<int>
{
};

QString sWriteScan(const QString& sName, const CUVScanData& data)
{
    vWriteFile(TempPath(sName), [&](QIODevice& out) { EXPECT_TRUE(MakeRunFile({&data}).bWrite(out)); });
    return TempPath(sName);
}

QStringList Extensions(const SFileTypes& types)
{
    QStringList extensions;
    for (const CDocTemplate* pTemplate : types.templates)
        extensions << pTemplate->Type().sExtension;
    return extensions;
}
} // namespace

TEST_P(EveryModel, IsReadyAtTheStartAndAnswersEveryOperationThatItOffers)
{
    vAttach({.iModel = static_cast<Model>(GetParam())});
    bench->vInsert({});
    const auto operate = [this](Command id, auto... steps) {
        if (View().CommandState(id).bEnabled)
            vOperate(id, steps...);
    };
    operate(Command::Initialize);
    operate(Command::GreenWavelength);
    operate(Command::Zero);
    operate(Command::MeasureAttenuator, Press("OK"));
    operate(Command::SampleZero, Insert(SampleKind::Shutter), Press("Continue"));
    bench->vInsert({});
    operate(Command::LampUsage, Press("Close"));
    vOperate(Command::StartSeries);
    EXPECT_EQ(Results<CScanDoc>().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(, EveryModel, testing::Range(1, 14));

// The row of a model that is not built in reaches the search for instruments, the status bar and the commands.
TEST_F(Operations, ANewModelNeedsOnlyItsRowInTheModelTable)
{
    SModel model = ModelInfo(Model::Q6901);
    model.iModel = static_cast<Model>(static_cast<int>(iHighestModelCode()) + 1);
    model.sName = "Q-1500 Spectrophotometer";
    model.aTypeNames.clear();
    model.sSettingsKey = "Q1500";
    model.sStartupFileKey = "Startup Q15 File";
    model.iNewMethodPlace = 0;
    model.slitWidths = {2, 2};
    model.iSlitDecimals = 1;
    model.aFeatures = {Feature::FoundOnSerialPort, Feature::NoGLPLog};
    model.iBaudRate = 9600; // a speed of none of the built-in models
    const CAddedModel added(model);
    vAttach({.iModel = model.iModel});
    ASSERT_EQ(Doc().Method().iGetModel(), model.iModel);
    CInstrumentStatusBar& bar = *static_cast<CUVMonitorFrame*>(View().GetParentFrame())->pGetStatusBar();
    analyst.WaitUntil([&] { return sFieldText(bar, "Slit:") == "2.0 nm"; });
    EXPECT_FALSE(analyst.Enabled(Command::GLPLog));

    // Once detached, it is found on its serial port at its own speed.
    Doc().OnCloseDocument();
    analyst.Run(Command::Instruments, Inspect([](QWidget& dialog) {
                    const CCells rows = Table(*dialog.findChild<QTreeWidget*>()->model());
                    ASSERT_EQ(rows.size(), 1);
                    EXPECT_EQ(rows[0].value(0), "Q-1500 Spectrophotometer");
                }),
                Press("Close"));
}

TEST_F(Operations, ZeroAndBaselineCancelWhatIsInTheBeam)
{
    vAttach();
    bench->vInsert({SampleKind::NeutralFilter, 0.4});
    analyst.Run(Command::ReadData);
    vOperate(Command::SetWavelength, Fill("Wavelength", "432.1"), Press("OK"));
    vOperate(Command::ReadCurrentData);
    vOperate(Command::Zero);
    vOperate(Command::ReadCurrentData);
    const CCells rows = Table(*theApp().pFindTakeDataView());
    ASSERT_EQ(rows.size(), 2);
    EXPECT_THAT(rows[0].join(' ').toStdString(), testing::ContainsRegex("432.10nm 0.(40|39)"));
    EXPECT_THAT(rows[1].join(' ').toStdString(), testing::ContainsRegex("0.00[01]Abs"));

    bench->vInsert(SampleKind::Holmium);
    vSetUp([](CUVMethod& method) { method.m_instr.m_iBaseline = 1; });
    vOperate(Command::RecordBaseline, Press("OK"));
    vOperate(Command::StartSeries);
    EXPECT_NEAR(Results<CScanDoc>().at(0)->DataAt(0).dGetDataByXValue(451.3), 0, 0.01);
}

TEST_F(Operations, AnotherAccessoryDropsTheValidationResultsOnlyInTheValidationMode)
{
    vAttach();
    for (const auto& [iMode, bKept] : {std::pair(OptionMode::None, true), {OptionMode::GLP, false}})
    {
        vSetUp([iMode](CUVMethod& method) { method.m_iOptionMode = iMode; });
        Doc().m_glpResults[GLPType::Noise] = {.m_iType = GLPType::Noise, .m_iJudgement = GLPJudgement::Ok};
        const SamplingDevice iDevice = iMode == OptionMode::GLP ? SamplingDevice::SixCell : SamplingDevice::Sipper;
        analyst.Do([&] { EXPECT_TRUE(View().bCloseInstrument(iDevice, false, false)); });
        EXPECT_EQ(Doc().Method().m_instr.m_iSamplingDevice, iDevice);
        EXPECT_EQ(Doc().m_glpResults.contains(GLPType::Noise), bKept) << static_cast<int>(iMode);
    }
}

// A crash loses no change of the method or of the sample table: each is stored as it is made.
TEST_F(Operations, TheMethodAndTheSampleTableAreStoredAsSoonAsTheyChange)
{
    vAttach();
    vSetUp([](CUVMethod& method) { method.m_instr.m_dStartWL = 650; });
    vUseTable({"a", "b"});
    CUVMethod stored(SBenchSetup().iModel);
    ASSERT_TRUE(stored.bReadFromRegistry(Doc().sSettingsSection()));
    EXPECT_EQ(stored.m_instr.m_dStartWL, 650);
    EXPECT_TRUE(stored.m_instr.m_bUseSampleTable);
    EXPECT_EQ(CProfile(Doc().sSettingsSection() + "/Sample Table").Load<CUVSampleTable>().m_entries.size(), 2);
}

// A start-up method file that can be read is kept; one that cannot is told of once and then forgotten.
TEST_F(Operations, AStartupMethodFileThatFailsIsToldOfOnceAndDropped)
{
    const QString sKey = ModelInfo(SBenchSetup().iModel).sStartupFileKey;
    const QString sGood = TempPath("delayed.UVM");
    CUVMethod delayed(SBenchSetup().iModel);
    delayed.m_instr.m_iDelay = 7;
    vWriteFile(sGood, [&](QIODevice& file) { EXPECT_TRUE(delayed.bSaveMethodFile(file)); });

    const CProfile settings("Settings");
    settings.vSet("StartMethod", 2);
    for (const auto& [sFile, bLoads] : {std::pair(sGood, true), {TempPath("gone.UVM"), false}})
    {
        settings.vSet(sKey, sFile);
        if (!bLoads)
            analyst.Expect(ExpectWarning("The selected method file can not find."));
        vAttach();
        analyst.vFinishSteps();
        // After a failure the latest method serves, which is the one that the good file gave.
        EXPECT_EQ(Doc().Method().m_instr.m_iDelay, 7) << sFile.toStdString();
        EXPECT_EQ(settings.sGet(sKey), bLoads ? sFile : QString());
        vEnd();
    }
    // The next start says nothing, and the latest method serves.
    vAttach();
    EXPECT_EQ(settings.iGet("StartMethod"), 2);
}

// A fixed start-up method is never written by the monitor, so the points of the stage outlast the program on their own:
// with a fixed method that the settings hold, and with one that they lack.
TEST_F(Operations, EditedStagePointsComeBackWithAFixedStartupMethod)
{
    CProfile("Settings").vSet("StartMethod", static_cast<int>(StartMethod::Fixed));
    // The matrix that the dialog offers first: two points along each axis at the ends of the largest holder's range.
    const CXYStageParam corners{0, {{10, 10}, {10, 290}, {290, 10}, {290, 290}}};
    for (const auto& [iModel, bHeld] : {std::pair(Model::Q5210, true), {Model::Q8800, false}})
    {
        const SBenchSetup setup{.iModel = iModel, .bXYStage = true};
        if (bHeld)
            CUVMethod(iModel).vWriteToRegistry(CStartupOptions::sFixedMethodSection(iModel));
        CXYStageParam().vSaveCoordfile();
        vAttach(setup);
        ASSERT_EQ(Doc().Method().m_instr.m_iSamplingDevice, SamplingDevice::XYStage);
        ASSERT_TRUE(Doc().Method().m_xyStage.m_coords.empty());
        vOperate(Command::XYPosition, Press("Set matrix"), Press("OK"), Press("OK"));
        ASSERT_EQ(Doc().Method().m_xyStage, corners);
        vEnd();

        vAttach(setup);
        EXPECT_EQ(Doc().Method().m_xyStage, corners) << ModelInfo(iModel).sSettingsKey.toStdString();
        vEnd();
    }
}

TEST_F(Operations, TheLargeFiguresKeepTheirOwnHelpAndEscape)
{
    vAttach();
    vOperate(Command::InstrumentStatus);
    CMiniStatusFrame* pWindow = nullptr;
    for (QWidget* pWidget : QApplication::topLevelWidgets())
        if (auto* pFrame = dynamic_cast<CMiniStatusFrame*>(pWidget))
            pWindow = pFrame;
    ASSERT_TRUE(pWindow && pWindow->isVisible());
    pWindow->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(pWindow));

    // Keys go through the shortcuts of the window beneath, as a desktop delivers them.
    QTest::keyClick(pWindow->windowHandle(), Qt::Key_F1);
    const CHelpViewer* pViewer = nullptr;
    for (QObject* pChild : MainFrame().children())
        if (auto* pFound = dynamic_cast<CHelpViewer*>(pChild))
            pViewer = pFound;
    ASSERT_TRUE(pViewer && pViewer->pGetTopic());
    EXPECT_EQ(pViewer->pGetTopic()->sTitle, "Large figures");

    pWindow->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(pWindow));
    QTest::keyClick(pWindow->windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(pWindow->isVisible());
}

TEST_F(Automating, AClientMeasuresProcessesAndExports)
{
    vAttach();
    CBusClient client;
    const QString sOle = "/UVOle";
    EXPECT_EQ(client.Error(sOle, "SaveData", {TempPath("a.DX")}), "No data window is open.");

    CClock::vSetRate(0);
    client.Call(sOle, "StartSeries");
    EXPECT_FALSE(client.Call<bool>(sOle, "IsIdle"));
    EXPECT_THAT(client.Error(sOle, "StartSeries").toStdString(), testing::HasSubstr("A run is going on. Wait until"));
    CClock::vSetRate(CBench::kClockRate);
    analyst.WaitUntil([&] { return client.Call<bool>(sOle, "IsIdle"); });

    EXPECT_THAT(client.Error(sOle, "LetSmooth", {0, 3, 1, 1}).toStdString(), testing::HasSubstr("between 5 and 101"));
    client.Call(sOle, "LetSmooth", {0, 3, 5, 1});
    EXPECT_THAT(client.Call<QList<double>>(sOle, "LetPeak", {1, 0.05, 0}),
                testing::Contains(testing::DoubleNear(536.6, 0.5)));
    // As many passes as the smoothing dialog offers and a data file holds.
    client.Call(sOle, "LetSmooth", {1, 0, 5, 100});
    client.Call(sOle, "LetSmooth", {3, 0, 3, 20});
    EXPECT_THAT(client.Error(sOle, "LetSmooth", {2, 0, 5, 101}).toStdString(), testing::HasSubstr("between 1 and 100"));
    EXPECT_THAT(client.Error(sOle, "LetSmooth", {3, 0, 3, 21}).toStdString(), testing::HasSubstr("between 1 and 20"));
    client.Call(sOle, "LetPane", {"none"});
    // A caller's long text comes back short.
    const QString sLong = 'A' + QString(100'000, 'x') + 'Z';
    for (const auto& [sPath, pMethod] : {std::pair(sOle, "LetPane"), {"/", "CreateObject"}})
    {
        const QString sError = client.Error(sPath, pMethod, {sLong});
        EXPECT_TRUE(sError.contains("\"Axx") && sError.contains("xxZ\".") && sError.size() < 200) << sError.size();
    }
    client.Call(sOle, "SaveData", {TempPath("a.DX")});
    EXPECT_TRUE(Bytes(TempPath("a.DX")).contains("##JCAMP-DX"));
    EXPECT_EQ(client.Error(sOle, "SaveData", {TempPath("a.doc")}),
              "The extension must be one of .UDS, .DX, .TXT, .WMF; it chooses the format.");
    EXPECT_FALSE(QFile::exists(TempPath("a.doc")));

    // A save that fails says why, in every format, and leaves what is not a file as it is.
    const auto failure = [&](const QString& sName) { return client.Error(sOle, "SaveData", {TempPath(sName)}); };
    ASSERT_EQ(mkfifo(QFile::encodeName(TempPath("pipe.UDS")).constData(), 0600), 0);
    QFile::link(TempPath("pipe.UDS"), TempPath("to-pipe.DX"));
    EXPECT_EQ(failure("pipe.UDS"), "Could not save file " + TempPath("pipe.UDS") + "\nIt is a pipe, not a file.");
    EXPECT_EQ(failure("to-pipe.DX"), "Could not save file " + TempPath("to-pipe.DX") + "\nIt is a link to " +
                                         TempPath("pipe.UDS") + ", which is a pipe, not a file.");
    EXPECT_TRUE(QFileInfo(TempPath("pipe.UDS")).exists() && !QFileInfo(TempPath("pipe.UDS")).isFile());
    FailWritesAfter(10);
    for (const char* pName : {"full.UDS", "full.DX", "full.TXT", "full.WMF"})
        EXPECT_EQ(failure(pName),
                  "Could not save file " + TempPath(pName) + '\n' + QString::fromLocal8Bit(std::strerror(EFBIG)));
    AllowWrites();

    client.Call(sOle, "LetDerivative", {1, 3, 7});
    EXPECT_TRUE(Results<CScanDoc>().at(0)->DataAt(0).bIsDerivative());
    UsePdfPrinter(TempPath("a.pdf"));
    client.Call(sOle, "LetPrintReport");
    EXPECT_FALSE(PdfPages(TempPath("a.pdf")).isEmpty());

    CUVScanData& scan = Results<CScanDoc>().at(0)->DataAt(0);
    scan.vSetSavedSteps(CProcessList(kMostSteps, scan.ProcessList().front()));
    EXPECT_THAT(client.Error(sOle, "LetSmooth", {0, 3, 5, 1}).toStdString(),
                testing::HasSubstr("processed 1000 times, as often as its data file can record"));
}

// Save As and the bus take the formats that a document writes from the format table; the bus's refusal names them.
TEST_F(Automating, EveryWayOutOfAWindowOffersTheFormatsOfTheTableThatItsDocumentWrites)
{
    vAttach();
    const auto pDecay = pTestScan<CUVTimeData>("decay", STestCurve::Of([](double t) { return 1 - t / 100; }, 0, 60));
    const struct
    {
        QString sPath;
        const char* pFilters;
        const char* pBusExtensions;
    } cases[] = {
        {sWriteScan("b.udt", *pDecay), ".UDT .DX .TXT .TXT .TXT .WMF", ".UDT, .DX, .TXT, .WMF"},
        {STestRun().sSave("c.udq"), ".UDQ .TXT .WMF", ".UDQ, .TXT, .WMF"},
        {STestRun().WithoutStandards().sSave("d.udq"), ".UDQ .TXT", ".UDQ, .TXT, .WMF"},
    };
    CBusClient client;
    QDir().mkpath(TempPath("out"));
    for (const auto& [sPath, pFilters, pBusExtensions] : cases)
    {
        SCOPED_TRACE(sPath.toStdString());
        CDocument& document = *analyst.Open(sPath);
        const auto& exporter = dynamic_cast<const CExporter&>(document);
        const auto* pScans = dynamic_cast<const CScanDoc*>(&document);
        const bool bHasGraph = pScans || static_cast<CUVPhotometryDoc&>(document).pGetGraph();

        const SFileTypes types =
            pScans ? theApp().GetFileFilter(pScans->Mode().type) : theApp().GetPhotometryFileFilter(bHasGraph);
        QStringList exports, offered;
        for (const CDocTemplate* pTemplate : types.templates | std::views::drop(1))
            exports << pTemplate->Type().sFilterName;
        for (const SExportFormat& format : ExportFormats())
            if (exporter.bOffers(format) && (bHasGraph || format.id != TemplateId::Metafile))
                offered << format.pFilterName;
        EXPECT_EQ(Extensions(types).join(' '), pFilters);
        EXPECT_EQ(exports, offered);

        EXPECT_EQ(client.Error("/UVOle", "SaveData", {TempPath("out/a.doc")}),
                  QString("The extension must be one of ") + pBusExtensions + "; it chooses the format.");
        for (const SExportFormat& format : ExportFormats())
        {
            if (pExportFormatFor(format.pExtension) != &format)
                continue;
            const QString sOutput = TempPath("out/" + sBaseName(sPath) + format.pExtension);
            if (exporter.bOffers(format))
                client.Call("/UVOle", "SaveData", {sOutput});
            EXPECT_EQ(QFile::exists(sOutput), exporter.bOffers(format)) << format.pExtension;
        }
        document.OnCloseDocument();
    }
}

TEST_F(Automating, ANewExportFormatNeedsOnlyItsRowInTheFormatTable)
{
    // A template and a run option above the highest that the tables hold, so that a real new row cannot clash.
    int iHighestOption = RunOption::BackToMonitor;
    for (const SExportFormat& format : ExportFormats())
        iHighestOption = std::max(iHighestOption, format.iRunOption);
    const int kNewOption = int(std::bit_floor(unsigned(iHighestOption))) << 1;
    const auto iNewId = static_cast<TemplateId>(int(std::ranges::max(DocTypeRows(), {}, &SDocTypeRow::id).id) + 1);
    const CAddedExportFormat added({.id = iNewId,
                                    .pFilterName = "JCAMP-DX Link Files (*.jdx)",
                                    .pExtension = ".JDX",
                                    .write = &CExporter::bWriteJCAMP,
                                    .iExporters = Exporter::ModeScans,
                                    .iRunOption = kNewOption});
    vAttach();
    EXPECT_EQ(Extensions(theApp().GetFileFilter(DataType::Time)).join(' '), ".UDT .DX .TXT .TXT .TXT .WMF .JDX");
    EXPECT_EQ(Extensions(theApp().GetFileFilter(DataType::GLP)).join(' '), ".UDS .DX .TXT .WMF");
    EXPECT_EQ(Extensions(theApp().GetPhotometryFileFilter(true)).join(' '), ".UDQ .TXT .WMF");

    analyst.Open(sWriteScan("a.uds", *pTestScan("tea", TwoBands())));
    analyst.Run(Command::SaveAs, ChooseFile(TempPath("saved.jdx"), "JCAMP-DX Link Files (*.jdx)"));
    EXPECT_TRUE(Bytes(TempPath("saved.jdx")).startsWith("##TITLE="));

    CBusClient client;
    EXPECT_EQ(client.Error("/UVOle", "SaveData", {TempPath("a.doc")}),
              "The extension must be one of .UDS, .DX, .TXT, .WMF, .JDX; it chooses the format.");
    client.Call("/UVOle", "SaveData", {TempPath("bus.jdx")});
    EXPECT_EQ(Bytes(TempPath("bus.jdx")), Bytes(TempPath("saved.jdx")));

    EXPECT_THAT(RunFileEndings(CUVMethod()), testing::Contains("(UDS).JDX"));
    COpenDocParams run(sWriteScan("run.uds", *pTestScan("tea", TwoBands())), static_cast<int>(TemplateId::Wave));
    OnOpenRunFile(RunOption::Window | RunOption::KeepFile | kNewOption, run);
    EXPECT_TRUE(Bytes(TempPath("run(UDS).JDX")).startsWith("##TITLE="));
    EXPECT_FALSE(QFile::exists(TempPath("run(UDS).DX")));
}

TEST_F(Automating, ASeriesThatCannotStartOffLineSaysWhy)
{
    vAttach();
    CBusClient client;
    bench->vPullCable();
    analyst.WaitUntil([this] { return !Doc().pGetInstrument()->bIsCommunicating(); });
    EXPECT_THAT(client.Error("/UVOle", "StartSeries").toStdString(), testing::HasSubstr("is not responding. Check"));
    bench->vPlugIn();
    analyst.WaitUntil([&] { return client.Call<bool>("/UVOle", "IsIdle"); });
}

TEST_F(Automating, AHomeThatCannotBeWrittenIsNamedWhileTheBusIsServed)
{
    // Where the program's folders would be lies a file: nobody can write there, not even root.
    vWriteFile(TempPath("share"), QByteArray("a file"));
    qputenv("XDG_DATA_HOME", TempPath("share").toUtf8());
    Automation::vStop();
    SStep told = ExpectWarning("The folder " + TempPath("share/Orvane/Quorlan") + " cannot be written.");
    told.act = [expect = told.act](QWidget& box) {
        EXPECT_FALSE(CBusClient().Call<QString>("/UVOle", "GetVersion").isEmpty());
        expect(box);
    };
    analyst.Do([this] { vAttach(); }, told);

    const QString sProgramFolder = TempPath("share/Orvane/Quorlan");
    const auto noticeIsUp = [] {
        return std::ranges::any_of(QApplication::topLevelWidgets(), [](const QWidget* pWindow) {
            return pWindow->isVisible() && qobject_cast<const QMessageBox*>(pWindow);
        });
    };
    const SStep offersNoSuchFolder = Inspect([&, this](QWidget& query) {
        EXPECT_THAT(sVisibleText(query).toStdString(), testing::HasSubstr("/Data cannot be written."));
        EXPECT_FALSE(pFindControl(query, "Save to application directory"));
        CInstrumentStatusBar& bar = *static_cast<CUVMonitorFrame*>(View().GetParentFrame())->pGetStatusBar();
        EXPECT_THAT(sVisibleText(bar).toStdString(), testing::HasSubstr("Waiting..."));
        // The log's warning came while the scan was measured, and holds up neither the series nor the query.
        EXPECT_TRUE(noticeIsUp());
    });
    vOperate(Command::StartSeries, offersNoSuchFolder, Press("Check target disk and retry to save"), offersNoSuchFolder,
             Escape(),
             ExpectWarning("The log " + sProgramFolder + "/EventLog.sqlite cannot be used.\nThe folder " +
                           sProgramFolder + " cannot be written.\nUntil it can, its entries are lost."));

    // The run stays in its window, from where Save As chooses another folder.
    ASSERT_EQ(Results<CScanDoc>().size(), 1);
    CScanDoc& run = *Results<CScanDoc>().front();
    EXPECT_EQ(run.GetTitle(), "Sample 1");
    EXPECT_FALSE(QFileInfo::exists(run.GetPathName()));
    run.pGetFrame()->ActivateFrame();
    analyst.Run(Command::SaveAs, ChooseFile(TempPath("kept.UDS")));
    EXPECT_EQ(CUVProcScanFile(*pOpenFile(TempPath("kept.UDS"))).m_scans.size(), 1);
}

TEST_F(Operations, ARunThatIsNotSavedStaysInItsWindow)
{
    vAttach();
    // Where the run's folder would be lies a file: nobody can write there, not even root.
    vWriteFile(TempPath("file"), QByteArray("a file"));
    vUseTable({"a"});
    // A photometry run is named after the series, a scan after its sample.
    const std::pair<MeasMode, QString> modes[] = {
        {MeasMode::WavelengthScan, "a"}, {MeasMode::TimeScan, "a"}, {MeasMode::Photometry, "Sample"}};
    for (const auto& [mode, sTitle] : modes)
    {
        SCOPED_TRACE(static_cast<int>(mode));
        vSetUp([mode](CUVMethod& method) {
            method.vSetMeasurementType({{}, mode});
            method.m_instr.m_dStartWL = 420;
            method.m_instr.m_dEndWL = 300;
            method.m_instr.m_iScanTime = 5;
            method.m_quant.m_iCalibType = CalibType::None;
            method.m_sample.m_bAutoFile = method.m_sample.m_bNameAsFile = true;
            method.m_sample.m_sFilePath = TempPath("file/run");
        });
        const auto before = Results<CDocument>();
        vOperate(Command::StartSeries, Press("Yes"), Inspect([](QWidget& query) {
                     EXPECT_THAT(sVisibleText(query).toStdString(), testing::HasSubstr("/file cannot be written."));
                 }),
                 Press("Don't save"));

        const auto after = Results<CDocument>();
        ASSERT_EQ(after.size(), before.size() + 1);
        CDocument& run = *after.back();
        EXPECT_EQ(run.GetTitle(), sTitle);
        EXPECT_FALSE(QFileInfo::exists(run.GetPathName()));
        if (auto* pScans = dynamic_cast<CScanDoc*>(&run))
            EXPECT_GT(pScans->DataAt(0).iGetNumPts(), 1);
        else
            EXPECT_TRUE(static_cast<CUVPhotometryDoc&>(run).Run().m_unknowns.bIsMeasured(0, 0));
    }
    EXPECT_THAT(Files(), testing::IsEmpty());
}

TEST_F(Automating, StopClosesAnOpenPrompt)
{
    vAttach();
    vUseTable({"a"});
    CBusClient client;
    analyst.Do([&] { client.Call("/UVOle", "StartSeries"); },
               Inspect([&](QWidget&) { client.Call("/UVOle", "StopSeries"); }));
    vAwaitRest();
    EXPECT_THAT(Results<CScanDoc>(), testing::IsEmpty());
}

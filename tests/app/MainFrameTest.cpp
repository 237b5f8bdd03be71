#include "app/Shell.h"

#include "app/KeptRuns.h"
#include "app/StartupOptionsProp.h"
#include "app/UVMethodDoc.h"
#include "app/Vantrel.h"
#include "framework/Automation.h"
#include "framework/ToolBar.h"
#include "libs/method/validation/UVGLPCalcParam.h"
#include "support/PrivateBus.h"

#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <set>

namespace
{
using enum Command;
using CCommands = std::vector<Command>;

struct MainWindow : Shell
{
    std::vector<Bar> ShownBars() const
    {
        std::vector<Bar> bars{Bar::Standard, Bar::Spectrum, Bar::Instrument, Bar::Measurement, Bar::DataProcess};
        std::erase_if(bars, [this](Bar bar) { return !MainFrame().ToolBar(bar).isVisible(); });
        return bars;
    }

    CCommands Buttons(Bar bar) const { return MainFrame().ToolBar(bar).ShownCommands(); }
};
} // namespace

TEST_F(MainWindow, ToolbarsComeAndGoWithTheActiveWindow)
{
    EXPECT_THAT(ShownBars(), ElementsAre(Bar::Standard));
    analyst.Open(Scan("a.uds"));
    EXPECT_THAT(ShownBars(), ElementsAre(Bar::Standard, Bar::Spectrum, Bar::DataProcess));
    Picture(MainFrame(), "main-window");
    analyst.Run(Close);
    EXPECT_THAT(ShownBars(), ElementsAre(Bar::Standard));
}

TEST_F(MainWindow, ToolbarChoicesPlacesAndSizeSurviveARestart)
{
    analyst.Open(Scan("a.uds"));
    analyst.Run(SpectrumToolbar);
    analyst.Run(LargeToolbar);
    MainFrame().addToolBar(Qt::LeftToolBarArea, &MainFrame().ToolBar(Bar::DataProcess));
    ASSERT_TRUE(bCloseMainWindow());

    vRestart();
    EXPECT_THAT(ShownBars(), ElementsAre(Bar::Standard));
    EXPECT_EQ(MainFrame().ToolBar(Bar::Standard).iconSize(), QSize(32, 32));
    analyst.Open(TempPath("a.uds"));
    EXPECT_THAT(ShownBars(), ElementsAre(Bar::Standard, Bar::DataProcess));
    EXPECT_EQ(MainFrame().toolBarArea(&MainFrame().ToolBar(Bar::DataProcess)), Qt::LeftToolBarArea);
    EXPECT_FALSE(analyst.Checked(SpectrumToolbar));
}

TEST_F(MainWindow, ADamagedLayoutIsReportedAndIgnored)
{
    CProfile("Toolbars").vSet("Layout", QByteArray("rubbish"));
    analyst.Do([this] { vRestart(); }, ExpectMessage("LoadBarState"));
    EXPECT_THAT(ShownBars(), ElementsAre(Bar::Standard));
}

// The runs that a crash left wait in one list that holds nothing up: the bus is served and nothing is modal. What the
// analyst does not open stays kept, noted, for the next start.
TEST_F(MainWindow, TheRunsThatACrashLeftWaitInOneListUntilTheAnalystDecides)
{
    const CPrivateBus bus;
    const QString sMeasured = Scan("measured.UDS");
    const QString sHeld = Scan("held.UDS");
    const QString sGone = TempPath("gone.UDS");
    CVantrel::vNoteUnfinishedRun(sMeasured, true);
    CVantrel::vNoteUnsavedRun(sHeld, true);
    CVantrel::vNoteUnsavedRun(sGone, true);
    const auto Offer = [this] {
        auto* pOffer = MainFrame().findChild<CKeptRunsDlg*>();
        return pOffer && pOffer->isVisible() ? pOffer : nullptr;
    };

    vRestart();
    ASSERT_TRUE(Offer());
    EXPECT_TRUE(Automation::bIsRunning());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_THAT(Offer()->Runs(),
                ElementsAre(testing::Field(&SKeptRun::sPath, sMeasured), testing::Field(&SKeptRun::sPath, sHeld)));
    Offer()->reject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Offer(), nullptr);
    EXPECT_THAT(CVantrel::UnfinishedRuns(), ElementsAre(sMeasured));
    EXPECT_THAT(CVantrel::UnsavedRuns(), ElementsAre(sHeld));

    vRestart();
    ASSERT_TRUE(Offer());
    Offer()->vChoose(1, true);
    Offer()->vOpenChosen();
    ASSERT_TRUE(Offer());
    EXPECT_THAT(Offer()->Runs(), ElementsAre(testing::Field(&SKeptRun::sPath, sMeasured)));
    EXPECT_EQ(MainFrame().GetActiveDocument()->GetPathName(), sHeld);
    EXPECT_THAT(CVantrel::UnfinishedRuns(), ElementsAre(sMeasured));
    EXPECT_THAT(CVantrel::UnsavedRuns(), testing::IsEmpty());
    Offer()->vOpenAll();
    EXPECT_EQ(Offer(), nullptr);
    EXPECT_THAT(CVantrel::UnfinishedRuns(), testing::IsEmpty());
}

// The list names each run's mode by what its file holds, so that a run comes back in its own.
TEST_F(MainWindow, AKeptRunIsListedWithItsSampleModeAndWhetherItWasCut)
{
    const auto With = [](CUVProcScanFile file, const QString& sKey, bool bComplete) {
        file.m_scans.front().m_data.m_sName = "tea";
        file.m_scans.front().m_data.m_bComplete = bComplete;
        if (!sKey.isEmpty())
            file.m_scans.front().m_modeRecords = {{sKey, QCborMap()}};
        return file;
    };
    const struct
    {
        QString sFile;
        CUVProcScanFile file;
        std::optional<TemplateId> mode;
        bool bCut;
    } cases[] = {
        {"a.UDS", With(ScanFile(), {}, true), TemplateId::Wave, false},
        {"b.UDS", With(ScanFile(), "DNA", true), TemplateId::DNA, false},
        {"c.UDS", With(ScanFile(), "Color", false), TemplateId::Color, true},
        {"d.UDS", With(ScanFile(), "Applied", true), TemplateId::Appli, false},
        {"e.UDT", With(ScanFile(FileType::TimeScan), {}, false), TemplateId::Time, true},
        {"f.GDS", With(ScanFile(FileType::GLPWavelength), {}, true), TemplateId::GLPWave, false},
    };
    for (const auto& [sFile, file, mode, bCut] : cases)
    {
        const SKeptRun run = KeptRunOf(Write(sFile, file), false);
        EXPECT_EQ(run.mode, mode) << sFile.toStdString();
        EXPECT_EQ(run.sSample, "tea") << sFile.toStdString();
        EXPECT_EQ(run.bCut, bCut) << sFile.toStdString();
    }
    vWriteFile(TempPath("damaged.UDS"), QByteArray("not a run"));
    const SKeptRun damaged = KeptRunOf(TempPath("damaged.UDS"), true);
    EXPECT_EQ(damaged.mode, std::nullopt);
    EXPECT_EQ(damaged.sSample, "damaged");
    EXPECT_TRUE(damaged.bCut);

    // A sample's name is a file's text, of any length.
    std::vector<SKeptRun> hostile;
    for (const QString& sText : HostileTexts())
        hostile.push_back({.sPath = TempPath(sText.left(50) + ".UDS"), .sSample = sText, .sTime = sText});
    CKeptRunsDlg offer(
        hostile, [](const SKeptRun&) { return false; }, &MainFrame());
    offer.show();
    vExpectTextsFit(offer);
}

TEST_F(MainWindow, TheDataProcessBarHoldsTheCommandsOfTheMode)
{
    const auto Of = [this](DataType type) {
        MainFrame().vOnChildActivate(true, type);
        return Buttons(Bar::DataProcess);
    };
    EXPECT_EQ(Of(DataType::DNA).size(), 14);
    EXPECT_EQ(Of(DataType::DNA).front(), NucleicAcidParameter);
    EXPECT_THAT(Of(DataType::Photometry), ElementsAre(Properties, Report, EditStandardsConc, ConcCorrectionFactor));
    EXPECT_THAT(Of(DataType::Time),
                ElementsAre(Properties, Report, FindPeaks, Smooth, Derivative, Arithmetic, AreaCalculation,
                            NormalizedSpectrum, HighAbsCorrection, AveragedSpectrum, SummarizedSpectrum, ResetData));
}

TEST_F(MainWindow, TheMonitorsBarsFollowTheMethodAndTheModel)
{
    const std::tuple<DataType, bool, bool, CCommands> cases[] = {
        {DataType::Wavelength, false, true, {EditMethod, EditSampleTable, XYPosition, RecordBaseline}},
        {DataType::Time, true, true, {EditMethod, EditSampleTable, Zero}},
        {DataType::GLP, false, true, {EditMethod, RecordBaseline}},
        {DataType::Photometry, true, true, {EditMethod, EditSampleTable, XYPosition, RecordBaseline}},
        {DataType::Photometry, false, false, {EditMethod, EditSampleTable, Zero}},
    };
    for (auto [mode, bQuant, bStage, expected] : cases)
    {
        MainFrame().vSetMeasurementToolbar(mode, EditSampleTable, bQuant, bStage);
        expected.insert(expected.end(), {StartSeries, StopCommand});
        EXPECT_EQ(Buttons(Bar::Measurement), expected);
    }

    // Measure Attenuator is hidden for codes 2, 3, 6, 7, 8, 9 and 13; Cell Move and Monitor Measurement are
    // offered for code 3 only.
    const std::set<int> withoutAttenuator{2, 3, 6, 7, 8, 9, 13};
    for (int iCode = 1; iCode <= 13; ++iCode)
    {
        MainFrame().vSetInstrumentToolbar(static_cast<Model>(iCode));
        const CCommands buttons = Buttons(Bar::Instrument);
        const auto bOffers = [&](Command id) { return std::ranges::find(buttons, id) != buttons.end(); };
        EXPECT_EQ(bOffers(MeasureAttenuator), !withoutAttenuator.contains(iCode)) << iCode;
        EXPECT_EQ(bOffers(CellMove), iCode == 3) << iCode;
        EXPECT_EQ(bOffers(MonitorMeasurement), iCode == 3) << iCode;
    }
}

TEST_F(MainWindow, ANewModelNeedsOnlyItsRowInTheModelTable)
{
    const auto iNew = static_cast<Model>(static_cast<int>(iHighestModelCode()) + 1);
    const int iPlace = std::ranges::max(Spectrophotometers(), {}, &SModel::iNewMethodPlace).iNewMethodPlace + 1;
    const CAddedModel added(
        {.iModel = iNew,
         .sName = "Q-1500 Spectrophotometer",
         .aTypeNames = {"Q-1500 Spectrophotometer", "Q-1510 Spectrophotometer"},
         .sFamilyName = "Q-1500/1510",
         .sNewMethodEntry = "Q-1500 Method",
         .iNewMethodPlace = iPlace,
         .sSettingsKey = "Q1500",
         .sStartupFileKey = "Startup Q15 File",
         .wavelengths = {200, 800},
         .slitWidths = {2, 2},
         .aScanSpeeds = {100, 400},
         .aFeatures = {Feature::AttenuatorScan, Feature::CellMove, Feature::JPChecks, Feature::SlitReduction}});
    EXPECT_TRUE(bIsSpectrophotometer(iNew));
    EXPECT_EQ(iModelFromName("q-1510 spectrophotometer"), iNew);
    EXPECT_EQ(GetInstModelForSelectType(iNew, 1), "Q-1510 Spectrophotometer");

    // Its parameters keep the code, through a file too, where an unknown code would fall back or be refused.
    const CUVInstrParameters params(iNew);
    EXPECT_EQ(params.m_iModel, iNew);
    EXPECT_EQ(params.dGetMaxWL(), 800);
    CUVInstrParameters loaded(Model::Q3800);
    vFromCbor(ToCbor(params), loaded);
    EXPECT_EQ(loaded.m_iModel, iNew);
    QCborMap stored = ToCbor(params).toMap();
    stored.insert(QStringLiteral("Model"), static_cast<int>(iNew) + 1);
    EXPECT_THROW(vFromCbor(stored, loaded), CArchiveException);

    using testing::AllOf, testing::Contains, testing::Not;
    MainFrame().vSetInstrumentToolbar(iNew);
    EXPECT_THAT(Buttons(Bar::Instrument),
                AllOf(Contains(MeasureAttenuator), Contains(CellMove), Not(Contains(MonitorMeasurement))));

    // The New dialog offers its method after those of the built-in models.
    const auto choose = Inspect([](QWidget& dialog) {
        auto& list = *dialog.findChild<QListWidget*>();
        QStringList entries;
        for (int iRow = 0; iRow < list.count(); ++iRow)
            entries << list.item(iRow)->text();
        // The built-in models' entries, in their order; a new model joins them.
        const QStringList builtIn{"Q-6400 Method", "Q-9100 Method",       "Q-4710 Method",
                                  "Q-6901 Method", "Q-8800/8800H Method", "Q-3500 Method",
                                  "QH3550 Method", "QH3550AD+ Method",    "Q-2600 Method"};
        EXPECT_EQ(entries, builtIn + QStringList({"Q-1500 Method", "Sample Table"}));
        list.setCurrentRow(int(entries.indexOf("Q-1500 Method")));
    });
    analyst.Run(New, choose, Press("OK"));
    EXPECT_EQ(dynamic_cast<CUVMethodDoc&>(*MainFrame().GetActiveDocument()).m_method.iGetModel(), iNew);

    // Its start-up method, and the checks of the Japanese Pharmacopoeia and of the resolution with a narrowing slit.
    CPropertySheet sheet;
    sheet.AddPage<CStartupOptionsProp>(iNew, 0);
    analyst.Do([&] { sheet.DoModal(); },
               Inspect([](QWidget& dialog) { EXPECT_TRUE(pFindControl(dialog, "Set Q-1500/1510 Method File")); }),
               Escape());
    EXPECT_TRUE(bIsValidGlpType(GLPType::JPPhotAccuracy, params));
    EXPECT_EQ(CUVGLPCalcParam(params).dGetLimit(GLPType::Resolution), 0.1);
}

TEST_F(MainWindow, TheWindowMenuListsNineAndTheRestOnRequest)
{
    const auto WindowMenu = [this] {
        QMenu* pMenu = nullptr;
        for (QAction* pAction : MainFrame().menuBar()->actions())
            if (pAction->text() == "&Window")
                pMenu = pAction->menu();
        emit pMenu->aboutToShow();
        return pMenu;
    };
    // The entries that are no commands.
    const auto Listed = [&] {
        QStringList entries;
        for (const QAction* pAction : WindowMenu()->actions())
            if (!pAction->isSeparator() && !pAction->data().isValid())
                entries << pAction->text();
        return entries;
    };
    const auto Numbered = [](int iFrom, int iTo) {
        QStringList entries;
        for (int i = iFrom; i <= iTo; ++i)
            entries << QString("&%1 %1").arg(i);
        return entries;
    };

    // Up to the window limit; the newest is the active one.
    const std::pair<int, QStringList> cases[] = {
        {1, Numbered(1, 1)},
        {9, Numbered(1, 9)},
        {10, Numbered(1, 8) << "&9 10"
                            << "&More Windows..."},
        {220, Numbered(1, 8) << "&9 220"
                             << "&More Windows..."},
    };
    for (const auto& [nWindows, entries] : cases)
    {
        while (std::ssize(MainFrame().ChildFrames()) < nWindows)
            theApp().pGetWaveTemplate()->OpenDocumentFile({})->SetTitle(
                QString::number(MainFrame().ChildFrames().size()));
        EXPECT_EQ(Listed(), entries) << nWindows;
        EXPECT_LT(WindowMenu()->sizeHint().width(), MainFrame().screen()->availableSize().width() / 2) << nWindows;
    }

    // The list starts at the active window and holds them all.
    const auto Choose = [](const QString& sTitle) {
        return Inspect([=](QWidget& dialog) {
            auto& list = *dialog.findChild<QListWidget*>();
            EXPECT_EQ(list.count(), 220);
            EXPECT_EQ(list.currentItem()->text(), "220");
            list.setCurrentItem(list.findItems(sTitle, Qt::MatchExactly).value(0));
        });
    };
    const auto More = [&] { WindowMenu()->actions().last()->trigger(); };
    analyst.Do(More, Choose("150"), Press("OK"));
    EXPECT_EQ(MainFrame().GetActiveFrame()->windowTitle(), "150");
    analyst.Do(More, Inspect([](QWidget& dialog) {
                   EXPECT_EQ(dialog.findChild<QListWidget*>()->currentItem()->text(), "150");
               }),
               Escape());
    EXPECT_EQ(MainFrame().GetActiveFrame()->windowTitle(), "150");
    // The active window beyond the ninth takes the ninth place, checked.
    EXPECT_EQ(Listed(), Numbered(1, 8) << "&9 150"
                                       << "&More Windows...");
    const QList<QAction*> actions = WindowMenu()->actions();
    EXPECT_TRUE(std::ranges::any_of(actions, [](QAction* p) { return p->text() == "&9 150" && p->isChecked(); }));

    // A long name is shown whole in the list.
    const QString sLong = QString("Sample of a long name ").repeated(3);
    MainFrame().GetActiveFrame()->GetActiveDocument()->SetTitle(sLong);
    analyst.Do(More, Inspect([&](QWidget& dialog) {
                   const auto& list = *dialog.findChild<QListWidget*>();
                   EXPECT_EQ(list.currentItem()->text(), sLong);
                   EXPECT_GE(list.viewport()->width(), list.fontMetrics().horizontalAdvance(sLong));
               }),
               Escape());
}

TEST_F(MainWindow, CloseAllSparesTheMonitor)
{
    OpenTestMonitor().SetTitle("monitor");
    analyst.Open(Scan("a.uds"));
    analyst.Open(Scan("b.uds"))->SetModifiedFlag();
    analyst.Run(CloseAll, ExpectMessage("b.uds", "No"));
    EXPECT_THAT(WindowTitles(), ElementsAre("monitor"));
}

TEST_F(MainWindow, AWindowComesToTheFrontBeforeItAsksAboutItsChanges)
{
    const auto inFront = [this](const QString& sTitle) {
        return SStep{"see " + sTitle,
                     [=, this](QWidget&) { EXPECT_EQ(MainFrame().GetActiveFrame()->windowTitle(), sTitle); }, true};
    };
    analyst.Open(Scan("a.uds"))->SetModifiedFlag();
    analyst.Open(Scan("b.uds"));
    analyst.Open(Scan("c.uds"))->SetModifiedFlag();
    analyst.Open(Scan("d.uds"));
    analyst.Run(CloseAll, inFront("a.uds"), ExpectMessage("a.uds", "No"), inFront("c.uds"),
                ExpectMessage("c.uds", "Cancel"));
    EXPECT_THAT(WindowTitles(), ElementsAre("c.uds"));
    analyst.Do([this] { EXPECT_TRUE(bCloseMainWindow()); }, inFront("c.uds"), ExpectMessage("c.uds", "No"));
}

TEST_F(MainWindow, ACancelledSaveQuestionKeepsTheProgramRunning)
{
    analyst.Open(Scan("a.uds"))->SetModifiedFlag();
    analyst.Open(Scan("b.uds"));
    analyst.Do([this] { EXPECT_FALSE(bCloseMainWindow()); }, ExpectMessage("a.uds", "Cancel"));
    EXPECT_THAT(WindowTitles(), ElementsAre("a.uds"));
    EXPECT_FALSE(MainFrame().bIsClosing());
    EXPECT_TRUE(settings.bContains("StandardToolBar"));

    analyst.Do([this] { EXPECT_TRUE(bCloseMainWindow()); }, ExpectMessage("a.uds", "No"));
}

TEST_F(MainWindow, DataWindowsCloseBeforeTheMonitor)
{
    QStringList closed;
    for (CDocument* pDocument : {static_cast<CDocument*>(&OpenTestMonitor()), analyst.Open(Scan("a.uds"))})
        QObject::connect(pDocument, &CDocument::closing, [&, pDocument] {
            EXPECT_TRUE(MainFrame().bIsClosing());
            closed << pDocument->GetTitle();
        });
    EXPECT_TRUE(bCloseMainWindow());
    EXPECT_THAT(closed, ElementsAre("a.uds", "UVMon1"));
}

TEST_F(MainWindow, ClosingWaitsUntilSixSecondsAfterTheStart)
{
    CClock::vSetRate(0);
    vRestart();
    const CClock::TimePoint start = CClock::Now();
    std::optional<double> closedAfter;
    QObject::connect(analyst.Open(Scan("a.uds")), &CDocument::closing,
                     [&] { closedAfter = (CClock::Now() - start).count(); });

    // The clock moves only if events are dispatched during the wait.
    QTimer ticks;
    ticks.callOnTimeout([] { CClock::vAdvance(std::chrono::milliseconds(700)); });
    ticks.start(5);
    EXPECT_TRUE(MainFrame().close());
    EXPECT_THAT(closedAfter, testing::Optional(testing::DoubleNear(7, 1)));
}

TEST_F(MainWindow, ClosingDuringAPreviewEndsOnlyThePreview)
{
    analyst.Open(Scan("a.uds"));
    MainFrame().GetActiveView()->OnFilePrintPreview();
    EXPECT_TRUE(CMainFrame::bIsPrintPreviewActive());
    EXPECT_FALSE(analyst.Enabled(Exit));

    EXPECT_FALSE(bCloseMainWindow());
    EXPECT_FALSE(CMainFrame::bIsPrintPreviewActive());
    EXPECT_EQ(WindowTitles().size(), 1);
}

#include "app/MainFrame.h"
#include "framework/Clipboard.h"
#include "libs/method/MethodOptions.h"
#include "libs/processing/FilterSteps.h"
#include "libs/spectrum/ScanTables.h"
#include "modes/scan/ScanSrvrItem.h"
#include "support/graph/TestGraphs.h"
#include "support/wave/WaveWindow.h"

#include <QClipboard>
#include <QHeaderView>
#include <QMenu>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace
{
QStringList Tabs(QWidget& dialog)
{
    QStringList titles;
    const auto& sheet = *dialog.findChild<QTabWidget*>();
    for (int i = 0; i < sheet.count(); ++i)
        titles << sheet.tabText(i);
    return titles;
}
} // namespace

TEST_F(WaveWindow, TheLowerPaneFollowsTheOptionsAndTheViewMenu)
{
    Open(Write("tea.UDS", *pTea()));
    EXPECT_TRUE(analyst.Checked(Command::PeakTable));
    EXPECT_EQ(Table(*Frame().pGetLowerPane()).size(), 2);
    Picture(MainFrame(), "wave-window");
    EXPECT_NEAR(View().height(), 2 * Frame().pGetLowerPane()->height(), 4);

    analyst.Run(Command::DataTable);
    EXPECT_EQ(Frame().ShownPane(), Command::DataTable);
    EXPECT_FALSE(analyst.Checked(Command::PeakTable));
    analyst.Run(Command::DataTable);
    EXPECT_EQ(Frame().pGetLowerPane(), nullptr);
    EXPECT_TRUE(analyst.Enabled(Command::Smooth));

    CDataDisplayOptions options;
    options.m_iWaveLayout = CDataDisplayOptions::WaveLayout::DataTable;
    options.vSave();
    MainFrame().showMinimized();
    Open(Write("other.UDS", *pTea()));
    MainFrame().showNormal();
    EXPECT_EQ(Frame().geometry(), QRect(200, 200, 840, 600));
    EXPECT_EQ(Frame().ShownPane(), Command::DataTable);
}

TEST_F(WaveWindow, HeadingsFoldOnlyWhileThePaneIsTooNarrowForThem)
{
    Open(Write("tea.UDS", *pTea()));
    const QHeaderView& header = *Frame().pGetLowerPane()->findChild<QTableView*>()->horizontalHeader();
    const auto iLines = [&] {
        QCoreApplication::processEvents();
        return header.height() / header.fontMetrics().height();
    };
    ASSERT_GT(header.length(), 0);
    EXPECT_EQ(iLines(), 1) << "a new window is wide enough for every heading";
    Frame().resize(header.length() / 2, Frame().height());
    EXPECT_EQ(iLines(), 2);
    Frame().resize(840, Frame().height());
    EXPECT_EQ(iLines(), 1);
}

TEST_F(WaveWindow, AnOverlaidDerivativeTakesThePeakTableAwayUntilReset)
{
    CScanDoc& doc = Open(Write("tea.UDS", *pTea()));
    analyst.Run(Command::Derivative,
                Inspect([](QWidget& dialog) { EXPECT_EQ(sFieldText(dialog, "Derivative order"), "2"); }),
                Tick("Overlay derivative"), Press("Calculate"));

    EXPECT_THAT(Names(doc), ElementsAre("tea", "Derivative"));
    EXPECT_EQ(Copied(doc.DataAt(0).YValues()), TwoBands().y);
    // The second derivative of a Gaussian band at its apex is -height / sigma squared.
    EXPECT_NEAR(doc.DataAt(1).dGetDataByXValue(550), -0.8 / 400, 2e-5);
    EXPECT_FALSE(Frame().ShownPane());
    for (const Command id :
         {Command::PeakTable, Command::Derivative, Command::FindPeaks, Command::OverlayData, Command::Stack})
        EXPECT_FALSE(analyst.Enabled(id)) << int(id);
    EXPECT_TRUE(analyst.Enabled(Command::DataTable));
    EXPECT_TRUE(analyst.Enabled(Command::HighAbsCorrection));
    Picture(MainFrame(), "wave-derivative");

    analyst.Run(Command::ResetData);
    EXPECT_THAT(Names(doc), ElementsAre("tea"));
    EXPECT_EQ(doc.DataVector().GetSize(), 1);
    EXPECT_FALSE(doc.DataAt(0).bIsYModeFixed());
    EXPECT_EQ(Frame().ShownPane(), Command::PeakTable);
    EXPECT_FALSE(analyst.Enabled(Command::ResetData));
}

TEST_F(WaveWindow, AFailedSmoothingIsReportedAndResetOnlyOfferedForWhatChanged)
{
    const auto pShort = pTestScan("short", STestCurve::Of([](double x) { return x / 500; }, 403, 400));
    CScanDoc& doc = Open(Write("short.UDS", *pShort));
    const auto skipped = ExpectPlainMessage("Data points are lack. Smoothing processing was skipped.");
    // A derivative that cannot be taken is no skipped smoothing.
    analyst.Do([&] { EXPECT_TRUE(doc.bApplyProcessSteps({std::make_shared<CDerivativeStep>(9, 1, 2)})); });
    EXPECT_FALSE(doc.DataAt(0).bIsDerivative());

    const CProcessList steps{std::make_shared<CSGSmoothStep>(1, 9, 2)};

    analyst.Do([&] { EXPECT_FALSE(doc.bApplyProcessSteps(steps)); }, skipped);
    EXPECT_FALSE(analyst.Enabled(Command::ResetData));
    EXPECT_EQ(Frame().ShownPane(), Command::PeakTable);

    doc.AddSpectrum(pTea());
    analyst.Do([&] { EXPECT_FALSE(doc.bApplyProcessSteps(steps)); }, skipped);
    EXPECT_TRUE(analyst.Enabled(Command::ResetData));
    EXPECT_EQ(Frame().ShownPane(), Command::PeakTable);
}

TEST_F(WaveWindow, ADerivativeOfSeveralSpectraReplacesEachOfThem)
{
    CUVWaveDoc doc;
    doc.AddSpectrum(pTestScan("a", STestCurve::Of([](double x) { return x / 500; }, 400, 500)));
    doc.AddSpectrum(pTestScan("b", STestCurve::Of([](double x) { return x / 250; }, 400, 500)));

    // Only a single spectrum gets its derivative beside it.
    ASSERT_TRUE(doc.bSmoothSG(1, 9, 2, 1, true));
    EXPECT_THAT(Names(doc), ElementsAre("a", "b"));
    EXPECT_NEAR(doc.DataAt(0).dGetDataByXValue(450), 0.002, 1e-9);
    EXPECT_NEAR(doc.DataAt(1).dGetDataByXValue(450), 0.004, 1e-9);
}

TEST_F(WaveWindow, FindPeaksAppliesToEverySpectrum)
{
    CScanDoc& doc = Open(Write("tea.UDS", Copies(*pTea(), 2)));
    analyst.Run(Command::FindPeaks, Fill("Threshold", "0.5"), Press("Calculate"));
    EXPECT_EQ(Table(*Frame().pGetLowerPane()).size(), 1);
    EXPECT_EQ(doc.DataAt(1).PeakList().size(), 1);
    EXPECT_FALSE(analyst.Enabled(Command::ResetData));
}

TEST_F(WaveWindow, StackingShowsTenSpectraAndAClickChoosesThePeakTable)
{
    CUVProcScanFile file = Copies(*pTea(), 12);
    file.m_scans[2].m_data.m_y = STestCurve::Of([](double x) { return dBand(x, 610, 9); }, 700, 300).y;
    CScanDoc& doc = Open(Write("twelve.UDS", file));
    Picture(MainFrame(), "wave-overlay");
    doc.vHitTest(View(), 2, {});
    EXPECT_EQ(Table(*Frame().pGetLowerPane()).size(), 2);

    analyst.Run(Command::Stack);
    EXPECT_THAT(doc.VisibleGraphs(), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
    QTest::mouseClick(&View(), Qt::LeftButton, {}, View().Plots().at(2).area.center().toPoint());
    ASSERT_EQ(Table(*Frame().pGetLowerPane()).size(), 1);
    EXPECT_THAT(Table(*Frame().pGetLowerPane())[0], Contains("610.00"));

    doc.bAppendFile(Write("more.UDS", *pTea()));
    EXPECT_EQ(doc.iGetNumberVisibleGraphs(), 10);
    Picture(MainFrame(), "wave-stack");
}

TEST_F(WaveWindow, APasteRenamesTheWindowAndLeavesTheSourceAsItWas)
{
    CScanDoc& source = Open(Write("source.UDS", *pTea()));
    analyst.Run(Command::Smooth, Press("Calculate"));
    source.GetAt(0).vSetSelPeak(1);
    const std::vector<double> smoothed = Copied(source.DataAt(0).YValues());
    analyst.Run(Command::Copy);
    EXPECT_EQ(Copied(source.DataAt(0).YValues()), smoothed);
    EXPECT_EQ(source.GetAt(0).iGetSelPeak(), 1);
    EXPECT_TRUE(analyst.Enabled(Command::ResetData));
    const QMimeData& copied = *QGuiApplication::clipboard()->mimeData();
    EXPECT_TRUE(copied.text().contains("Savitsky-Golay"));
    EXPECT_TRUE(copied.hasImage());

    CScanDoc& target = Open(Write("target.UDS", *pFlat("flat", 1)));
    analyst.Run(Command::Paste);
    analyst.Run(Command::Paste);
    EXPECT_EQ(target.GetPathName(), TempPath("Overlay1"));
    EXPECT_THAT(Names(target), ElementsAre("flat", "tea", "tea"));
    EXPECT_EQ(Copied(target.DataAt(1).YValues()), smoothed);
    EXPECT_FALSE(analyst.Enabled(Command::Save));
    analyst.Run(Command::Close, ExpectMessage("Overlay1 has not been saved", "No"));

    CScanDoc& processed = Open(Write("kept.udp", *pTea()));
    analyst.Run(Command::Paste);
    EXPECT_EQ(processed.GetTitle(), "kept.udp");
    EXPECT_TRUE(processed.IsModified());
}

TEST_F(WaveWindow, SpectraLaidOverTheFirstWidenTheYAxisUntilItHoldsThemAll)
{
    CScanDoc& doc = Open(Write("low.UDS", *pFlat("low", 0.5)));
    const CDoubleRange first = doc.GetYRange();
    ASSERT_LT(first.dHigh, 3);

    doc.bAppendFile(Write("high.UDS", *pFlat("high", 3)));
    doc.bAppendFile(Write("below.UDS", *pFlat("below", -1)));
    const CDoubleRange all = doc.GetYRange();
    EXPECT_LT(all.dLow, -1);
    EXPECT_GT(all.dHigh, 3);
    EXPECT_LE(all.dLow, first.dLow);

    doc.bAppendFile(Write("inside.UDS", *pFlat("inside", 1)));
    EXPECT_EQ(doc.GetYRange(), all) << "A range that holds every spectrum stays.";
    analyst.Run(Command::RestoreScale);
    analyst.Run(Command::RestoreScale);
    EXPECT_EQ(doc.GetYRange(), first);
}

TEST_F(WaveWindow, OnlyWhatAPasteAddsChangesTheWindow)
{
    CScanDoc& doc = Open(Write("tea.UDS", *pTea()));
    const auto Offer = [&](const QByteArray& bytes) {
        auto pData = std::make_unique<QMimeData>();
        pData->setData(doc.Mode().sClipboardFormat, bytes);
        vSetClipboard(std::move(pData));
    };
    const auto pPaint = pTea();
    pPaint->m_run.m_bSolarPaintScan = true;

    Offer("nonsense");
    analyst.Run(Command::Paste, ExpectMessage("Unexpected file format."));
    Offer(Bytes(Write("paint.UDS", *pPaint)));
    analyst.Run(Command::Paste, ExpectMessage("(Paint)"));
    EXPECT_EQ(doc.GetTitle(), "tea.UDS");
    EXPECT_FALSE(doc.IsModified());

    Offer(Bytes(Write("mixed.UDS", MakeRunFile({pTea().get(), pFlat("e", 1, YMode::SampleEnergy).get()}))));
    analyst.Run(Command::Paste, ExpectPlainMessage("Inadequate data mode.There is no overlapped data file."));
    EXPECT_EQ(doc.GetSize(), 2);
    EXPECT_EQ(doc.GetTitle(), "Overlay1");
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(WaveWindow, ADerivativeWindowTakesADropButNoPaste)
{
    const auto pDragged = pGetClipboardData(Open(Write("source.UDS", *pFlat("flat", 1))));
    analyst.Run(Command::Copy);
    CScanDoc& doc = Open(Write("tea.UDS", *pTea()));
    analyst.Run(Command::Derivative, Tick("Overlay derivative"), Press("Calculate"));

    EXPECT_FALSE(analyst.Enabled(Command::Paste));
    EXPECT_FALSE(bDrop(QMimeData()));
    EXPECT_TRUE(bDrop(*pDragged));
    analyst.Run(Command::ResetData);
    EXPECT_THAT(Names(doc), ElementsAre("tea", "flat"));
}

TEST_F(WaveWindow, AnOverlayOfWindowsKeepsOwnTracesAndCopiesTheOthers)
{
    CScanDoc& other = Open(Write("other.UDS", Copies(*pFlat("other", 2), 2)));
    CScanDoc& fixed = Open(Write("fixed.UDS", *pFlat("fixed", 50, YMode::Transmittance)));
    fixed.DataAt(0).vFixYMode(true);
    CScanDoc& doc = Open(Write("own.UDS", Copies(*pFlat("own", 1), 3)));
    const CUVSpectrum* pThird = &doc.GetAt(2);
    const QColor firstColor = doc.GetAt(0).GetColor();

    const SOwnedSpectrum wanted[] = {
        {&doc.GetAt(2), &doc}, {&fixed.GetAt(0), &fixed}, {&other.GetAt(1), &other}, {&doc.GetAt(0), &doc}};
    analyst.Do([&] { EXPECT_TRUE(doc.bOverlaySpectra(wanted)); }, ExpectPlainMessage("Inadequate data mode."));
    EXPECT_THAT(Names(doc), ElementsAre("own 3", "other 2", "own 1"));
    EXPECT_EQ(&doc.GetAt(0), pThird);
    EXPECT_EQ(doc.GetAt(0).GetColor(), firstColor);
    EXPECT_EQ(other.GetSize(), 2);
    EXPECT_EQ(doc.DataVector().GetSize(), 4);

    // The data are in another order than their traces by now.
    doc.vRemoveSpectrum(0);
    EXPECT_THAT(Names(doc), ElementsAre("other 2", "own 1"));
}

TEST_F(WaveWindow, AnAccumulationKeepsTheNewestNinetyNine)
{
    CScanDoc& run = Open(Write("run.UDS", Copies(*pFlat("new", 2), 3)));
    CScanDoc& all = Open(Write("all.UDS", Copies(*pFlat("old", 1), 98)));
    all.vAccumulate(run);
    ASSERT_EQ(all.GetSize(), 99);
    EXPECT_EQ(Names(all).first(), "old 3");
    EXPECT_THAT(Names(all).last(4), ElementsAre("old 98", "new 1", "new 2", "new 3"));
    EXPECT_EQ(all.DataVector().GetSize(), 99) << "the runs that made room are gone with their data";

    const SStep runArrives = Inspect([&](QWidget&) {
        all.vAccumulate(run);
        EXPECT_EQ(Names(all).first(), "old 3") << "the dialog lists it";
    });
    analyst.Run(Command::Arithmetic, runArrives, runArrives, Press("Cancel"));
    analyst.WaitUntil([&] { return Names(all).first() == "old 9"; });
    EXPECT_EQ(Names(all).last(), "new 3");
    EXPECT_EQ(all.DataVector().GetSize(), 99);

    CUVWaveDoc empty;
    empty.vAccumulate(run);
    EXPECT_EQ(Names(empty), Names(run));
}

TEST_F(WaveWindow, TheCommandsFollowTheKindOfData)
{
    using enum Command;
    const std::vector all{
        Save,           SaveAs,           Copy,      Smooth,      Derivative,        FindPeaks,
        Arithmetic,     AreaCalculation,  Report,    OverlayData, HalfBandwidth,     NormalizedSpectrum,
        VisibleSpectra, AveragedSpectrum, PeakTable, Stack,       EditSampleComment, HighAbsCorrection};
    const auto Disabled = [&] {
        std::vector<Command> disabled = all;
        std::erase_if(disabled, CAnalyst::Enabled);
        return disabled;
    };

    this->Open(Write("one.UDS", *pTea()));
    EXPECT_THAT(Disabled(), ElementsAre(VisibleSpectra, AveragedSpectrum, Stack));
    Doc().vSetModes(XMode::Energy, YMode::Absorbance);
    EXPECT_THAT(Disabled(), ElementsAre(HalfBandwidth, NormalizedSpectrum, VisibleSpectra, AveragedSpectrum, Stack));

    this->Open(Write("two.UDS", Copies(*pTea(), 2)));
    EXPECT_THAT(Disabled(), ElementsAre(AreaCalculation, HalfBandwidth, NormalizedSpectrum, HighAbsCorrection));
    Doc().GetAt(1).vSetVisible(false);
    EXPECT_FALSE(analyst.Enabled(AveragedSpectrum));

    const auto pPaint = pTea();
    pPaint->m_run.m_bSolarPaintScan = true;
    this->Open(Write("paint.UDS", *pPaint));
    EXPECT_THAT(Disabled(),
                ElementsAre(Smooth, Derivative, Arithmetic, AreaCalculation, HalfBandwidth, NormalizedSpectrum,
                            VisibleSpectra, AveragedSpectrum, Stack, HighAbsCorrection));

    CDocTemplate& wave = *theApp().pGetWaveTemplate();
    auto& photometric = static_cast<CUVWaveDoc&>(*wave.CreateNewDocument());
    photometric.pAddScan(pTea());
    photometric.SetModifiedFlag();
    wave.pOpenFrame(photometric);
    EXPECT_EQ(Disabled(), all);
    EXPECT_FALSE(Frame().ShownPane());
    analyst.Run(Properties, Inspect([](QWidget& sheet) { EXPECT_THAT(Tabs(sheet), Not(Contains("Information"))); }),
                Escape());
    analyst.Run(Close);
    EXPECT_EQ(WindowTitles().size(), 3);
}

TEST_F(WaveWindow, PropertiesChangeTheUnitsOfTheWholeWindow)
{
    CScanDoc& doc = Open(Write("tea.UDS", Copies(*pTea(), 2)));
    const auto hasAllPages = Inspect([](QWidget& sheet) {
        EXPECT_THAT(Tabs(sheet), ElementsAre("General", "Axes", "Font", "Display Spectra", "Line", "Standard line",
                                             "Standard lines/points", "Information", "Instrument", "Processing",
                                             "Wavelength", "Report"));
        Picture(sheet, "wave-properties");
    });
    analyst.Run(Command::Properties, hasAllPages, Tab("Axes"), Fill("Y axis mode", "%T"), Tab("Report"), Press("OK"));
    EXPECT_EQ(doc.DataAt(1).eGetYMode(), YMode::Transmittance);
}

TEST_F(WaveWindow, TheCursorIsReadForEveryVisibleSpectrum)
{
    CScanDoc& doc = Open(Write("tea.UDS", Copies(*pTea(), 3)));
    CScanFrame& frame = Frame();
    EXPECT_FALSE(analyst.Enabled(Command::ReadCursorData));
    analyst.Run(Command::ReadData);
    frame.ActivateFrame();

    doc.GetAt(1).vSetVisible(false);
    doc.Trace().vMoveTo(0, 550);
    analyst.Run(Command::ReadCursorData);
    const CCells rows = Table(*theApp().pFindTakeDataView());
    ASSERT_EQ(rows.size(), 2);
    EXPECT_THAT(rows[1].last(3), ElementsAre("550.00nm", "0.800Abs", "tea 3"));

    analyst.Run(Command::Trace);
    EXPECT_FALSE(analyst.Enabled(Command::ReadCursorData));
}

TEST_F(WaveWindow, TheContextMenuOffersDerivedSpectraOnlyInAWindow)
{
    const auto Items = [](CGraph2DView& view) {
        std::vector<Command> items;
        QTimer::singleShot(0, [&] {
            auto& menu = *static_cast<QMenu*>(QApplication::activePopupWidget());
            for (const QAction* pAction : menu.actions())
                if (pAction->isEnabled() && !pAction->isSeparator())
                    items.push_back(CommandOf(*pAction));
            menu.close();
        });
        QContextMenuEvent click(QContextMenuEvent::Mouse, {50, 50}, {50, 50});
        QCoreApplication::sendEvent(&view, &click);
        return items;
    };
    using enum Command;
    CScanDoc& doc = this->Open(Write("tea.UDS", *pTea()));
    doc.GetAt(0).vSetSelPeak(0);
    EXPECT_THAT(Items(View()), ElementsAre(NormalizedSpectrum, Trace, Grid, Scale, ResetAxes, Autoscale, Properties));
    EXPECT_EQ(doc.GetAt(0).iGetSelPeak(), -1);

    const std::unique_ptr<CUVSpectrumView> pPreview(doc.pCreateView(nullptr));
    pPreview->vSetHost(GraphHost::Arithmetic);
    EXPECT_THAT(Items(*pPreview), ElementsAre(Grid, Scale, ResetAxes, Autoscale));
}

TEST_F(WaveWindow, OnlyTheMethodOfOneSpectrumIsReflected)
{
    const QString sOne = Write("one.UDS", *pTea());
    Open(sOne);
    EXPECT_FALSE(analyst.Enabled(Command::ReflectMethod));
    vOpenIdleMonitor();

    Open(sOne);
    analyst.Run(Command::ReflectMethod, ExpectMessage("Measurement data:" + sOne, "No"));
    Doc().AddSpectrum(pTea());
    analyst.Run(Command::ReflectMethod, ExpectMessage("Can not reflect method because the Data is overlaid."));
}

TEST_F(WaveWindow, ADerivativeShowsItsOwnUnitEverywhere)
{
    CScanDoc& doc = Open(Write("d.UDP", ToProcess({pTea().get()}, {"Derivative, 2, 3, 9"})));
    const CUVScanData& data = doc.DataAt(0);
    const QString sUnit = "Abs/nm²";

    vClickAt(View(), {550, 0});
    EXPECT_TRUE(View().Readout().value(1).endsWith(' ' + sUnit)) << View().Readout().join(", ").toStdString();
    EXPECT_TRUE(PeakTable(data).headings.contains("Height (" + sUnit + ')'));
    EXPECT_EQ(data.GetYXUnits(), "Abs/nm");
    EXPECT_TRUE(PeakTable(data).headings.contains("Area (Abs/nm)"));

    analyst.Run(Command::SaveAs, ChooseFile(TempPath("d.txt"), "Type2"));
    EXPECT_TRUE(Bytes(TempPath("d.txt")).contains("Data Points\nnm\ttea (" + sUnit.toUtf8() + ")\n"));
    ASSERT_TRUE(doc.bFileSaveAs(TempPath("d.WMF")));
    EXPECT_TRUE(
        MetafileAsSvg(Bytes(TempPath("d.WMF")), "wave-second-derivative").contains("2nd derivative (" + sUnit + ')'));
}

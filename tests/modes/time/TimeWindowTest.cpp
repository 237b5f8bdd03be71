#include "app/MainFrame.h"
#include "framework/Clock.h"
#include "libs/method/MethodOptions.h"
#include "modes/scan/ScanSrvrItem.h"
#include "modes/time/Install.h"
#include "modes/time/UVKineticsView.h"
#include "modes/time/UVTimeDoc.h"
#include "support/PrivateBus.h"
#include "support/scan/ScanWindow.h"

#include <QClipboard>
#include <QMessageBox>
#include <QTest>

using testing::ElementsAre;

namespace
{
class TimeWindow : public CScanWindowTest
{
protected:
    TimeWindow() : CScanWindowTest({vInstallTime}) {}

    /// Rises from 0.1 Abs by 0.06 Abs a minute.
    static std::unique_ptr<CUVTimeData> pLine(double dSeconds = 600)
    {
        return pTestScan<CUVTimeData>("rate", STestCurve::Of([](double t) { return 0.1 + t / 1000; }, 0, dSeconds));
    }

    /// The positioner's cells in turn, round after round.
    static CUVProcScanFile CellRun(SamplingDevice positioner, int iCurves)
    {
        std::vector<std::unique_ptr<CUVTimeData>> curves;
        CScanDataList run;
        for (int iCurve = 1; iCurve <= iCurves; ++iCurve)
        {
            const int iCell = (iCurve - 1) % (positioner == SamplingDevice::SixCell ? 6 : 12) + 1;
            const auto course = [=](double t) { return t * iCurve / 6000 + dBand(t, 300, 30, 0.5); };
            auto& curve = *curves.emplace_back(pTestScan<CUVTimeData>("cells", STestCurve::Of(course, 0, 600, 30)));
            curve.m_iCell = iCell;
            curve.InstParam().m_iSamplingDevice = positioner;
            curve.InstParam().m_multiCell.m_bTimeScan = true;
            curve.ReportParam().m_bDataList = true;
            run.push_back(&curve);
        }
        return MakeRunFile(run);
    }

    CUVKineticsView& Pane() const { return dynamic_cast<CUVKineticsView&>(*Frame().pGetLowerPane()); }
    CUVKineticData Rate(int iCurve = 0) const
    {
        return static_cast<CUVTimeDoc&>(Doc()).CurveAt(iCurve).pGetData()->KineticData();
    }
    QStringList Fields() const
    {
        return {sFieldText(Pane(), "Start time"), sFieldText(Pane(), "End time"), sFieldText(Pane(), "K factor")};
    }
    void vEnter(const QString& sStart, const QString& sEnd, const QString& sKFactor) const
    {
        for (const SStep& step :
             {Fill("Start time", sStart), Fill("End time", sEnd), Fill("K factor", sKFactor), Press("Update")})
            step.act(Pane());
    }
};

/// With bPlain, also whether the box shows no picture.
SStep ExpectExactly(const QString& sText, std::optional<bool> bPlain = {})
{
    SStep step = ExpectMessage(sText);
    step.act = [=, act = step.act](QWidget& box) {
        const auto& message = static_cast<QMessageBox&>(box);
        EXPECT_TRUE(sPlainMessageText(message).endsWith(sText));
        if (bPlain)
        {
            EXPECT_EQ(message.iconPixmap().isNull(), *bPlain) << sText.toStdString();
        }
        act(box);
    };
    return step;
}
} // namespace

TEST_F(TimeWindow, TheKFactorScalesOnlyTheActivity)
{
    Open(Write("rate.UDT", *pLine()));
    EXPECT_THAT(Table(Pane()),
                ElementsAre(ElementsAre("0.0", "600.0", "1.000000", "0.06000", "0.06000", "1.000", "1.000")));
    // The table of a lone curve starts left-aligned; the rest is right-aligned.
    const QAbstractItemModel& cells = *Pane().TableView().model();
    const auto horizontal = [&](int iColumn) {
        return Qt::Alignment(cells.index(0, iColumn).data(Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask;
    };
    EXPECT_EQ(horizontal(0), Qt::AlignLeft);
    EXPECT_EQ(horizontal(1), Qt::AlignRight);
    EXPECT_FALSE(pFindControl(Pane(), "K factor")->isEnabled());

    Pane().vSelectRow(0);
    EXPECT_FALSE(pFindControl(Pane(), "Update")->isEnabled());
    vEnter("100", "500", "2");
    EXPECT_THAT(Table(Pane()),
                ElementsAre(ElementsAre("100.0", "500.0", "2.000000", "0.06000", "0.1200", "1.000", "1.000")));
    EXPECT_EQ(Pane().iSelectedRow(), 0);
    EXPECT_FALSE(pFindControl(Pane(), "Update")->isEnabled());

    Frame().SetActiveView(&Pane());
    analyst.Run(Command::Copy);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              "rate\nStart (s)\tEnd (s)\tK factor\tSlope (Abs/min)\tActivity\tR\tR2\t\n"
              "100.0\t500.0\t2.000000\t0.06000\t0.1200\t1.000\t1.000\n");
    EXPECT_FALSE(analyst.Enabled(Command::Save));
}

TEST_F(TimeWindow, TheKineticsAndTheSmoothingComeBackWithTheFile)
{
    const auto reaction = STestCurve::Of([](double t) { return 1 - std::exp(-t / 250); }, 0, 600).WithNoise(0.002);
    const QString sPath = Write("rate.UDT", *pTestScan<CUVTimeData>("enzyme", reaction));
    Open(sPath);
    Pane().vSelectRow(0);
    vEnter("100", "300", "2.5");
    analyst.Run(Command::Smooth, Press("Calculate"));
    Picture(MainFrame(), "time-window");
    const CCells table = Table(Pane());
    analyst.Run(Command::Save);
    analyst.Run(Command::Close);

    EXPECT_THAT(StepTexts(Open(sPath).DataAt(0)), ElementsAre("Savitsky-Golay Smoothed, 3, 7, 1"));
    EXPECT_EQ(Table(Pane()), table);
    EXPECT_THAT(table.at(0).first(3), ElementsAre("100.0", "300.0", "2.500000"));

    analyst.Run(Command::Smooth, Press("Calculate"));
    analyst.Run(Command::ResetData);
    EXPECT_THAT(Table(Pane()).at(0).first(3), ElementsAre("0.0", "600.0", "2.500000"));
}

TEST_F(TimeWindow, WrongSettingsAreRefusedWithTheMessageOfTheirField)
{
    const QString sStart = "Please enter a number between 0.0 and 599.0";
    const QString sEnd = "Please enter a number between 1.0 and 600.0";
    const QString sFactor =
        "Please enter a value from -999999.9000000 to -0.0000001, or from 0.0000001 to 999999.9000000.";
    const QString sOrder = "The end time for the kinetics calculation must be greater than the start time.";
    // A time outside the data is refused on its own field; a start past the end is the end's fault.
    const QStringList cases[] = {
        {"-5", "300", "2", sStart},    {"", "300", "2", sStart},    {"10", "601", "2", sEnd},
        {"10", "30x", "2", sEnd},      {"70", "800", "2", sEnd},    {"300", "300", "2", sOrder},
        {"650", "700", "2", sEnd},     {"610", "600", "2", sOrder}, {"10", "300", "0", sFactor},
        {"10", "300", "1e6", sFactor}, {"10", "300", "", sFactor}};
    Open(Write("rate.UDT", *pLine()));
    Pane().vSelectRow(0);
    const CCells before = Table(Pane());
    for (const QStringList& entry : cases)
    {
        // Only the factor's message carries a warning sign.
        analyst.Do([&] { vEnter(entry[0], entry[1], entry[2]); }, ExpectExactly(entry[3], entry[3] != sFactor));
        const QString sAtFault = entry[3] == sStart ? "Start time" : entry[3] == sFactor ? "K factor" : "End time";
        EXPECT_EQ(Pane().window()->focusWidget(), pFindControl(Pane(), sAtFault)) << entry.join(' ').toStdString();
    }
    EXPECT_EQ(Table(Pane()), before);
    EXPECT_EQ(Rate().dKFactor, 1);

    // Any range within the data is taken, also one shorter than a second at either end.
    for (const auto& [dStart, dEnd] : {std::pair{0.5, 0.8}, {599.5, 600.0}, {10.0, 10.5}, {0.0, 600.0}})
    {
        vEnter(QString::number(dStart), QString::number(dEnd), "2");
        EXPECT_EQ(Rate().dStartTime, dStart);
        EXPECT_EQ(Rate().dEndTime, dEnd);
    }

    for (const auto& [sTyped, dTaken] : {std::pair{"1e-7", 1e-7}, {"-999999.9", -999999.9}, {"1.23456789", 1.234568}})
    {
        vEnter("0", "600", sTyped);
        EXPECT_EQ(Rate().dKFactor, dTaken);
    }
}

TEST_F(TimeWindow, SeveralRowsShowWhatTheyShareAndAreSetTogether)
{
    Open(Write("rate.UDT", MakeRunFile({pLine().get(), pLine(400).get()})));
    Pane().TableView().selectAll();
    EXPECT_THAT(Fields(), ElementsAre("0.0", "", "1.000000"));
    EXPECT_EQ(pFindControl(Pane(), "End time")->toolTip(), "Range: 1.0 - 600.0 s");

    Fill("End time", "200").act(Pane());
    QTest::keyClick(&Pane().TableView(), Qt::Key_Return);
    EXPECT_EQ(Rate(0).dEndTime, 600);
    QTest::keyClick(pFindControl(Pane(), "End time"), Qt::Key_Return);
    EXPECT_EQ(Rate(0).dEndTime, 200);
    EXPECT_EQ(Rate(1).dEndTime, 200);
}

TEST_F(TimeWindow, SetTakesTheTimeOfTheCursorWhileThatIsShown)
{
    Open(Write("rate.UDT", *pLine())).Trace().vMoveTo(0, 123);
    Pane().vSelectRow(0);
    Fill("K factor", "3").act(Pane());
    Press("Set").act(Pane());
    EXPECT_THAT(Fields(), ElementsAre("123.0", "600.0", "3"));

    analyst.Run(Command::Trace);
    EXPECT_FALSE(pFindControl(Pane(), "Set")->isEnabled());
    EXPECT_THAT(Fields(), ElementsAre("123.0", "600.0", "3"));
}

TEST_F(TimeWindow, ResetBringsBackThePaneThatTheAnalystChose)
{
    Open(Write("rate.UDT", *pLine()));
    const auto Differentiate = [&] {
        const auto atOrderOne =
            Inspect([](QWidget& dialog) { EXPECT_EQ(sFieldText(dialog, "Derivative order"), "1"); });
        analyst.Run(Command::Derivative, atOrderOne, Press("Calculate"));
        EXPECT_NEAR(Doc().DataAt(0).dGetDataByXValue(300), 0.001, 1e-12);
        EXPECT_FALSE(Frame().ShownPane());
        EXPECT_FALSE(analyst.Enabled(Command::Kinetics) || analyst.Enabled(Command::PeakTable));
    };

    Differentiate();
    analyst.Run(Command::ResetData);
    EXPECT_FALSE(Frame().ShownPane());
    for (const Command pane : {Command::PeakTable, Command::Kinetics})
    {
        analyst.Run(pane);
        Differentiate();
        analyst.Run(Command::ResetData);
        EXPECT_EQ(Frame().ShownPane(), pane);
    }

    // A derivative has no kinetics even once it is saved, though it then has peaks.
    Differentiate();
    analyst.Run(Command::Save);
    EXPECT_FALSE(analyst.Enabled(Command::Kinetics));
    EXPECT_TRUE(analyst.Enabled(Command::PeakTable));
}

TEST_F(TimeWindow, TheNoiseIsThatOfTheTimesShown)
{
    // Quiet for five minutes, then 0.01 above and below the line in turn.
    const auto course = [](double t) { return t <= 300 ? 0 : (int(t) % 2 ? 0.01 : -0.01); };
    CScanDoc& doc = Open(Write("noise.UDT", *pTestScan<CUVTimeData>("noise", STestCurve::Of(course, 0, 600))));
    doc.bPushAxes({400, 700}, doc.GetYRange());
    analyst.Run(Command::NoiseCalculation, Inspect([](QWidget& dialog) {
                    const QString sShown = sVisibleText(dialog);
                    EXPECT_TRUE(sShown.contains("400") && sShown.contains("600") && sShown.contains("0.00999"))
                        << qPrintable(sShown);
                }),
                Escape());

    doc.AddSpectrum(pLine());
    EXPECT_FALSE(analyst.Enabled(Command::NoiseCalculation));
}

TEST_F(TimeWindow, ACellByCellRunIsReportedInFourParts)
{
    const auto pDragged = pGetClipboardData(Open(Write("rate.UDT", *pLine())));
    analyst.Run(Command::Copy);
    CScanDoc& doc = Open(Write("cells.UDT", CellRun(SamplingDevice::TwelveCell, 12)));
    EXPECT_EQ(Table(Pane()).size(), 12);
    Picture(MainFrame(), "time-cells");

    analyst.Run(Command::Stack);
    const QString sReport = ReportPages("time-cell-report").join("");
    EXPECT_TRUE(sReport.contains("Cell 12 (Abs)")) << "the stack hides that cell";
    EXPECT_EQ(sReport.count("Ada"), 1);
    qsizetype iPlace = 0;
    for (const char* pPart : {"Ada", "Kinetics", "Peak", "Data Points"})
        EXPECT_GT(iPlace = sReport.indexOf(pPart, iPlace, Qt::CaseInsensitive), 0) << pPart;

    EXPECT_FALSE(analyst.Enabled(Command::Paste) || analyst.Enabled(Command::OverlayData));
    EXPECT_TRUE(bDrop(*pDragged));
    EXPECT_EQ(doc.GetSize(), 13);
}

TEST_F(TimeWindow, PrintMeansTheReportForTwoSecondsAfterItsPreview)
{
    Open(Write("rate.UDT", *pLine()));
    CClock::vSetRate(0);
    for (const double dSeconds : {1.9, 2.1})
    {
        analyst.Run(Command::Report);
        ASSERT_TRUE(Frame().bIsPreviewing());
        Frame().vEndPreview();
        CClock::vAdvance(CClock::Duration(dSeconds));
        for (const bool bReport : {dSeconds < 2, false})
        {
            analyst.Run(Command::Print, PrintInto(TempPath("printed.pdf")));
            EXPECT_EQ(PdfPages(TempPath("printed.pdf")).join("").contains("Ada"), bReport) << dSeconds;
        }
    }
}

TEST_F(TimeWindow, ARunThroughAPositionerIsReportedOnceWithARowForEachCurveAndAtMostSixBehindSixCells)
{
    const std::tuple<SamplingDevice, int, int> cases[] = {
        {SamplingDevice::TwelveCell, 20, 20}, {SamplingDevice::SixCell, 8, 6}, {SamplingDevice::SixCell, 3, 3}};
    for (const auto& [positioner, iCurves, iRows] : cases)
    {
        Open(Write("cells.UDT", CellRun(positioner, iCurves)));
        const QString sReport = ReportPages("cells").join("");
        EXPECT_EQ(sReport.count("Ada"), 1) << iCurves;
        EXPECT_EQ(sReport.count("Peaks: "), iRows) << iCurves;
        analyst.Run(Command::Close);
    }
}

TEST_F(TimeWindow, TheCurvesOfSixCellsHaveOneMethodToReflect)
{
    vOpenIdleMonitor();
    Open(Write("six.UDT", CellRun(SamplingDevice::SixCell, 6)));
    analyst.Run(Command::ReflectMethod, ExpectMessage("Does an analysis condition", "No"));
    Open(Write("two.UDT", Copies(*pLine(), 2)));
    analyst.Run(Command::ReflectMethod, ExpectMessage("the Data is overlaid"));
}

TEST_F(TimeWindow, TheGraphPastesIntoAnotherTimeWindowOnly)
{
    Open(Write("a.UDT", *pLine()));
    analyst.Run(Command::Copy);
    const QStringList formats = QGuiApplication::clipboard()->mimeData()->formats();
    EXPECT_TRUE(formats.contains("application/x-orvane-uv_time"));
    EXPECT_FALSE(formats.contains("application/x-orvane-wavelength"));

    CScanDoc& doc = Open(Write("b.UDT", *pLine()));
    analyst.Run(Command::Paste);
    EXPECT_EQ(doc.GetTitle(), "Overlay1");
    EXPECT_EQ(Table(Pane()).size(), 2);

    const QByteArray spectrum = Bytes(Write("tea.UDS", *pTestScan("tea", TwoBands())));
    analyst.Do([&] { EXPECT_FALSE(doc.bAppendBytes(spectrum)); }, ExpectMessage("Unexpected file format."));
}

TEST_F(TimeWindow, OlderFilesAreReadByTheirOwnExtensions)
{
    using enum LegacyLine;
    const std::pair<const char*, LegacyLine> files[] = {
        {"a.uv2", Q6900}, {"b.any", Q4700}, {"c.UTT", Q86X}, {"d.TDT", Q91}, {"e.txt", Q91}};
    CUVTimeDoc doc;
    for (const auto& [pName, line] : files)
        EXPECT_TRUE(doc.bAppendFile(Write(pName, Older(line, LegacyKind::Time)))) << pName;
    EXPECT_NEAR(doc.CurveAt(4).pGetData()->KineticData().dSlope, 0.95 * 60, 1e-9);
    EXPECT_THROW(doc.bAppendFile(Write("native.UV2", *pLine())), CArchiveException);

    // The two messages about a full window differ by their full stop.
    analyst.Do([&] { doc.bAppendFile(Write("many.UDT", Copies(*pLine(10), 95))); }, ExpectExactly("is  99"));
    analyst.Do([&] { doc.bAppendFile(TempPath("a.uv2")); }, ExpectExactly("is  99."));
}

TEST_F(TimeWindow, EachCurveAndItsDataStandAtTheSamePlaceAfterAnOverlayOrAnAccumulation)
{
    const auto named = [this](const QString& sName, int iCount) {
        auto pCurve = pLine();
        pCurve->m_sName = sName;
        return &Open(Write(sName + ".UDT", Copies(*pCurve, iCount)));
    };
    const auto vExpectSamePlaces = [](CScanDoc& doc) {
        ASSERT_EQ(doc.DataVector().GetSize(), doc.GetSize());
        for (int i = 0; i < doc.GetSize(); ++i)
            EXPECT_EQ(&doc.DataVector().GetAt(i), &doc.DataAt(i)) << i;
    };

    CScanDoc& other = *named("other", 2);
    CScanDoc& doc = *named("own", 3);
    const SOwnedSpectrum wanted[] = {{&doc.GetAt(2), &doc}, {&other.GetAt(1), &other}, {&doc.GetAt(0), &doc}};
    EXPECT_TRUE(doc.bOverlaySpectra(wanted));
    EXPECT_THAT(Names(doc), ElementsAre("own 3", "other 2", "own 1"));
    vExpectSamePlaces(doc);

    CScanDoc& all = *named("old", 98);
    all.vAccumulate(*named("new", 3));
    EXPECT_EQ(Names(all).first(), "old 3");
    vExpectSamePlaces(all);
}

TEST_F(TimeWindow, TheDataCollectionServesOtherPrograms)
{
    const CPrivateBus bus;
    CBusClient client;
    const QString sVector = client.Handle("/", "CreateObject", {"UV Time Scan Data"});
    EXPECT_FALSE(client.Call<bool>(sVector, "LoadFromFile", {Write("rate.UDT", *pLine())}));
    EXPECT_TRUE(client.Call<bool>(sVector, "LoadFromFile", {Write("old", Older(LegacyLine::Q4700, LegacyKind::Time))}));
    EXPECT_EQ(client.Call<QString>(client.Handle(sVector, "GetData", {0}), "GetXUnits"), "s");
}

TEST_F(TimeWindow, AnEmbeddedTimeGraphKeepsOnlyTimeData)
{
    const CPrivateBus bus;
    CBusClient client;
    const QString sGraph = client.Handle("/", "CreateObject", {"{C992B151-1BB2-11CF-A9A9-0800097ADB7B}"});
    EXPECT_THAT(client.Call<QList<double>>(sGraph, "GetExtent"), ElementsAre(12000, 8000));
    client.Call(sGraph, "Load", {Bytes(Write("rate.UDT", *pLine()))});
    const auto stored = client.Call<QByteArray>(sGraph, "Store");

    // Wavelength data are not time data, and nonsense is nothing: both leave the graph as it was.
    auto pSpectrum = pTestScan<CUVWaveData>("tea", STestCurve::Of([](double) { return 0.5; }, 400, 500));
    EXPECT_NE(client.Error(sGraph, "Load", {Bytes(Write("tea.UDS", *pSpectrum))}), "");
    EXPECT_NE(client.Error(sGraph, "Load", {QByteArray("nonsense")}), "");
    EXPECT_EQ(client.Call<QByteArray>(sGraph, "Store"), stored);
    EXPECT_TRUE(client.Call<QString>(sGraph, "GetText").contains("rate"));
    EXPECT_EQ(client.Call<QByteArray>(sGraph, "GetPicture").mid(40, 4), " EMF");

    CUVTimeDoc reread;
    reread.vLoadBytes(stored);
    ASSERT_EQ(reread.GetSize(), 1);
    EXPECT_NEAR(reread.CurveAt(0).pGetData()->KineticData().dSlope, 0.06, 1e-9);

    const QString sVector = client.Handle("/", "CreateObject", {"UV Time Scan Data"});
    const QString sOld = Write("old", Older(LegacyLine::Q4700, LegacyKind::Time));
    EXPECT_TRUE(client.Call<bool>(sVector, "LoadFromFile", {sOld}));
    EXPECT_TRUE(client.Call<bool>(sVector, "LoadFromFile", {sOld}));
    EXPECT_EQ(client.Call<int>(sVector, "GetNumData"), 2);
    EXPECT_EQ(client.Handle(sVector, "GetData", {2}), "/");
    EXPECT_NE(client.Error(sVector, "LoadFromFile", {TempPath("none")}), "");
    EXPECT_EQ(client.Call<int>(sVector, "GetNumData"), 2);
}

// The kinetics and the processing of a curve are changes like any other: every way of closing asks, and Yes keeps them.
TEST_F(TimeWindow, EveryChangeOfTheCurvesIsAskedAboutAndKept)
{
    vExpectEveryChangeKept(
        "rate.UDT", *pLine(),
        {{"kinetics",
          [&] {
              Pane().vSelectRow(0);
              vEnter("100", "300", "2.5");
          },
          [](auto& data) { return static_cast<const CUVTimeData&>(data).KineticData().dKFactor == 2.5; }},
         {"smoothing", [&] { analyst.Run(Command::Smooth, Press("Calculate")); },
          [](auto& data) { return !StepTexts(data).isEmpty(); }}});
}

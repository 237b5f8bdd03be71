#include "BareSpectra.h"
#include "framework/File.h"
#include "libs/files/DispParamObj.h"
#include "libs/graph/Graph2DView.h"
#include "libs/graph/Strip.h"
#include "libs/processing/FilterSteps.h"
#include "libs/spectrum/ScanReport.h"
#include "libs/spectrum/SpectrumProps.h"
#include "support/Analyst.h"

#include <QListWidget>
#include <QRegularExpression>

#include <set>

namespace
{

class Spectra : public testing::Test, public CPrintable
{
protected:
    CUVScanData& Add(std::unique_ptr<CUVScanData> pData) { return *spectra.AddSpectrum(std::move(pData)).pGetData(); }

    QStringList Pages(const QString& sName, bool bLandscape = false)
    {
        m_bLandscape = bLandscape;
        UsePdfPrinter(TempPath(sName));
        EXPECT_EQ(Print(*this, true), PrintResult::Printed);
        return PdfPages(TempPath(sName));
    }

    bool OnPreparePrinting(CPrintInfo& info) override
    {
        info.m_orientation = m_bLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
        return true;
    }

    void OnPrint(QPainter& painter, CPrintInfo& info) override
    {
        CStrip strip(painter, info, CLogFont());
        if (m_bLandscape)
            spectra.vPrintLandscape(strip);
        else
            spectra.vPrintReports(strip, spectra.VisibleData());
        strip.vFinish();
    }

    static QString sFileOf(const QString& sName, const QByteArray& text)
    {
        vWriteFile(TempPath(sName), text);
        return TempPath(sName);
    }

    CAnalyst analyst;
    CBareSpectra spectra;

private:
    bool m_bLandscape = false;
};

/// A block of a report after lines of filler, so that it begins with so many lines left on its page.
struct CFilledReport : CPrintable
{
    explicit CFilledReport(SReportBlock printed) : block(std::move(printed)) {}
    void OnPrint(QPainter& painter, CPrintInfo& info) override
    {
        CStrip strip(painter, info, CLogFont());
        while (strip.iLinesLeft() > iLinesLeft)
            strip.vLine("filler");
        vPrintReport(strip, {block});
        strip.vFinish();
    }
    SReportBlock block;
    int iLinesLeft = 0;
};

STestCurve Level(double dValue, double dFrom, double dTo)
{
    return STestCurve::Of([=](double) { return dValue; }, dFrom, dTo, 50);
}

TEST_F(Spectra, AverageAndSumTakeTheVisibleSpectraOverTheirCommonRange)
{
    Add(pTestScan("wide", Level(1, 800, 200)));
    Add(pTestScan("hidden", Level(9, 500, 450)));
    Add(pTestScan("narrow", Level(1, 290, 740), YMode::Transmittance));
    spectra.GetAt(1).vSetVisible(false);

    const auto common = spectra.GetUnionRange().value();
    EXPECT_EQ(common.range, (CDoubleRange{300, 700}));
    const auto pAverage =
        spectra.pCreateCalcSpec(CalcKind::Average, common.iLastPoint, common.iFirstPoint, "Average 1");
    ASSERT_TRUE(pAverage);
    EXPECT_EQ(Copied(pAverage->XValues()), Level(0, 700, 300).x);
    EXPECT_THAT(Copied(pAverage->YValues()), testing::Each(1.5));
    EXPECT_EQ(pAverage->SaveProcessList().at(0)->GetSaveText(), "Averaged Spectrum, 700 - 300 nm, wide, narrow");
    EXPECT_EQ(spectra.pCreateCalcSpec(CalcKind::Summation, 2, 4, {})->GetValue(0).y, 3);

    EXPECT_FALSE(spectra.pCreateCalcSpec(CalcKind::Average, 0, 4, {}));
    EXPECT_FALSE(spectra.bSaveProcData());
}

TEST_F(Spectra, TheAverageOfDerivativesIsADerivative)
{
    for (const double dSlope : {0.0001, 0.0003})
    {
        const auto line = STestCurve::Of([=](double dX) { return dSlope * dX; }, 500, 400);
        ASSERT_TRUE(Add(pTestScan("line", line)).bApplyStep(std::make_shared<CDerivativeStep>(5, 1, 2)));
    }
    const auto pAverage = spectra.pCreateCalcSpec(CalcKind::Average, 0, 100, "Average 1");
    EXPECT_TRUE(pAverage->bIsDerivative());
    EXPECT_EQ(pAverage->sFormatY(pAverage->dGetDataByXValue(450)), "0.00020");
}

// What is made of several samples came from no one vial of the autosampler; what is made of replicates did.
TEST_F(Spectra, AnAverageKeepsTheVialOnlyIfAllItsSpectraCameFromIt)
{
    const std::vector vials{5, 5, 6, 0};
    for (const int iVial : vials)
        Add(pTestScan("tea", TwoBands())).m_iVial = iVial;
    for (const auto& [averaged, iExpected] : {std::pair{std::vector{0, 1}, 5}, {{1, 2}, 0}, {{3, 0}, 0}})
    {
        for (int i = 0; i < std::ssize(vials); ++i)
            spectra.GetAt(i).vSetVisible(std::ranges::count(averaged, i) > 0);
        EXPECT_EQ(spectra.pCreateCalcSpec(CalcKind::Average, 0, 100, "Average 1")->m_iVial, iExpected);
    }
}

TEST_F(Spectra, ARecordedResultOnAnySpectrumMustBeSaved)
{
    Add(pTestScan("A", TwoBands()));
    Add(pTestScan("B", TwoBands()))
        .bReplaceProcessStep(std::make_shared<CAreaCalcStep>(1, 2, SAreaResult{}, "", "", 3));
    EXPECT_TRUE(spectra.bSaveProcData());
}

TEST_F(Spectra, DisplayRecordRestoresTheAxesUnlessTheModeDiffers)
{
    Add(pTestScan("tea", TwoBands()));
    spectra.vSetRange({400, 600}, {-1, 5});
    spectra.m_display.labelType = LabelType::Number;
    const CDispParamObj display = spectra.GetAt(0).CreateDispParamObj();

    CBareSpectra same;
    same.AddSpectrum(pTestScan("tea", TwoBands()));
    same.vInitDispData(display);
    EXPECT_EQ(same.Ranges(), spectra.Ranges());
    EXPECT_EQ(same.m_display.labelType, LabelType::Number);

    CBareSpectra percent;
    percent.AddSpectrum(pTestScan("tea", Level(80, 700, 300), YMode::Transmittance));
    percent.vInitDispData(display);
    EXPECT_TRUE(percent.GetYRange().bContains(80));
}

TEST_F(Spectra, ChangingTheXModeTakesTheListedWavelengthsAlong)
{
    CMethodReportParam& report = Add(pTestScan("tea", TwoBands())).ReportParam();
    report.m_listRange = {400, 500};
    spectra.vSetModes(XMode::Wavenumber, YMode::Absorbance);
    EXPECT_EQ(report.m_listRange, (CDoubleRange{20000, 25000}));
}

TEST_F(Spectra, StandardLineIsCorrectedAndFollowsTheModesOfTheSpectra)
{
    Add(pTestScan("tea", TwoBands()));
    spectra.m_stdLines[1] = {true, sFileOf("limit.USD", "# upper limit\r\nnm\tAbs\r\n700, 1\r\n300, 1\r\n"), true,
                             sFileOf("half.UFA", "nm Factor\n400 1\n500 2 # the peak\n800 2\n")};
    ASSERT_TRUE(spectra.bSetStdLineGraph());
    const CData2D* pLine = spectra.GetAtStd(1).pGetData();
    ASSERT_TRUE(pLine);
    EXPECT_EQ(Copied(pLine->XValues()), (std::vector<double>{400, 500, 700}));

    spectra.vSetModes(XMode::Wavelength, YMode::Transmittance);
    spectra.Metafile();
    EXPECT_THAT(Copied(pLine->YValues()), AreNear({10, 1, 1}));

    spectra.m_stdLines[1].sFactorFile = TempPath("gone.UFA");
    EXPECT_TRUE(spectra.bSetStdLineGraph());
    EXPECT_FALSE(spectra.GetAtStd(1).pGetData()) << "an uncorrected line would mislead";
}

TEST_F(Spectra, StandardLineFilesThatMakeNoSenseAreRefused)
{
    for (const char* pText : {"", "1 2\n3 4\n", "nm Abs\n500 1\n", "nm Volt\n1 1\n2 2\n", "nm Factor\n1 1\n2 2\n",
                              "nm Abs\n1 1\n3 1\n2 1\n", "nm Abs\n1 1\n2 x\n", "nm Abs\n1 1\n2 0,5\n"})
        EXPECT_FALSE(CStdLineData().bLoadStdLineFile(sFileOf("bad.USD", pText))) << pText;
    EXPECT_FALSE(CStdLineData().bLoadFctFile(sFileOf("bad.UFA", "nm Abs\n1 1\n2 2\n")));
}

TEST_F(Spectra, SelectedPeakIsShadedAboveItsChordAndKineticsShowTheirLine)
{
    const auto course = STestCurve::Of([](double t) { return t / 100 + dBand(t, 30, 4); }, 0, 100);
    auto& trace = dynamic_cast<CUVTimeSpec&>(spectra.AddSpectrum(pTestScan<CUVTimeData>("rate", course)));
    spectra.vShowGrid(false);
    CGraph2DView view;
    view.vSetGraphs(&spectra);
    view.vShowTrace(false);
    view.resize(640, 400);
    const auto ColourAt = [&](CDoublePt point) {
        return view.grab().toImage().pixelColor(view.Plots().at(0).Map(point).toPoint());
    };

    const QColor paper = ColourAt({30, 0.8});
    trace.vSetSelPeak(0);
    EXPECT_NE(ColourAt({30, 0.8}), paper);
    EXPECT_EQ(ColourAt({30, 0.15}), paper);

    const QImage before = view.grab().toImage();
    trace.vSetDrawKinetics(true);
    EXPECT_NE(view.grab().toImage(), before);
    Picture(view, "spectrum-marks");
}

TEST_F(Spectra, PrintedDataListHasEveryPointOnce)
{
    CUVScanData& data = Add(pTestScan("tea", TwoBands(0.5)));
    data.bApplyStep(std::make_shared<CSGSmoothStep>(1, 7, 3));
    data.ReportParam().m_bDataList = true;

    const QStringList pages = Pages("portrait.pdf");
    EXPECT_GT(pages.size(), 1);
    const QString sList = pages.join('\n').section("Data Points", 1);
    for (const double dX : data.XValues())
        ASSERT_EQ(sList.count(data.sFormatX(dX)), 1) << dX;
}

TEST_F(Spectra, LandscapeReportIsOnePageWithALegend)
{
    Add(pTestScan("tea", TwoBands())).bApplyStep(std::make_shared<CMeanSmoothStep>(1, 5));
    Add(pTestScan("coffee", TwoBands().WithNoise(0.001)));
    const QStringList pages = Pages("landscape.pdf", true);
    ASSERT_EQ(pages.size(), 1);
    for (const char* pText : {"coffee", "Ada", "Mean Smoothed, 5, 1"})
        EXPECT_TRUE(pages[0].contains(pText)) << pText;
}

TEST_F(Spectra, LandscapeReportLaysOutTheFirstTenVisibleSpectra)
{
    for (int i = 1; i <= 13; ++i)
        Add(pTestScan(QString("Spectrum%1").arg(i, 2, 10, QChar('0')), TwoBands()));
    spectra.GetAt(1).vSetVisible(false);

    const QStringList pages = Pages("twelve.pdf", true);
    ASSERT_EQ(pages.size(), 1);
    for (int i = 1; i <= 13; ++i)
        EXPECT_EQ(pages[0].contains(QString("Spectrum%1").arg(i, 2, 10, QChar('0'))), i != 2 && i <= 11) << i;
    EXPECT_FALSE(pages[0].contains("more"));
    EXPECT_EQ(spectra.iGetNumberVisibleGraphs(), 12);
}

TEST_F(Spectra, ALandscapeReportHasTheKineticsOfTheCurvesItShowsAndSaysWhoseFieldsItLists)
{
    // Curve k rises by k/10 Abs a minute.
    for (int k = 1; k <= 12; ++k)
    {
        const auto ramp = STestCurve::Of([=](double t) { return t * k / 600; }, 0, 60, 5);
        Add(pTestScan<CUVTimeData>(QString("rate %1").arg(k, 2, 10, QChar('0')), ramp)).m_sFileName = "ho4.udt";
    }
    // Slope and activity to four significant digits, and a straight line.
    const auto sRow = [](int k, bool bNamed) {
        return QRegularExpression(QString(R"(%1\s*0.0\s+60.0\s+1.000000\s+%2\s+%2\s+1.000\s+1.000)")
                                      .arg(bNamed ? QString("rate %1").arg(k, 2, 10, QChar('0')) : QString())
                                      .arg(k / 10.0, 0, 'f', k < 10 ? 4 : 3));
    };

    for (const int iCount : {1, 12})
    {
        SCOPED_TRACE(iCount);
        for (int i = 1; i < 12; ++i)
            spectra.GetAt(i).vSetVisible(iCount > 1);
        const QStringList pages = Pages("kinetics.pdf", true);
        ASSERT_EQ(pages.size(), 1);
        EXPECT_TRUE(pages[0].contains("Kinetics"));
        for (int k = 1; k <= iCount; ++k)
            EXPECT_EQ(pages[0].contains(sRow(k, iCount > 1)), k <= 10) << k;
        EXPECT_TRUE(pages[0].contains("Sample:"));
        EXPECT_EQ(pages[0].contains("Parameters of rate 01 (ho4.udt), the first of the 10 shown"), iCount > 1);
    }

    spectra.DataAt(0).ReportParam().m_bKinetics = false;
    EXPECT_FALSE(Pages("without.pdf", true).join('\n').contains("Kinetics"));
}

TEST_F(Spectra, AReportNeverPartsAStepFromItsValues)
{
    SReportBlock processing(SReportBlock::Kind::Fields, {.sTitle = "Processing Performed"});
    processing.rows = {{"High Abs Correction"},     {"Correction mode 1", "50 %"}, {"Correction mode 2", "Off"},
                       {"Area calculation result"}, {"Range", "700 - 200 nm"},     {"S1", "1.000 Abs*nm"},
                       {"S2", "2.000 Abs*nm"},      {"S3", "3.000 Abs*nm"},        {"Ave(S3)", "0.006 Abs*nm"},
                       {"Peak Integration"},        {"Method", "Trapezoid"},       {"Sensitivity", "1"},
                       {"Threshold", "0.0100"}};
    CFilledReport report(processing);

    // Every place near the end of a page where the block can begin.
    for (report.iLinesLeft = 1; report.iLinesLeft <= 16; ++report.iLinesLeft)
    {
        UsePdfPrinter(TempPath("steps.pdf"));
        ASSERT_EQ(Print(report, true), PrintResult::Printed);
        for (const QString& sPage : PdfPages(TempPath("steps.pdf")))
            for (const auto& [pName, pLastValue] :
                 {std::pair("High Abs", "Correction mode 2"), std::pair("Area calculation", "Ave(S3)"),
                  std::pair("Peak Integration", "Threshold")})
                EXPECT_EQ(sPage.contains(pName), sPage.contains(pLastValue)) << report.iLinesLeft << " " << pName;
    }
}

TEST_F(Spectra, ABlockBreaksUnderItsTitleWithItsLastLinesAndOneColumnOfValues)
{
    SReportBlock instrument(SReportBlock::Kind::Fields, {.sTitle = "Instrument Parameters"});
    for (int i = 1; i <= 12; ++i)
        instrument.rows.push_back({QString("Setting %1").arg(i), "Off"});
    instrument.rows.insert(
        instrument.rows.end(),
        {{"--- NIR ---"}, {"Speed", "3000 nm/min"}, {"Gain", "2"}, {"-----------"}, {"Path", "10.0 mm"}});
    CFilledReport report(instrument);
    for (report.iLinesLeft = 1; report.iLinesLeft <= 22; ++report.iLinesLeft)
    {
        UsePdfPrinter(TempPath("instrument.pdf"));
        ASSERT_EQ(Print(report, true), PrintResult::Printed);
        for (const QString& sPage : PdfPages(TempPath("instrument.pdf")))
        {
            const QStringList lines = sPage.split('\n');
            const QStringList own = lines.filter(QRegularExpression("Setting|NIR|Speed|Gain|---|Path"));
            if (own.isEmpty())
                continue;
            EXPECT_TRUE(sPage.contains("Instrument Parameters")) << report.iLinesLeft;
            EXPECT_GE(own.size(), sPage.contains("Path:") ? 3 : 1) << report.iLinesLeft;
            // pdftotext keeps the columns of a page, where the labels leave room enough.
            std::set<qsizetype> columns;
            for (const QString& sLine : lines)
                if (const auto value = QRegularExpression(":\\s+(\\S)").match(sLine); value.hasMatch())
                    columns.insert(value.capturedStart(1));
            EXPECT_EQ(columns.size(), 1) << report.iLinesLeft << ' ' << sPage.toStdString();
        }
    }
}

TEST_F(Spectra, CellsOfOneRunShareOneReport)
{
    for (int iCell = 1; iCell <= 6; ++iCell)
    {
        const auto ramp = STestCurve::Of([=](double t) { return t * iCell / 600; }, iCell, iCell + 60, 10);
        CUVScanData& data = Add(pTestScan<CUVTimeData>("enzyme", ramp));
        data.m_iCell = iCell;
        data.ReportParam().m_bDataList = true;
        data.InstParam().m_iSamplingDevice = SamplingDevice::SixCell;
        data.InstParam().m_multiCell.m_bTimeScan = true;
    }
    const QString sText = Pages("cells.pdf").join('\n');
    EXPECT_EQ(sText.count("Measurement Type"), 1);
    EXPECT_TRUE(sText.contains(QRegularExpression(R"(enzyme Cell 6\s+6.0\s+66.0\s+1.000000\s+0.6000\s)")));
    EXPECT_TRUE(sText.contains("Cell 6 (Abs)"));

    // What the first curve was measured with decides.
    spectra.DataAt(0).InstParam().m_multiCell.m_bTimeScan = false;
    EXPECT_EQ(Pages("runs.pdf").join('\n').count("Measurement Type"), 6);
}

TEST_F(Spectra, InformationPageEditsEachSpectrumOnlyOnOk)
{
    Add(pTestScan("tea", TwoBands()));
    Add(pTestScan("coffee", TwoBands()));
    const auto vEdit = [&](const QString& sButton) {
        analyst.Do([&] { bEditSampleComment(spectra); }, Fill("Sample", "green tea"), Fill("Spectrum", "2: coffee"),
                   Fill("Comment", "black"), Press(sButton));
    };

    vEdit("Cancel");
    EXPECT_FALSE(spectra.IsModified());
    vEdit("OK");
    EXPECT_EQ(spectra.DataAt(0).m_sName + '/' + spectra.DataAt(0).m_sComment, "green tea/");
    EXPECT_EQ(spectra.DataAt(1).m_sName + '/' + spectra.DataAt(1).m_sComment, "coffee/black");
    EXPECT_TRUE(spectra.IsModified());

    spectra.DataAt(0).m_bInMonitor = true;
    EXPECT_FALSE(bEditSampleComment(spectra));
}

TEST_F(Spectra, EveryListOfSpectraShowsANameOnceItIsApplied)
{
    Add(pTestScan("tea", TwoBands()));
    Add(pTestScan("coffee", TwoBands()));
    // Bringing the list up to date is no change that could be applied.
    const auto Lists = [](const QString& sName) {
        return Inspect([=](QWidget& sheet) {
            EXPECT_EQ(sFieldText(sheet, "Spectrum"), sName);
            EXPECT_EQ(pFindControl(sheet, "Apply")->isEnabled(), sName == "1: tea");
        });
    };
    analyst.Do([&] { bEditDataProperties(spectra); }, Tab("Information"), Fill("Sample", "green tea"), Lists("1: tea"),
               Press("Apply"), Lists("1: green tea"), Tab("Instrument"), Lists("1: green tea"), Press("Cancel"));
    EXPECT_EQ(spectra.DataAt(0).m_sName, "green tea");
}

TEST_F(Spectra, PropertiesListTheHistoryAndGiveReportSettingsToEverySpectrum)
{
    Add(pTestScan("tea", TwoBands())).bApplyStep(std::make_shared<CMeanSmoothStep>(2, 7));
    Add(pTestScan("coffee", TwoBands()));
    const auto Look = [](const char* pName) { return Inspect([=](QWidget& sheet) { Picture(sheet, pName); }); };
    analyst.Do([&] { bEditDataProperties(spectra); }, Tab("Information"), Look("spectrum-information"),
               Tab("Instrument"), Look("spectrum-instrument"), Tab("Processing"), Look("spectrum-processing"),
               Inspect([](QWidget& sheet) {
                   EXPECT_THAT(Table(sheet), testing::Contains(QStringList{"Number of points", "7"}));
               }),
               Tab("Report"), Tick("Peak table", false), Look("spectrum-report"), Press("OK"));
    EXPECT_FALSE(spectra.DataAt(0).ReportParam().m_bPeakTable || spectra.DataAt(1).ReportParam().m_bPeakTable);
}

TEST_F(Spectra, AStackShowsBetweenOneAndTenSpectra)
{
    for (int i = 0; i < 11; ++i)
        Add(pTestScan(QString("tea %1").arg(i), TwoBands(10)));
    spectra.vSetPresentation(Presentation::Stack);
    analyst.Do([&] { bEditVisibleSpectra(spectra); }, Press("Select All"), Press("OK"), ExpectMessage("At most 10"),
               Press("Clear All"), Press("OK"), ExpectMessage("at least one"), Inspect([](QWidget& sheet) {
                   sheet.findChild<QListWidget*>()->item(10)->setCheckState(Qt::Checked);
                   Picture(sheet, "spectrum-display");
               }),
               Press("OK"));
    EXPECT_EQ(spectra.VisibleGraphs(), std::vector{10});
}

} // namespace

#include "app/MainFrame.h"
#include "framework/Clock.h"
#include "libs/quantitation/PhotCheckResult.h"
#include "modes/photometry/CalibViews.h"
#include "modes/photometry/UVStandardListView.h"
#include "support/photometry/PhotometryWindow.h"
#include "support/report/DataSystem.h"

#include <QProcess>
#include <QRegularExpression>

using testing::AllOf;
using testing::ElementsAre;
using testing::Not;

namespace
{
class PhotometryReport : public CPhotometryWindow
{
protected:
    /// The pages of the automatic report, with single blanks between their words.
    QStringList Pages(const QString& sName = "report")
    {
        UsePdfPrinter(TempPath(sName + ".pdf"));
        pDoc->pGetSampleList()->vReportWithoutPreview();
        return Simplified(sName);
    }
    /// The room before the values of the run information and of the instrument, on a report named so.
    std::map<QString, double> RunAndInstrumentGaps(const QString& sName);
    QStringList PrintedPages()
    {
        analyst.Run(Command::Print, PrintInto(TempPath("printed.pdf")));
        return Simplified("printed");
    }

private:
    static QStringList Simplified(const QString& sName)
    {
        QStringList pages = PdfPages(TempPath(sName + ".pdf"));
        for (QString& sPage : pages)
            sPage = sPage.simplified();
        return pages;
    }
};

MATCHER_P(Says, pText, "")
{
    return arg.contains(pText);
}

STestRun ManySamples(int iCount)
{
    STestRun run;
    run.TableSamples(std::vector(iCount, std::vector<std::optional<double>>{0.16}));
    for (int iSample = 0; CUVSampleEntry & entry : run.table.m_entries)
        entry = {.m_sName = sFormat("<%d>", iSample++), .m_sComment = "&c"};
    return run;
}

/// For each block of labelled lines, the room between its widest label, with or without a value, and the column of
/// values, in the PDF's points. A block is named by one of its labels.
std::map<QString, double> LabelGaps(const QString& sPdf, const std::map<QString, QString>& blockOfLabel)
{
    QProcess reader;
    reader.start("pdftotext", {"-bbox", sPdf, "-"});
    EXPECT_TRUE(reader.waitForFinished() && reader.exitCode() == 0);
    struct SWord
    {
        double dLeft, dRight;
        QString sText;
    };
    std::map<double, std::vector<SWord>> lines;
    const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re");
    for (const auto& match : word.globalMatch(QString::fromUtf8(reader.readAllStandardOutput())))
        lines[match.captured(2).toDouble()].push_back(
            {match.captured(1).toDouble(), match.captured(3).toDouble(), match.captured(4)});

    std::map<QString, std::pair<double, double>> labelEndAndValues;
    for (const auto& [dTop, words] : lines)
    {
        QString sLabel;
        for (std::size_t i = 0; i < words.size(); ++i)
        {
            sLabel += (sLabel.isEmpty() ? "" : " ") + words[i].sText;
            if (!sLabel.endsWith(':'))
                continue;
            if (const auto block = blockOfLabel.find(sLabel); block != blockOfLabel.end())
            {
                auto& [dLabelEnd, dValues] = labelEndAndValues.try_emplace(block->second, 0, 1e9).first->second;
                dLabelEnd = std::max(dLabelEnd, words[i].dRight);
                if (i + 1 < words.size())
                    dValues = std::min(dValues, words[i + 1].dLeft);
            }
            break;
        }
    }
    std::map<QString, double> gaps;
    for (const auto& [sBlock, place] : labelEndAndValues)
        gaps[sBlock] = place.second - place.first;
    return gaps;
}

std::map<QString, double> PhotometryReport::RunAndInstrumentGaps(const QString& sName)
{
    Pages(sName);
    return LabelGaps(TempPath(sName + ".pdf"), {{"File Name:", "run"},
                                                {"Operator:", "run"},
                                                {"Run Date:", "run"},
                                                {"Model:", "instrument"},
                                                {"Serial Number:", "instrument"},
                                                {"ROM Version:", "instrument"}});
}

struct SCheck : CPhotCheckResult
{
    STextTable ListTable(const CUVUnknownData&) const override { return {{}, {"Filter"}, {{"listed"}, {"spread"}}}; }
    STextTable ReportTable(const CUVUnknownData&) const override
    {
        STextTable table{{}, {"Filter"}, {{"certified"}}};
        for (int i = 2; i <= iFilters; ++i)
            table.rows.push_back({sFormat("filter %d", i)});
        return table;
    }
    QStringList Summary() const override { return {"Accuracy", "OK"}; }
    QString sGetOptionName() const override { return "Holder"; }
    int iFilters = 1;
};
} // namespace

TEST_F(PhotometryReport, PrintsEveryRowOnceOnNumberedPages)
{
    constexpr int kSamples = 40;
    STestRun run = ManySamples(kSamples);
    run.method.m_report.m_bSampleComment = true;
    run.method.m_report.m_bInstrumentBlock = false;
    vOpen(run);
    const QStringList pages = Pages("three-pages");
    ASSERT_THAT(pages, ElementsAre(Says("1/3"), Says("2/3"), Says("3/3")));
    EXPECT_THAT(pages.filter("Standard Calibration"), ElementsAre(pages[0]));
    EXPECT_THAT(pages.filter("Samp.No./Name"), ElementsAre(pages[1], pages[2]))
        << "a table that does not fit starts a page, and its next page repeats the headings";
    EXPECT_THAT(pages[2], Says("Conc(mg/l) 37 <36> 0.160 1.500 Comment: &c")) << "a comment stays with its row";
    for (int iSample = 0; iSample < kSamples; ++iSample)
        EXPECT_EQ(pages.join(' ').count(sFormat("%d <%d> 0.160 1.500", iSample + 1, iSample)), 1) << iSample;
    EXPECT_EQ(pages.join(' ').count("Comment: &c"), kSamples);
}

TEST_F(PhotometryReport, ListsTheConditionsOfItsModelAndQuantitation)
{
    STestRun area(Model::Q3500);
    area.Scanning(QuantType::PeakArea).method.m_sample.m_sComment = QString("long, ").repeated(40) + "end";
    vOpen(area);
    QString sText = Pages("peak-area").join(' ');
    for (const char* pText :
         {"--- NIR ---", "Lamp Change Mode:", "Peak Apex: 500.00 +/- 10.00 nm", "Integration Method: Trapezoid",
          "Threshold: 0.0010", "long, end", "Min Conc (mg/l): 0.000"})
        EXPECT_THAT(sText, Says(pText));

    STestRun derivative(Model::Q2600);
    derivative.Scanning(QuantType::Derivative).Quant().m_iCalibType = CalibType::Segmented;
    derivative.method.m_instr.m_iSamplingDevice = SamplingDevice::SixCell;
    derivative.method.m_instr.m_multiCell.m_iCellType = CMultiCellParam::CellType::Thermostatted;
    vOpen(derivative);
    sText = Pages("derivative").join(' ');
    EXPECT_FALSE(sText.contains("Lamp Change") || sText.contains("NIR"));
    EXPECT_THAT(sText, Says("Number of Points: 7 Cell Temperature: 25.0 C"));
    EXPECT_THAT(sText, Says("Seg # Start (mg/l) End (mg/l) A0 A1"));
}

TEST_F(PhotometryReport, TheLimitsStandInTheColumnOfTheOtherFiguresAcrossTheSegments)
{
    STestRun run;
    run.Quant().m_iCalibType = CalibType::Segmented;
    vOpen(run);
    UsePdfPrinter(TempPath("segments.pdf"));
    pDoc->pGetSampleList()->vReportWithoutPreview();
    const QStringList lines = PdfPages(TempPath("segments.pdf")).join('\n').split('\n');
    // Where the value after the label begins, in characters of the page's text.
    const auto valueColumn = [&](const QString& sLabel) {
        const QStringList found = lines.filter(sLabel);
        EXPECT_EQ(found.size(), 1) << sLabel.toStdString();
        const QString sLine = found.value(0);
        const auto end = sLine.indexOf(sLabel) + sLabel.size();
        return std::distance(sLine.begin(),
                             std::find_if(sLine.begin() + end, sLine.end(), [](QChar c) { return !c.isSpace(); }));
    };
    EXPECT_EQ(lines.filter("Seg #").size(), 1);
    EXPECT_NEAR(valueColumn("Calibration type:"), valueColumn("Lower Concentration Limit (mg/l):"), 1);
    EXPECT_NEAR(valueColumn("Force curve through zero:"), valueColumn("Upper Concentration Limit (mg/l):"), 1);
}

// A fitted coefficient reads alike, with six significant digits, on the pane, its print, the report, the text beside
// the file and the report record.
TEST_F(PhotometryReport, ACoefficientReadsAlikeWhereverItIsShown)
{
    STestRun run;
    run.Standards({{0, 0.001}, {10, 0.107}, {20, 0.214}, {30, 0.320}, {40, 0.428}, {50, 0.534}}).Samples({0.107});
    run.Quant().m_iCalibType = CalibType::Second;
    vOpen(run);
    const CCalibSegment fitted = pDoc->Run().Curve().Segments().at(0);
    Pane<CUVCalibListView>();
    const QString sPanePrint = PrintedPages().join(' ');
    const QString sReport = Pages().join(' ');
    pDoc->vSaveRunText(TempPath("run.TXT"));
    const QString sRunText = Bytes(TempPath("run.TXT"));
    const CServedItems record = FirstRecordOf(*pDoc->pGetSampleList());
    for (int iPower = 0; iPower <= 2; ++iPower)
    {
        const QString sLabel = sFormat("A%d", iPower);
        const QString sText = sFieldText(Pane<CUVCalibListView>(), sLabel);
        EXPECT_NEAR(sText.toDouble() / fitted.m_adCoeff[iPower], 1, 5e-6) << sText.toStdString();
        EXPECT_EQ(record[sLabel], sText);
        EXPECT_THAT(Bytes(record["CalibData"]).toStdString(),
                    testing::HasSubstr((sLabel + ":\t" + sText).toStdString()));
        EXPECT_THAT(sRunText.toStdString(), testing::HasSubstr((sLabel + ":\t" + sText).toStdString()));
        for (const QString& sPrinted : {sPanePrint, sReport})
            EXPECT_THAT(sPrinted, Says(sLabel + ": " + sText));
    }
}

TEST_F(PhotometryReport, HasTheBlocksOfEachKindOfResult)
{
    STestRun manual;
    manual.Scanning(QuantType::PeakHeight).WithoutStandards(CalibType::Second).Statistics(1);
    manual.TableSamples({{0.11, 0.12, 0.13}, {0.51, 0.52, 0.53}}).Quant().m_coefficients = {0, 0.1, -0.002};
    manual.Quant().m_dHiLimit = 5;
    manual.table.m_bConcRevision = manual.method.m_report.m_bSampleTable = true;
    manual.method.m_instr.m_iSamplingDevice = SamplingDevice::AutoSampler;
    vOpen(manual);
    QString sText = Pages("peak-height").join(' ');
    for (const char* pText : {"Manual Calibration", "A2: -0.002 ", "RT-900", "Conc correction factor", "] HIGH"})
        EXPECT_THAT(sText, Says(pText));

    STestRun ratio;
    ratio.WithoutStandards().samples = {{{0.9, 0.5}}};
    ratio.Quant().m_iQuantType = QuantType::Ratio;
    ratio.Quant().m_wavelengths = {260, 280};
    vOpen(ratio);
    EXPECT_THAT(Pages("ratio"),
                ElementsAre(AllOf(Says("K-Factor 2: 1.0000 Operand: Times"), Says("1 0.900 0.500 1.8"))));

    vOpen(STestRun().OnStage({{0.1, 0.2, 0.3}}));
    EXPECT_THAT(Pages("stage"), ElementsAre(AllOf(Says("30.0 20.0 0.300 Average 0.200"), Not(Says("Calibration")))));
}

TEST_F(PhotometryReport, TheInstrumentsValuesStandHalfAsFarFromTheirLabelsAsThoseOfTheOtherBlocks)
{
    vOpen(STestRun());
    const auto gaps = RunAndInstrumentGaps("gaps");
    ASSERT_EQ(gaps.size(), 2);
    EXPECT_GT(gaps.at("instrument"), 1);
    EXPECT_NEAR(gaps.at("run") / gaps.at("instrument"), 2, 0.1);
}

TEST_F(PhotometryReport, AnInstrumentLabelWithoutAValueStillKeepsTheValuesClear)
{
    STestRun run;
    run.Samples({0.16});
    const auto pRun = run.pRun();
    pRun->m_settings.m_sSerialNumber.clear();
    pRun->m_settings.m_sOperator.clear();
    vOpen(sSaveRun(*pRun));
    const auto gaps = RunAndInstrumentGaps("blank");
    ASSERT_EQ(gaps.size(), 2);
    EXPECT_GT(gaps.at("instrument"), 1);
    EXPECT_NEAR(gaps.at("run") / gaps.at("instrument"), 2, 0.1);
}

TEST_F(PhotometryReport, PrintMeansTheReportForTwoSecondsAfterItsPreview)
{
    vOpen(STestRun());
    CClock::vSetRate(0);
    for (const double dSeconds : {1.9, 2.1})
    {
        Pane<CUVStandardListView>();
        analyst.Run(Command::Report);
        ASSERT_TRUE(pDoc->pGetFrame()->bIsPreviewing());
        Picture(MainFrame(), "report-preview");
        pDoc->pGetFrame()->vEndPreview();
        CClock::vAdvance(CClock::Duration(dSeconds));
        EXPECT_EQ(PrintedPages().first().contains("Report Date"), dSeconds < 2);
        EXPECT_THAT(PrintedPages(), ElementsAre("Samp.No./Name Abs(500.00) Conc(mg/l) 1 0.160 1.500"));
    }
}

TEST_F(PhotometryReport, TheSheetReportLeavesTheUsersFilesAndPrintAlone)
{
    STestRun run;
    run.method.m_report.m_bExcelReport = true;
    vOpen(run);
    vWriteFile(TempPath("run.XLS"), "mine");
    pDoc->pGetSampleList()->vReportWithoutPreview();
    EXPECT_THAT(WindowTitles(), ElementsAre("run.UDQ", "run.UVR"));
    EXPECT_EQ(Bytes(TempPath("run.XLS")), "mine");
    EXPECT_TRUE(QDir(sFolder(Folder::Temp)).isEmpty());

    pDoc->pGetFrame()->ActivateFrame();
    EXPECT_THAT(PrintedPages(), ElementsAre(Not(Says("Report Date"))));
}

TEST_F(PhotometryReport, AValidationCheckStandsInForTheResults)
{
    vOpen(STestRun().WithoutStandards());
    pDoc->Run().m_pCheck = std::make_shared<SCheck>();
    pDoc->UpdateAllViews();
    EXPECT_THAT(PrintedPages(), ElementsAre("Filter listed spread"));
    EXPECT_THAT(Pages(), ElementsAre(AllOf(Says("Option: Holder"), Says("Filter certified Accuracy OK"))));
    EXPECT_TRUE(pDoc->sGetText(ResultForm::Export).endsWith("Filter\ncertified\n\nAccuracy\tOK\n\n"));
}

TEST_F(PhotometryReport, AChecksJudgementStandsWithItsTable)
{
    vOpen(STestRun().WithoutStandards());
    const auto pCheck = std::make_shared<SCheck>();
    pDoc->Run().m_pCheck = pCheck;
    const auto pages = [&](int iFilters) {
        pCheck->iFilters = iFilters;
        pDoc->UpdateAllViews();
        return Pages(sFormat("filters-%d", iFilters));
    };
    // The fewest filters whose table and judgement no longer fit on the first page.
    int iFits = 1, iOver = 200;
    ASSERT_EQ(pages(iFits).size(), 1);
    ASSERT_GT(pages(iOver).size(), 1);
    while (iOver - iFits > 1)
        (pages((iFits + iOver) / 2).size() > 1 ? iOver : iFits) = (iFits + iOver) / 2;

    for (int iFilters = iOver - 2; iFilters <= iOver + 2; ++iFilters)
    {
        const QStringList printed = pages(iFilters);
        const QStringList judged = printed.filter("Accuracy OK");
        ASSERT_EQ(judged.size(), 1) << iFilters;
        EXPECT_THAT(judged[0], Says(sFormat("filter %d Accuracy OK", iFilters))) << iFilters;
    }
}

TEST_F(PhotometryReport, HandlesAFullSampleTable)
{
    vOpen(ManySamples(CUVSampleTable::kMaxSamples));
    pDoc->pGetSampleList()->vShowMeasurement(4999, 0);
    pDoc->vRecalculate();
    EXPECT_EQ(pDoc->pGetSampleList()->iSelectedRow(), 4999);
    EXPECT_TRUE(pDoc->sGetText(ResultForm::Export).endsWith("5000 <4999>\t0.160\t1.500\t\t\n\n"));
}

TEST_F(PhotometryReport, KeepsEachSampleWithItsReplicatesUnderTheHeadingsOfEveryPage)
{
    constexpr int kSamples = 30;
    constexpr int kReplicates = 10;
    STestRun run;
    std::vector<std::optional<double>> readings;
    for (int i = 0; i < kReplicates; ++i)
        readings.push_back(0.15 + 0.001 * i);
    run.TableSamples(std::vector(kSamples, readings)).Statistics(1);
    for (int iSample = 0; CUVSampleEntry & entry : run.table.m_entries)
        entry = {.m_sName = sFormat("<%d>", iSample++)};
    run.method.m_report.m_bInstrumentBlock = false;
    vOpen(run);
    Pages("replicates");

    // The pages of each sample, and how many lines it has there.
    std::map<int, std::vector<int>> pagesOfSample;
    std::map<int, int> linesOfSample;
    const QStringList pages = PdfPages(TempPath("replicates.pdf"));
    const QRegularExpression first(R"(^(\d+) <\d+> +1 )");
    for (int iPage = 0; iPage < pages.size(); ++iPage)
    {
        int iSample = 0;
        bool bHeadings = false;
        for (const QString& sLine : pages[iPage].split('\n'))
        {
            const QString sText = sLine.simplified();
            if (const auto match = first.match(sText); match.hasMatch())
            {
                iSample = match.captured(1).toInt();
                pagesOfSample[iSample].push_back(iPage);
                EXPECT_TRUE(bHeadings) << "sample " << iSample << " on page " << iPage + 1 << " under no headings";
            }
            bHeadings = bHeadings || sText.startsWith("Samp.No./Name Rep.");
            if (iSample > 0 && !sText.isEmpty() && !sText.contains(QRegularExpression(R"(^\d+/\d+$)")))
                ++linesOfSample[iSample];
        }
    }
    ASSERT_EQ(pagesOfSample.size(), kSamples);
    ASSERT_GT(pages.size(), 3);
    for (const auto& [iSample, onPages] : pagesOfSample)
        EXPECT_EQ(onPages.size(), 1) << iSample;
    // The lines of a sample all follow it on its page: every replicate, the last with the statistics.
    for (const auto& [iSample, iLines] : linesOfSample)
        EXPECT_EQ(iLines, kReplicates) << iSample;
    EXPECT_EQ(pages.join(' ').simplified().count("10 0.159 1.490 1.445 ["), kSamples);
}

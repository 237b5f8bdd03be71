#include "libs/processing/FilterSteps.h"
#include "libs/spectrum/ScanReport.h"
#include "libs/spectrum/ScanTables.h"
#include "support/graph/PrintedLines.h"
#include "support/spectrum/TestScans.h"

namespace
{

/// The lines that begin something and must never end a page: the blocks' titles, the steps' headings and the lines
/// of a table's column headings.
struct SHeadings
{
    explicit SHeadings(const CScanReport& report)
    {
        for (const SReportBlock& block : report)
        {
            titles << block.sTitle.simplified();
            if (!block.headings.isEmpty())
                columns << block.headings.join(' ').simplified();
            if (block.eKind == SReportBlock::Kind::Fields)
                for (const QStringList& row : block.rows)
                    if (row.size() == 1)
                        titles << row[0].simplified();
        }
        titles.removeAll({});
    }
    bool bIsHeading(const QString& sLine) const
    {
        return titles.contains(sLine) ||
               std::ranges::any_of(columns, [&](const QString& sColumns) { return sLine.startsWith(sColumns); });
    }
    QStringList titles, columns;
};

/// A curve over 60 s that rises, with a band near its end for a peak table.
std::unique_ptr<CUVTimeData> pCourse(const QString& sName, double dInterval = 0.5)
{
    auto pData = pTestScan<CUVTimeData>(
        sName, STestCurve::Of([](double t) { return 0.1 + t / 600 + dBand(t, 50, 2, 0.5); }, 0, 60, dInterval));
    pData->InstParam().m_iMeasMode = MeasMode::TimeScan;
    return pData;
}

} // namespace

TEST(ReportPages, AResultBeginsWhereTheCurveBeforeItEndsAndNoHeadingEndsAPage)
{
    using Prepare = std::function<void(CUVScanData&)>;
    using Reports = std::function<CScanReport(const QString& sName)>;
    const auto OfCurve = [](const Prepare& prepare, const CScanReport& results = {},
                            double dInterval = 0.5) -> Reports {
        return [=](const QString& sName) {
            const auto pData = pCourse(sName, dInterval);
            prepare(*pData);
            return pData->Report(results, true, {});
        };
    };
    const auto Judged = [](bool bWithPoints) -> Prepare {
        return [=](CUVScanData& data) {
            data.ReportParam().m_bKinetics = data.ReportParam().m_bPeakTable = false;
            data.ReportParam().m_bDataList = bWithPoints;
            data.m_glpResult.emplace(SReportBlock::Kind::Table,
                                     STextTable{"GLP/GMP Result", {"Item", "Result"}, {{"Noise", "OK"}}});
        };
    };
    const Prepare noPeaks = [](CUVScanData& data) { data.ReportParam().m_bPeakTable = false; };
    const Prepare noProcessing = [=](CUVScanData& data) { noPeaks(data), data.ReportParam().m_bProcessing = false; };
    SReportBlock calculation(SReportBlock::Kind::Fields, {.sTitle = "Calculation"});
    calculation.rows = {{"Ratio", "1.85"}, {"Concentration", "50.0 ug/ml"}};

    const std::vector<std::tuple<const char*, Reports, QString>> cases = {
        {"after its short processing block", OfCurve(noPeaks), "Kinetics"},
        {"after its peaks", OfCurve([](CUVScanData&) {}), "Kinetics"},
        {"after a processing block whose last step is short", OfCurve([=](CUVScanData& data) {
             noPeaks(data);
             for (const int iPoints : {5, 7})
                 ASSERT_TRUE(data.bApplyStep(std::make_shared<CSGSmoothStep>(1, iPoints, 2)));
         }),
         "Kinetics"},
        {"after its instrument's long block", OfCurve(noProcessing), "Kinetics"},
        {"after its sample alone", OfCurve([=](CUVScanData& data) {
             noProcessing(data);
             data.ReportParam().m_bInstrumentBlock = false;
         }),
         "Kinetics"},
        {"after a block of one step with eight values",
         [=](const QString& sName) {
             CScanReport report = OfCurve(noProcessing)(sName);
             SReportBlock step(SReportBlock::Kind::Fields, {.sTitle = "Processing Performed", .rows = {{"Smoothing"}}});
             for (int i = 1; i <= 8; ++i)
                 step.rows.push_back({QString("Setting %1").arg(i), "On"});
             report.insert(report.end() - 1, step);
             return report;
         },
         "Kinetics"},
        {"a mode's results", OfCurve([](CUVScanData& data) { data.ReportParam().m_bKinetics = false; }, {calculation}),
         "Calculation"},
        {"a check's judgement after its description", OfCurve(Judged(false)), "GLP/GMP Result"},
        // Few points, so that the list of them can end near the end of a page.
        {"a check's judgement after its data points", OfCurve(Judged(true), {}, 5), "GLP/GMP Result"},
        {"the cells of a run",
         [=](const QString& sName) {
             std::vector<std::unique_ptr<CUVTimeData>> cells;
             CScanDataList run;
             for (int iCell = 1; iCell <= 6; ++iCell)
             {
                 CUVTimeData& cell = *cells.emplace_back(pCourse(sName));
                 run.push_back(&cell);
                 noPeaks(cell);
                 cell.m_iCell = iCell;
                 cell.InstParam().m_iSamplingDevice = SamplingDevice::SixCell;
                 cell.InstParam().m_multiCell.m_bTimeScan = true;
             }
             return MultiCellReport(run);
         },
         "Kinetics"},
    };
    for (const auto& [pName, reports, sKept] : cases)
    {
        SCOPED_TRACE(pName);
        // Two curves, so that another curve's report follows the first's results.
        CScanReport report = reports("first");
        std::ranges::copy(reports("second"), std::back_inserter(report));
        const auto pKept = std::ranges::find(report, sKept, &SReportBlock::sTitle);
        ASSERT_NE(pKept, report.end());
        ASSERT_EQ(std::ranges::count(report, sKept, &SReportBlock::sTitle), 2);

        // The block before the result, the result and the block after it begin at each of the last lines of a
        // page, each time on a page of its own.
        const CScanReport around(pKept - 1, pKept + 2);
        const SHeadings headings(around);
        constexpr int kTrials = 32;
        const auto pages = PrintedLines([&](CStrip& strip) {
            for (int iLeft = 1; iLeft <= kTrials; ++iLeft)
            {
                strip.vNewPage();
                strip.vLine("start");
                while (strip.iLinesLeft() > iLeft)
                    strip.vLine("filler");
                vPrintReport(strip, around);
            }
        });
        int iKept = 0;
        for (std::size_t uPage = 0; uPage < pages.size(); ++uPage)
        {
            const QStringList& lines = pages[uPage];
            EXPECT_FALSE(headings.bIsHeading(lines.last()))
                << "page " << uPage + 1 << " ends with " << lines.last().toStdString();
            for (qsizetype i = 0; i < lines.size(); ++i)
                if (lines[i] == sKept)
                {
                    ++iKept;
                    EXPECT_TRUE(i > 0 && !headings.bIsHeading(lines[i - 1]) && lines[i - 1] != "filler")
                        << "page " << uPage + 1 << " has nothing of the curve above its " << sKept.toStdString();
                }
        }
        EXPECT_EQ(iKept, kTrials);
    }
}

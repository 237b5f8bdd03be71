#include "libs/method/MethodOptions.h"
#include "report/ReportLink.h"
#include "support/wave/WaveWindow.h"

#include <QRegularExpression>

using testing::ElementsAre;

namespace
{
void vSpecify(CScanDoc& doc, const std::vector<double>& wavelengths)
{
    auto& entries = doc.pGetSpecifySpec()->m_entries;
    entries = {};
    for (std::size_t i = 0; i < wavelengths.size(); ++i)
        entries.at(i) = {true, wavelengths[i]};
}

class WaveReport : public WaveWindow
{
protected:
    static std::unique_ptr<CUVWaveData> pRamp()
    {
        return pTestScan("ramp", STestCurve::Of([](double x) { return (x - 400) / 100; }, 500, 400));
    }
};
} // namespace

TEST_F(WaveReport, TheDataTableIsWrittenForASpreadsheet)
{
    CScanDoc& doc =
        Open(Write("ramp.UDS", MakeRunFile({pRamp().get(), pFlat("hidden", 1).get(), pFlat("=1", 2).get()})));
    doc.GetAt(1).vSetVisible(false);
    vSpecify(doc, {450.5, 850, 400});
    EXPECT_EQ(doc.GetDataTableText(true), "Wavelength data table\n"
                                          "Sample Name\t450.50nm(Abs)\t850.00nm(Abs)\t400.00nm(Abs)\t\n"
                                          "'ramp\t0.505\t\t0.000\n"
                                          "'=1\t2.000\t\t2.000\n");
    vSpecify(doc, {});
    EXPECT_EQ(doc.GetDataTableText(false), "Sample Name\t\n'ramp\n'=1\n");

    EXPECT_FALSE(doc.sGetReportText(doc.AllData()).contains("data table"));
    doc.DataAt(0).ReportParam().m_bDataTable = true;
    EXPECT_TRUE(doc.sGetReportText(doc.AllData()).startsWith("Wavelength data table\n"));
}

TEST_F(WaveReport, TheDateStandsOnTheFirstPageAndEveryPageIsNumbered)
{
    const auto pData = pTea();
    pData->ReportParam().m_bDataTable = true;
    CScanDoc& doc = Open(Write("tea.UDS", Copies(*pData, 4)));
    doc.GetAt(1).vSetVisible(false);
    vSpecify(doc, {300, 350, 400, 450, 500, 550});

    const QStringList pages = ReportPages("wave-report");
    ASSERT_EQ(pages.size(), 3);
    EXPECT_THAT(pages.filter("Report Date: "), ElementsAre(pages[0]));
    EXPECT_TRUE(pages[1].contains("2/3"));
    EXPECT_TRUE(pages[0].contains("550.00nm(Abs)"));
    EXPECT_EQ(pages.filter("tea.UDS").size(), 3);
    EXPECT_FALSE(pages.join("").contains("tea 2"));
    EXPECT_EQ(pages.join("").count("Ada"), 3);

    // The next Print is a plain graph again, with its dialog.
    analyst.Run(Command::Print, PrintInto(TempPath("wave-graph.pdf")));
    const QStringList graph = PdfPages(TempPath("wave-graph.pdf"));
    ASSERT_EQ(graph.size(), 1);
    EXPECT_FALSE(graph[0].contains("Report Date"));
}

TEST_F(WaveReport, AStackFillsTheFirstPage)
{
    Open(Write("tea.UDS", Copies(*pTea(), 3)));
    EXPECT_TRUE(ReportPages("overlaid").at(0).contains("Ada"));
    analyst.Run(Command::Stack);
    EXPECT_FALSE(ReportPages("wave-stacked-report").at(0).contains("Ada"));
}

TEST_F(WaveReport, TheLandscapeReportIsOnePage)
{
    const auto pData = pTea();
    pData->ReportParam().m_bLandscape = true;
    for (const int iCount : {1, 12})
    {
        const QString sName = "wave-landscape-" + QString::number(iCount);
        Open(Write(sName + ".UDS", Copies(*pData, iCount)));
        const QStringList pages = ReportPages(sName);
        ASSERT_EQ(pages.size(), 1);
        EXPECT_TRUE(pages[0].contains("Report Date") && pages[0].contains("1/1"));
    }
}

TEST_F(WaveReport, PrintingFromThePreviewPrintsTheReport)
{
    Open(Write("tea.UDS", *pTea()));
    analyst.Run(Command::Report);
    ASSERT_TRUE(Frame().bIsPreviewing());
    EXPECT_FALSE(analyst.Enabled(Command::Smooth));
    Picture(MainFrame(), "wave-preview");

    analyst.Do([&] { Press("Print").act(Frame()); }, PrintInto(TempPath("preview.pdf")));
    EXPECT_TRUE(PdfPages(TempPath("preview.pdf")).at(0).contains("Report Date"));
}

TEST_F(WaveReport, ADocumentWithoutAWindowPrintsAllItsSpectraUpright)
{
    const auto pData = pTea();
    pData->ReportParam().m_bLandscape = true;
    CUVWaveDoc doc;
    doc.vLoadFile(Write("tea.UDS", Copies(*pData, 3)));
    doc.GetAt(2).vSetVisible(false);

    UsePdfPrinter(TempPath("direct.pdf"));
    doc.bPrintDirect();
    const QStringList pages = PdfPages(TempPath("direct.pdf"));
    ASSERT_GT(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains("1/" + QString::number(pages.size())));
    EXPECT_TRUE(pages.join("").contains("tea 3"));
}

TEST_F(WaveReport, TheSheetReportLeavesFilesBesideTheDataAlone)
{
    const auto pData = pTea();
    pData->ReportParam().m_bExcelReport = true;
    const QString sOwn = Write("tea.XLS", QByteArray("the analyst's own"));
    Open(Write("tea.UDS", *pData));
    analyst.Run(Command::Report);

    EXPECT_EQ(WindowTitles().size(), 2);
    EXPECT_EQ(Table(*MainFrame().GetActiveFrame()).at(0).at(0), "Report Date:");
    EXPECT_EQ(Bytes(sOwn), "the analyst's own");
    EXPECT_TRUE(QDir(sFolder(Folder::Temp)).isEmpty());

    // An automatic report that is not printed leaves the next Print its dialog.
    Open(Write("auto.UDS", *pData)).pGetScanView()->vReportWithoutPreview();
    Open(TempPath("auto.UDS"));
    analyst.Run(Command::Print, Escape());
}

TEST_F(WaveReport, ABandOfTheDataTableBreaksUnderItsRowOfWavelengthsAndLeavesTwoRowsToFollow)
{
    auto pData = pTea();
    pData->ReportParam().m_bDataTable = true;
    CScanDoc& doc = Open(Write("tea.UDS", Copies(*pData, 10)));
    vSpecify(doc, {300, 320, 340, 360, 380, 400, 420, 440, 460, 480, 500, 520});

    const QStringList pages = ReportPages("bands");
    ASSERT_GE(pages.size(), 2);
    EXPECT_GE(pages[0].count("Sample Name"), 2) << "the first page is not left half empty";
    int iBroken = 0;
    for (const QString& sPage : pages)
    {
        // The rows of each run of the table on this page, each run under its row of wavelengths.
        std::vector<int> runs;
        bool bHeaded = false;
        for (const QString& sLine : sPage.split('\n'))
        {
            if (sLine.trimmed().startsWith("Sample Name"))
            {
                runs.push_back(0);
                bHeaded = true;
            }
            else if (QRegularExpression("^\\s*tea \\d+\\s+\\d").match(sLine).hasMatch())
            {
                ASSERT_TRUE(bHeaded) << sPage.toStdString();
                ++runs.back();
            }
        }
        if (&sPage != &pages.front() && !runs.empty() && runs.front() < 10)
        {
            ++iBroken;
            EXPECT_GE(runs.front(), 2) << sPage.toStdString();
        }
    }
    EXPECT_GE(iBroken, 1);
}

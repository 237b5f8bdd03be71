#include "libs/graph/PageDecorations.h"
#include "libs/graph/Strip.h"
#include "libs/graph/TablePane.h"
#include "support/Analyst.h"
#include "support/graph/PrintedLines.h"
#include "support/graph/TestGraphs.h"

#include <QClipboard>
#include <QHeaderView>
#include <QPrinter>
#include <QStandardItemModel>
#include <QTableView>

namespace
{

STextTable Numbered(int iRows)
{
    STextTable table{.headings = {"No", "Name"}, .leftColumns = {1}};
    for (int i = 1; i <= iRows; ++i)
        table.rows.push_back({QString::number(i), "row"});
    return table;
}

TEST(TextTable, AColumnTakenOutLeavesTheOthersAsTheyStood)
{
    STextTable table{.headings = {"Item", "Data", "File", "Result"},
                     .rows = {{"Noise", "0.001", "a.UDS", "OK"}, {"Drift", "0.002"}},
                     .leftColumns = {0, 2, 3}};
    table.vRemoveColumn(2);
    EXPECT_EQ(table.headings, QStringList({"Item", "Data", "Result"}));
    EXPECT_EQ(table.rows, std::vector<QStringList>({{"Noise", "0.001", "OK"}, {"Drift", "0.002"}}));
    EXPECT_EQ(table.Alignment(0), Qt::AlignLeft);
    EXPECT_EQ(table.Alignment(1), Qt::AlignRight);
    EXPECT_EQ(table.Alignment(2), Qt::AlignLeft);
}

TEST(Strip, EveryLineIsPrintedOnceAndAFullPageBringsNoEmptyOne)
{
    int iRows = 0;
    const auto pages = PrintedLines([&](CStrip& strip) {
        iRows = 2 * strip.iLinesPerPage() - 1;
        strip.vTable(Numbered(iRows));
        strip.vSkip(3);
    });
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ((pages[0] + pages[1]).join('\n') + '\n', Numbered(iRows).sText().replace('\t', ' '));
}

TEST(Strip, BlocksStayTogetherAndHeadingsCanBeRepeated)
{
    const auto pages = PrintedLines([](CStrip& strip) {
        strip.vLine("first");
        strip.vSkip(strip.iLinesLeft() - 1);
        strip.vHeading("Results");
        strip.vTable(Numbered(strip.iLinesPerPage()), true);
    });
    ASSERT_EQ(pages.size(), 3);
    EXPECT_EQ(pages[0], QStringList{"first"});
    EXPECT_EQ(pages[1].first(3), QStringList({"Results", "No Name", "1 row"}));
    EXPECT_EQ(pages[2].size(), 3);
    EXPECT_EQ(pages[2].first(), "No Name");
}

TEST(Strip, APageBreaksTheRowsOnlyBeforeOneThatIsNotJoinedToTheRowAbove)
{
    // Two samples: four replicates, then more than a page of them.
    int iPerPage = 0;
    const auto Table = [&] {
        STextTable table = Numbered(4 + iPerPage + 1);
        for (int i = 1; i < int(table.rows.size()); ++i)
            if (i != 4)
                table.joined.insert(i);
        return table;
    };
    const auto pages = PrintedLines([&](CStrip& strip) {
        iPerPage = strip.iLinesPerPage();
        strip.vLine("first");
        strip.vSkip(iPerPage - 5); // room for the headings and three rows
        strip.vTable(Table(), true);
    });
    ASSERT_EQ(pages.size(), 3);
    EXPECT_EQ(pages[0], QStringList{"first"});
    EXPECT_EQ(pages[1].first(6), QStringList({"No Name", "1 row", "2 row", "3 row", "4 row", "5 row"}));
    EXPECT_EQ(pages[1].size(), iPerPage) << "the longer run fills the page";
    EXPECT_EQ(pages[2].first(), "No Name");
    EXPECT_EQ(pages[2].last(), QString::number(4 + iPerPage + 1) + " row");
    EXPECT_EQ(pages[2].size(), 1 + 6);

    const auto apart = PrintedLines([&](CStrip& strip) {
        strip.vSkip(iPerPage - 7); // room for the headings, the first sample and two rows of the second
        STextTable table = Table();
        table.rows.resize(4 + 4);
        strip.vTable(table, true);
    });
    ASSERT_EQ(apart.size(), 2);
    EXPECT_EQ(apart[0].last(), "4 row");
    EXPECT_EQ(apart[1], QStringList({"No Name", "5 row", "6 row", "7 row", "8 row"}));
}

TEST(Strip, NothingIsCutOffAtTheRightEdge)
{
    QStringList words;
    for (int i = 0; i < 90; ++i)
        words << QString("w%1").arg(1000 + i);
    const auto pages = PrintedLines([&](CStrip& strip) {
        strip.vLabelled({{"Comment:", words.join(' ')}});
        strip.vTable({.rows = {words.first(24)}});
    });
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages[0].join(' '), "Comment: " + (words + words.first(24)).join(' '));
}

TEST(Strip, ALeadedStripSetsItsLinesApartByTwoDotsForEachWholeInchOfThePage)
{
    Printer().setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    struct CPages : CPrintable
    {
        void OnPrint(QPainter& painter, CPrintInfo& info) override
        {
            CPrintInfo plain = info;
            iPlain = CStrip(painter, plain, CLogFont()).iLineHeight();
            const CStrip leaded(painter, info, CLogFont(), true);
            iLeaded = leaded.iLineHeight();
            bWholeLines = info.m_rectDraw.height() % iLeaded == 0;
            info.m_nMaxPage = 1;
        }
        int iPlain = 0;
        int iLeaded = 0;
        bool bWholeLines = false;
    } pages;
    UsePdfPrinter(TempPath("leaded.pdf"));
    ASSERT_EQ(Print(pages, true), PrintResult::Printed);
    EXPECT_EQ(pages.iLeaded - pages.iPlain, 2 * 11); // 297 mm are 11.7 inches.
    EXPECT_TRUE(pages.bWholeLines);
}

TEST(Strip, TheLegendNamesTheVisibleTraces)
{
    CTestGraphs graphs;
    for (const char* pName : {"tea", "coffee", "cocoa"})
        graphs.AddCurve(pName, Holmium(1, 5));
    graphs.GetAt(1).vSetVisible(false);
    EXPECT_EQ(PrintedLines([&](CStrip& strip) { graphs.vDrawLinePtn(strip); }).at(0), QStringList{"tea cocoa"});
}

TEST(PageDecorations, NameTheFileAboveAndBelowTheBodyAndNumberThePages)
{
    const auto twoPages = [](CStrip& strip) {
        strip.vLine("one");
        strip.vNewPage();
        strip.vLine("two");
    };
    SPageMargins margins{.sHeader = "tea.UDS", .sFooter = "Lab 4"};
    EXPECT_THAT(PrintedLines(twoPages, &margins), testing::ElementsAre(QStringList({"tea.UDS", "one", "1/2 Lab 4"}),
                                                                       QStringList({"tea.UDS", "two", "2/2 Lab 4"})));

    margins = {.sFooter = "tea.UDS", .bPageNumbers = false};
    EXPECT_EQ(PrintedLines(twoPages, &margins).at(0), QStringList({"one", "tea.UDS"}));
}

TEST(TablePane, CopiesAndPrintsWhatItsModelShows)
{
    struct CPane : CTablePane
    {
        using CTablePane::vSetModel;
        void OnSelectionChanged() override { selections.push_back(iSelectedRow()); }
        std::vector<int> selections;
    };
    QStandardItemModel model;
    model.setHorizontalHeaderLabels({"Sample", "Abs"});
    model.appendRow({new QStandardItem("tea"), new QStandardItem("0.412")});
    model.appendRow({new QStandardItem("water"), new QStandardItem()});
    CAnalyst analyst;
    CPane pane;
    pane.vSetModel(model);

    pane.vSelectRow(1);
    pane.vSelectRow(2);
    EXPECT_THAT(pane.selections, testing::ElementsAre(1, -1));

    pane.bRunCommand(Command::Copy);
    EXPECT_EQ(QApplication::clipboard()->text(), "Sample\tAbs\ntea\t0.412\nwater\t\n");
    analyst.Do([&] { pane.bRunCommand(Command::Print); }, PrintInto(TempPath("pane.pdf")));
    EXPECT_EQ(PdfPages(TempPath("pane.pdf")).join("").simplified(), "Sample Abs tea 0.412 water");
}

// A table too wide for its pane takes the units of its headings to a second line, and then fits; a table that fits
// keeps its headings on one line. Copies take the headings whole.
TEST(TablePane, HeadingsWiderThanTheirCellsFoldTheirUnitsWhenThePaneIsNarrow)
{
    struct CPane : CTablePane
    {
        using CTablePane::vShowTable;
    };
    STextTable table{.headings = {"Standard"}};
    QStringList row{"ND 0.3"};
    for (const char* pWavelength : {"440.00", "465.00", "546.10", "590.00", "635.00"})
    {
        table.headings << QString("%1 nm (Abs)").arg(pWavelength);
        row << "0.309";
    }
    table.headings << "Result";
    table.rows = {row << "NG"};

    CAnalyst analyst;
    CPane pane;
    pane.vShowTable(table);
    const QHeaderView& header = *pane.TableView().horizontalHeader();
    pane.show();
    std::map<int, int> heights;
    for (const int iWidth : {1200, 560, 1200})
    {
        pane.resize(iWidth, 300);
        QCoreApplication::processEvents();
        EXPECT_LE(header.length(), pane.TableView().viewport()->width()) << iWidth;
        EXPECT_EQ(heights.emplace(iWidth, header.height()).first->second, header.height()) << "unfolded again";
    }
    EXPECT_GT(heights[560], heights[1200] + pane.TableView().fontMetrics().height() / 2) << "a second line";
    EXPECT_TRUE(pane.sGetText().startsWith("Standard\t440.00 nm (Abs)\t")) << pane.sGetText().toStdString();
}

} // namespace

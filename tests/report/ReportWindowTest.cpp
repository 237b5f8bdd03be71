#include "app/MainFrame.h"
#include "framework/Clipboard.h"
#include "report/Install.h"
#include "report/MacroDocument.h"
#include "report/UVReportDoc.h"
#include "report/UVReportView.h"
#include "support/Desktop.h"
#include "support/app/RunningApp.h"

#include <QClipboard>
#include <QTableView>
#include <QTest>
#include <QXmlStreamReader>

namespace
{
struct ReportWindow : CRunningApp
{
    ReportWindow() : CRunningApp({vInstallReport}) {}

    QTableView& Show(const QByteArray& text)
    {
        vWriteFile(TempPath("a.XLS"), text);
        EXPECT_TRUE(theApp().bOpenReportFile(TempPath("a.UDS"), TempPath("a.XLS")));
        return dynamic_cast<CUVReportView&>(*MainFrame().GetActiveView()).TableView();
    }
    const CSheet& Sheet() const { return dynamic_cast<CUVReportDoc&>(*MainFrame().GetActiveDocument()).m_sheet; }
};

const QByteArray kReport = "Sample:\t'007\r\nComment:\t=1+1 <b>\r\n\r\nnm\tAbs\r\n500.0\t-0.120\r\n";
} // namespace

TEST(Sheet, TakesItsRangeFromTheWidestLine)
{
    const CSheet sheet = CSheet::FromText("a\t\n\n" + QString("1\t").repeated(28) + '\n' + QChar::Null);
    EXPECT_EQ(sGetColumnLetters(sheet.iColumns()) + QString::number(sheet.iRows()), "AB3");
    EXPECT_EQ(sheet.sEntry(0, 27), "");
    EXPECT_EQ(sheet.sEntry(2, 27), "1");
    EXPECT_EQ(sGetColumnLetters(26) + ' ' + sGetColumnLetters(52) + ' ' + sGetColumnLetters(703), "Z AZ AAA");
}

TEST_F(ReportWindow, IsEditedSavedReopenedAndPrinted)
{
    QTableView& grid = Show(kReport);
    EXPECT_EQ(WindowTitles(), QStringList{"a.UVR"});
    EXPECT_EQ(Table(*grid.model())[0].first(2), (QStringList{"Sample:", "007"}));

    grid.model()->setData(grid.model()->index(4, 2), "checked");
    grid.setCurrentIndex(grid.model()->index(5, 0));
    vSetClipboardText("499.5\t0.130\n");
    analyst.Run(Command::Paste);
    Picture(MainFrame(), "report-window");
    analyst.Run(Command::Close, ExpectMessage("Save changes", "Yes"));

    ASSERT_TRUE(analyst.Open(TempPath("a.UVR")));
    EXPECT_EQ(Sheet().sEntry(0, 1), "'007");
    EXPECT_EQ(Sheet().iColumns(), 3);
    analyst.Run(Command::Print, PrintInto(TempPath("sheet.pdf")));
    EXPECT_EQ(PdfPages(TempPath("sheet.pdf")).join(' ').simplified(),
              "Sample: 007 Comment: =1+1 <b> nm Abs 500.0 -0.120 checked 499.5 0.130");
}

TEST_F(ReportWindow, NothingThatLeavesItCanBeEvaluated)
{
    CDesktop desktop;
    QTableView& grid = Show(kReport);
    grid.selectAll();
    analyst.Run(Command::Copy);
    EXPECT_EQ(QApplication::clipboard()->text(), "Sample:\t'007\nComment:\t'=1+1 <b>\n\t\nnm\tAbs\n500.0\t-0.120\n");

    EXPECT_EQ(desktop.Opened(), QStringList());
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, Qt::ControlModifier);
    ASSERT_EQ(desktop.Opened().size(), 1);
    const QByteArray copy = Bytes(desktop.Opened().front());
    EXPECT_TRUE(copy.contains(R"(value-type="string"><text:p>007<)"));
    EXPECT_TRUE(copy.contains(R"(value-type="string"><text:p>=1+1 &lt;b&gt;<)"));
    EXPECT_TRUE(copy.contains(R"(value-type="float" office:value="-0.120")"));
}

// A station without a program for the file's kind is told so, wherever the program hands a file to the desktop,
// and nothing is handed over; with one, the file goes to the desktop.
TEST_F(ReportWindow, EveryFileForTheDesktopIsRefusedWhereTheDesktopHasNoProgram)
{
    vWriteFile(sMacroDocumentPath("template.csv"), "1,2\n");
    QTableView& grid = Show(kReport);
    for (const bool bHasPrograms : {false, true})
    {
        CDesktop desktop;
        if (!bHasPrograms)
            desktop.vHaveNoPrograms();
        const auto openSheet = [&] { QTest::mouseDClick(grid.viewport(), Qt::LeftButton, Qt::ControlModifier); };
        if (bHasPrograms)
            analyst.Do(openSheet);
        else
            analyst.Do(openSheet, ExpectMessage("No spreadsheet program could be started for"));
        // The report link tells a template that did not start as it tells any other.
        EXPECT_EQ(LaunchDDEDocument("template.csv"),
                  bHasPrograms ? LaunchResult::Started : LaunchResult::NoApplication);
        EXPECT_EQ(desktop.Opened().size(), bHasPrograms ? 2 : 0);
    }
}

TEST_F(ReportWindow, AnUnreadableFileIsReportedAndLeavesNoWindow)
{
    analyst.Do([] { EXPECT_FALSE(theApp().bOpenReportFile(TempPath("a.UDS"), TempPath("gone.XLS"))); },
               ExpectMessage("gone.XLS"));
    vWriteFile(TempPath("b.UVR"), kReport);
    EXPECT_FALSE(analyst.Open(TempPath("b.UVR"), ExpectMessage("format")));
    EXPECT_EQ(WindowTitles(), QStringList());
}

// A spreadsheet shows a number with the decimals of its style, and cuts a text at its column's width: each number
// keeps the digits that the report shows, and each column is as wide as its longest text.
TEST(Sheet, ASpreadsheetShowsTheDigitsAndTheWholeLabels)
{
    const CSheet sheet =
        CSheet::FromText("'Number of Wavelengths\t506.0\t0.30000\nR\t1.000000\t-4.12345e-07\nA\t1\t700\n");
    QXmlStreamReader xml(sheet.ToOpenDocument());
    QMap<QString, QString> dataStyles, cellStyles, widths;
    QStringList columns;
    QString sStyle, sCellStyle;
    QList<QPair<QString, QString>> cells; // the shown text and the digits that its style gives
    while (!xml.atEnd())
    {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        const QString sName = xml.name().toString();
        if (sName == "style" || sName == "number-style")
            sStyle = a.value("style:name").toString();
        if (sName == "table-column-properties")
            widths[sStyle] = a.value("style:column-width").toString();
        if (sName == "number" || sName == "scientific-number")
            dataStyles[sStyle] = a.value("number:decimal-places").toString() + (sName == "number" ? "f" : "e");
        if (sName == "style" && a.hasAttribute("style:data-style-name"))
            cellStyles[sStyle] = a.value("style:data-style-name").toString();
        if (sName == "table-column")
            columns << a.value("table:style-name").toString();
        if (sName == "table-cell")
            sCellStyle = a.value("table:style-name").toString();
        if (sName == "p")
            cells.append({xml.readElementText(), dataStyles.value(cellStyles.value(std::exchange(sCellStyle, {})))});
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(cells, (QList<QPair<QString, QString>>{{"Number of Wavelengths", ""},
                                                     {"506.0", "1f"},
                                                     {"0.30000", "5f"},
                                                     {"R", ""},
                                                     {"1.000000", "6f"},
                                                     {"-4.12345e-07", "5e"},
                                                     {"A", ""},
                                                     {"1", "0f"},
                                                     {"700", "0f"}}));
    // 21 letters of about 2 mm in a 10-point sans serif; the narrow columns keep the usual 2.26 cm.
    ASSERT_EQ(columns.size(), 3);
    EXPECT_GE(widths[columns[0]].chopped(2).toDouble(), 4.5);
    EXPECT_EQ(widths[columns[1]], "2.26cm");
}

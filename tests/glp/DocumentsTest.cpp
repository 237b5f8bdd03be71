#include "framework/Clock.h"
#include "framework/Fields.h"
#include "framework/FrameWnd.h"
#include "glp/GLPDocuments.h"
#include "glp/GLPFrames.h"
#include "glp/UVGLPReportView.h"
#include "libs/processing/FilterSteps.h"
#include "modes/photometry/UVUnknownListView.h"
#include "modes/scan/ScanDoc.h"
#include "modes/scan/ScanView.h"
#include "monitor/CheckPanel.h"
#include "support/glp/ValidationWindow.h"
#include "support/spectrum/TestScans.h"

#include <gmock/gmock.h>

#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTableView>

#include <set>

using enum GLPType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace
{
class ResultWindows : public CValidationWindow
{
protected:
    static std::string Text(const QString& sPdf) { return PdfPages(sPdf).join(' ').simplified().toStdString(); }
};

QStringList Footnotes(const std::vector<GLPType>& types)
{
    CGLPResults results;
    for (const GLPType iType : types)
        results[iType] = {.m_iType = iType, .m_parts = std::vector<CGLPResult>(iType == JPFilter ? 2 : 0)};
    QStringList notes;
    for (const QStringList& row : SummaryTable(results).rows)
        notes << row[1] + row[2];
    return notes;
}
} // namespace

TEST(Summary, ChecksThatShareATableShareItsFootnote)
{
    EXPECT_THAT(Footnotes({JPD2At656, JPHgAt546}), ElementsAre("*1", "*2"));
    EXPECT_THAT(Footnotes({JPD2At656, JPD2At486}), ElementsAre("*1", "*1"));
    EXPECT_THAT(Footnotes({Hardware, JPFilter, PhotAccuracy}), ElementsAre("*1", "*2", "*2", "*3"));
}

TEST(Summary, ANumberAtTheRightOfItsColumnKeepsClearOfTheWordsInTheNext)
{
    const CUVGLPList list({.headings = {"Test Item", "Data", "Details"},
                           .rows = {{"Noise Level", "0.00012", "Upper 0.00020"}},
                           .leftColumns = {0, 2}});
    const auto TextRect = [&](int iColumn) {
        QStyleOptionViewItem option;
        option.initFrom(&list);
        const QModelIndex cell = list.model()->index(0, iColumn);
        option.rect = list.visualRect(cell);
        option.text = cell.data().toString();
        option.displayAlignment = Qt::Alignment(cell.data(Qt::TextAlignmentRole).toInt());
        option.features = QStyleOptionViewItem::HasDisplay;
        return list.style()->subElementRect(QStyle::SE_ItemViewItemText, &option, &list);
    };
    EXPECT_GE(TextRect(2).left() - TextRect(1).right(), 2 * list.fontMetrics().averageCharWidth());
}

TEST_F(ResultWindows, TheSummaryShowsAndPrintsItsFootnotedTables)
{
    vAttachFor(Model::Q9100, [](CUVMethod& method) { method.m_sAccessory = "Micro cell holder"; });
    EXPECT_FALSE(pFindControl(Panel(), "Summary Report")->isEnabled());
    for (const GLPType iType :
         {Hardware, JPPhotAccuracy, JPD2At486, JPD2At656, JPFilter, Noise, PhotReproducibility, PhotAccuracy})
        ASSERT_EQ(sRun(iType), "OK");
    Picture(MainFrame(), "glp-accuracy");
    vCloseResults();

    // Where results go is no reason to drop them.
    UsePdfPrinter(TempPath("summary.pdf"));
    vSetUp([](CUVMethod& method) {
        method.m_glp.m_sTitle = "Yearly qualification";
        method.m_glp.m_bAutoReport = true;
    });
    vPress("Summary Report");
    vAwaitRest();

    const CUVGLPReportDoc& report = *Results<CUVGLPReportDoc>().at(0);
    EXPECT_TRUE(report.Data().m_results == Doc().m_glpResults);
    Picture(MainFrame(), "glp-summary");
    const std::string sPrinted = Text(TempPath("summary.pdf"));
    for (const char* pCaption :
         {"Yearly qualification", "Photometric Accuracy Test Data (*1)", "Photometry Reproducibility Test Data (*2)",
          "Wavelength Accuracy JP (Filter) Test Data (*3)", "Wavelength Accuracy JP (D2) Test Data (*4)",
          "Photometric Accuracy JP Test Data (*5)", "Hardware Check Results (*6)"})
    {
        EXPECT_THAT(sVisibleText(*report.Views().front()).toStdString(), HasSubstr(pCaption));
        EXPECT_THAT(sPrinted, HasSubstr(pCaption));
    }
    // The lines of a summary stand apart by two dots for each inch of the page, which gives it a third page.
    EXPECT_THAT(sPrinted, AllOf(HasSubstr("File Name: Report.GDR"), HasSubstr("Operator: Ada"),
                                HasSubstr("Test Date: " + report.Data().m_sTestDate.toStdString()),
                                HasSubstr("Micro cell holder"), HasSubstr("1/3"), Not(HasSubstr(".GDQ"))));

    // The preview's Print comes well within the two seconds that follow the preview, but not on a clock that runs
    // three thousand times as fast.
    CClock::vSetRate(1);
    analyst.Run(Command::Report);
    analyst.Do([&] { Press("Print").act(*MainFrame().GetActiveFrame()); }, PrintInto(TempPath("previewed.pdf")));
    EXPECT_THAT(Text(TempPath("previewed.pdf")), HasSubstr("Test Results"));

    analyst.Run(Command::Print, PrintInto(TempPath("plain.pdf")));
    EXPECT_THAT(Text(TempPath("plain.pdf")),
                AllOf(HasSubstr("Photometric Accuracy.GDQ"), Not(HasSubstr("Report Date")), Not(HasSubstr("1/2"))));
    // Every table in one size, that of the summary, which shrinks to hold the names of the files.
    QProcess words;
    words.start("pdftotext", {"-bbox", TempPath("plain.pdf"), "-"});
    ASSERT_TRUE(words.waitForFinished());
    const QString sWords = QString::fromUtf8(words.readAllStandardOutput());
    const auto dHeightOf = [&](const QString& sWord) {
        const auto word =
            QRegularExpression(QString(R"re(yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">%1<)re").arg(sWord))
                .match(sWords);
        EXPECT_TRUE(word.hasMatch()) << sWord.toStdString();
        return word.captured(2).toDouble() - word.captured(1).toDouble();
    };
    EXPECT_NEAR(dHeightOf("Tolerance") / dHeightOf("Standard"), 1, 0.02);
    analyst.Run(Command::Properties, Inspect([](QWidget& sheet) {
                    EXPECT_EQ(sFieldText(sheet, "Operator"), "Ada");
                    EXPECT_EQ(sFieldText(sheet, "Serial number"), "SIM06-00001");
                    const auto* pAccessory = sheet.findChild<QPlainTextEdit*>();
                    ASSERT_TRUE(pAccessory);
                    EXPECT_TRUE(pAccessory->isReadOnly());
                    EXPECT_EQ(pAccessory->toPlainText(), "Micro cell holder");
                    // Like every sheet; nothing on it can be changed, so it stays disabled.
                    ASSERT_TRUE(pFindControl(sheet, "Apply"));
                    EXPECT_FALSE(pFindControl(sheet, "Apply")->isEnabled());
                }),
                Press("OK"));
}

TEST_F(ResultWindows, PrintMeansTheReportForTwoSecondsAfterItsPreview)
{
    vAttachFor(Model::Q9100);
    ASSERT_EQ(sRun(Hardware), "OK");
    vPress("Summary Report");
    vAwaitRest();
    const std::vector<CUVGLPReportDoc*> reports = Results<CUVGLPReportDoc>();
    ASSERT_EQ(reports.size(), 2);
    CClock::vSetRate(0);
    for (CUVGLPReportDoc* pReport : reports)
        for (const double dSeconds : {1.9, 2.1})
        {
            CFrameWnd& frame = *pReport->Views().front()->GetParentFrame();
            frame.ActivateFrame();
            analyst.Run(Command::Report);
            ASSERT_TRUE(frame.bIsPreviewing());
            frame.vEndPreview();
            CClock::vAdvance(CClock::Duration(dSeconds));
            for (const bool bReport : {dSeconds < 2, false})
            {
                analyst.Run(Command::Print, PrintInto(TempPath("printed.pdf")));
                EXPECT_EQ(Text(TempPath("printed.pdf")).find("Report Date") != std::string::npos, bReport)
                    << pReport->GetTitle().toStdString() << ' ' << dSeconds;
            }
        }
}

TEST_F(ResultWindows, EveryKindPrintsItsJudgementAndSurvivesItsFile)
{
    vAttachFor(Model::Q8800, [](CUVMethod& method) { method.m_glp.m_bAutoReport = true; });
    for (const GLPType iType : {Flatness, StrayNaI, PhotReproducibility, Hardware})
    {
        SCOPED_TRACE(int(iType));
        const QString sPdf = TempPath(QString("check%1.pdf").arg(int(iType)));
        UsePdfPrinter(sPdf);
        ASSERT_EQ(sRun(iType), "OK");
        EXPECT_THAT(Text(sPdf),
                    AllOf(HasSubstr(Result(iType).m_sName.toStdString()), HasSubstr("OK"), HasSubstr("Ada")));
        Picture(MainFrame(), QString("glp-check%1").arg(int(iType)));

        CDocument& document = *Results<CDocument>().back();
        const QString sPath = document.GetPathName();
        const QString sCopy = TempPath("copy." + sExtension(sPath));
        EXPECT_FALSE(analyst.Enabled(Command::SaveAs));
        EXPECT_FALSE(analyst.Enabled(Command::EditSampleComment));
        EXPECT_THROW(vWriteFile(sPath, "forged"), CFileException);
        document.vStoreFile(sCopy);
        const QByteArray bytes = Bytes(sCopy);
        FailWritesAfter(100);
        EXPECT_THROW(document.vStoreFile(sCopy), CFileException);
        AllowWrites();
        EXPECT_EQ(Bytes(sCopy), bytes);

        document.SetModifiedFlag();
        told.clear();
        analyst.Run(Command::Close);
        EXPECT_THAT(told, testing::IsEmpty());
        const auto* pCopy = dynamic_cast<CGLPResultSource*>(analyst.Open(sCopy));
        ASSERT_TRUE(pCopy && pCopy->pGetGLPResult());
        EXPECT_TRUE(*pCopy->pGetGLPResult() == Result(iType));
        vCloseResults();

        vWriteFile(sCopy, bytes.chopped(9));
        EXPECT_FALSE(analyst.Open(sCopy));
    }
}

TEST_F(ResultWindows, APhotometricCheckEndsItsPagesAndItsTextWithItsJudgementUnlessItIsOfThePharmacopoeia)
{
    vAttachFor(Model::Q9100, [](CUVMethod& method) { method.m_glp.m_bAutoReport = true; });
    for (const auto& [iType, sClosing] :
         {std::pair{PhotAccuracy, "Photometric Accuracy OK"}, std::pair{JPPhotAccuracy, "Photometric Accuracy JP OK"}})
    {
        UsePdfPrinter(TempPath("check.pdf"));
        ASSERT_EQ(sRun(iType), "OK");
        const std::string sPrinted = Text(TempPath("check.pdf"));
        const QString sExported = Results<CUVPhotometryDoc>().back()->sGetText(ResultForm::Export);
        const bool bClosed = iType != JPPhotAccuracy;
        EXPECT_EQ(sPrinted.find(sClosing) != std::string::npos, bClosed) << sPrinted;
        EXPECT_EQ(sExported.simplified().endsWith(sClosing), bClosed) << qPrintable(sExported);
        vCloseResults();
    }
}

TEST_F(ResultWindows, TheResultPaneGivesWayToThePeakTableAndToAnOverlay)
{
    vAttachFor(Model::Q6300);
    sRun(D2At656);
    sRun(D2At656);
    const auto documents = Results<CUVGLPWaveDoc>();
    const auto& frame = static_cast<CScanFrame&>(*documents.at(1)->pGetFrame());
    EXPECT_TRUE(analyst.Checked(Command::GLPResult));
    analyst.Run(Command::PeakTable);
    EXPECT_FALSE(analyst.Checked(Command::GLPResult));
    analyst.Run(Command::GLPResult);
    EXPECT_EQ(frame.ShownPane(), Command::GLPResult);

    ASSERT_TRUE(documents[1]->bAppendFile(documents[0]->GetPathName()));
    documents[1]->UpdateAllViews();
    analyst.WaitUntil([&] { return !frame.ShownPane(); });
    EXPECT_FALSE(analyst.Enabled(Command::GLPResult));
}

TEST_F(ResultWindows, ResultsThatOpenWhileTheMainWindowIsMinimisedHaveAFixedPlaceButNotTheSummary)
{
    vAttachFor(Model::Q8800);
    ASSERT_EQ(sRun(Hardware), "OK");
    ASSERT_EQ(sRun(Noise), "OK");
    QStringList paths;
    for (const CDocument* pDocument : Results<CDocument>())
        if (pDocument != &Doc())
            paths << pDocument->GetPathName();
    ASSERT_EQ(paths.size(), 2);
    vCloseResults();

    MainFrame().showMinimized();
    for (const QString& sPath : paths)
        ASSERT_TRUE(analyst.Open(sPath));
    vPress("Summary Report");
    vAwaitRest();
    ASSERT_TRUE(MainFrame().isMinimized());
    MainFrame().showNormal();

    const auto Place = [](const CDocument* pDocument) {
        return dynamic_cast<const QWidget&>(*pDocument->pGetFrame()).geometry();
    };
    const QRect fixed(200, 200, 840, 600);
    const auto results = Results<CDocument>(); // after the monitor's
    ASSERT_EQ(results.size(), 4);
    EXPECT_EQ(Place(results[1]), fixed);
    EXPECT_EQ(Place(results[2]), fixed);
    EXPECT_NE(Place(results[3]), fixed);
}

TEST_F(ResultWindows, TheEditorSetsTheChecksTheirLimitsAndTheCertificates)
{
    vAttach({.iModel = Model::QH3550AD});
    EXPECT_FALSE(Panel().isVisible());
    const auto cell = [](int iRow, int iColumn, const QString& sText) {
        return Inspect([=](QWidget& sheet) {
            auto tables = sheet.findChildren<QTableView*>();
            tables.removeIf([](const QTableView* pTable) { return !pTable->isVisible(); });
            QTableView& table = *tables.first();
            const QModelIndex index = table.model()->index(iRow, iColumn);
            if (sText.isEmpty())
                table.model()->setData(index, Qt::Checked, Qt::CheckStateRole);
            else
            {
                table.setCurrentIndex(index);
                table.edit(index);
                table.findChildren<QLineEdit*>().last()->setText(sText);
            }
        });
    };
    const auto picture = [](const char* pName) { return Inspect([=](QWidget& sheet) { Picture(sheet, pName); }); };
    vOperate(Command::EditMethod, Fill("Measurement type", "GLP/GMP"), Tab("GLP/GMP"), cell(1, 0, {}),
             picture("glp-page"), cell(0, 1, "0.123"), Tab("GLP/GMP Standards"),
             Fill("Standard", "Potassium dichromate"), picture("glp-standards"), cell(1, 2, "0.871"),
             Tab("GLP/GMP Conditions"), picture("glp-conditions"), Fill("Noise level", "510"), Press("OK"));

    const CUVGLPCalcParam& param = Doc().Method().m_glp;
    EXPECT_THAT(param.AutoChecks(Doc().Method().m_instr), ElementsAre(D2At486));
    EXPECT_DOUBLE_EQ(param.dGetLimit(D2At656), 0.12);
    EXPECT_EQ(param.Standard(PhotAccuracy).m_points[1].m_values[0], 0.871);
    EXPECT_TRUE(param.m_standards[0] == CUVGLPCalcParam().m_standards[0]);
    EXPECT_EQ(param.m_dNoiseWL, 510);
    EXPECT_TRUE(pFindControl(Panel(), "Spectral Bandwidth"));
    Picture(MainFrame(), "glp-panel-long");

    Doc().OnInstTypeChanged();
    EXPECT_EQ(param.dGetLimit(D2At656), 0.3);
}

TEST(GLPDocuments, AScanScaleWidensToHoldEveryPoint)
{
    // A stray-light trace of 89.9554 %T on the check's -0.02 .. 0.1 %T scale, and one within it.
    for (const auto& [dReading, range] : {std::pair(89.9554, CDoubleRange{-0.02, 89.9554}), {0.05, {-0.02, 0.1}}})
    {
        auto pScan = pTestScan("kcl", STestCurve{{198, 197}, {dReading, 0.01}}, YMode::Transmittance);
        pScan->vSetScale({197, 198}, {-0.02, 0.1});
        vTakeDataIntoYScale(*pScan);
        EXPECT_EQ(pScan->GetYScale(), range) << dReading;
        EXPECT_EQ(pScan->GetXScale(), (CDoubleRange{197, 198}));
    }
}

namespace
{
/// A check as the analyst finds it on the bench, and whether the analyst smooths its traces before printing them.
struct SRecordCase
{
    GLPType iType;
    const char* pJudgement = "OK";
    SDefects defects = {};
    double dCutOffEdge = 0; ///< In nm, of the filter that stands for the solution; 0 for the usual one.
    bool bSmoothed = false;
};

/// The rows of every table that a window shows, one after the other.
QString sTablesShown(QWidget& window)
{
    QStringList rows;
    for (const QAbstractItemView* pTable : window.findChildren<QAbstractItemView*>())
        if (!qobject_cast<const QHeaderView*>(pTable) && pTable->isVisibleTo(&window))
            for (const QStringList& row : Table(*pTable->model()))
                rows << row.join(' ');
    return rows.join(' ').simplified();
}

/// The traces and the texts of a result window, and what its printout says.
struct SRecord
{
    std::vector<const CUVScanData*> traces;
    CDoubleRange scale;
    QString sShown;
    std::string sPrinted;
};
} // namespace

TEST_F(ResultWindows, EveryCheckRecordShowsWhatWasMeasuredAndJudged)
{
    vAttachFor(Model::Q9100);
    const SRecordCase cases[] = {
        {D2At656, "OK", {}, 0, true},
        {WLReproducibility},
        {Resolution},
        // The solution passes nearly all the light at 220 nm: far off the check's scale.
        {StrayNaI, "NG", {}, 218},
        {PhotAccuracy, "NG", {.dPhotometricError = 0.03}},
        {PhotReproducibility},
        {Flatness},
        {Stability, "OK", {}, 0, true},
        {Noise, "OK", {}, 0, true},
        {JPFilter},
        {JPD2At656},
        {JPPhotAccuracy},
        {Hardware},
    };
    std::set<GLPKind> kinds;
    for (const SRecordCase& check : cases)
    {
        const QString sName = GetGLPTypeText(check.iType, Model::Q9100);
        SCOPED_TRACE(qPrintable(sName));
        kinds.insert(GLPCheck(check.iType).iKind);
        bench->vSetDefects(check.defects);
        intervene = [&](const QString& sText, QWidget& dialog) {
            if (!check.dCutOffEdge || !sText.contains("NaI"))
                return false;
            bench->vInsert({SampleKind::CutOffFilter, check.dCutOffEdge});
            bEventually(
                [&] { return std::abs(Doc().pGetInstrument()->Status().m_dRatio - bench->Status().m_dRatio) < 0.02; });
            Press("OK").act(dialog);
            return true;
        };
        ASSERT_EQ(sRun(check.iType), check.pJudgement) << qPrintable(told.join('|'));
        const CGLPResult& result = Result(check.iType);
        EXPECT_FALSE(result.m_sMeasured.isEmpty());

        for (CDocument* pDocument : Results<CDocument>())
        {
            if (pDocument == &Doc())
                continue;
            SRecord record;
            if (auto* pScans = dynamic_cast<CScanDoc*>(pDocument))
            {
                if (check.bSmoothed)
                {
                    ASSERT_TRUE(pScans->bApplyProcessSteps({std::make_shared<CSGSmoothStep>(1, 7, 3)}));
                }
                record.traces = pScans->VisibleData();
                record.scale = pScans->GetYRange();
            }
            record.sShown = sTablesShown(dynamic_cast<QWidget&>(*pDocument->pGetFrame()));
            const QString sPdf = TempPath("record.pdf");
            UsePdfPrinter(sPdf);
            if (auto* pScans = dynamic_cast<CScanDoc*>(pDocument))
                pScans->pGetScanView()->vReportWithoutPreview();
            else if (auto* pReadings = dynamic_cast<CUVPhotometryDoc*>(pDocument))
                pReadings->pGetSampleList()->vReportWithoutPreview();
            else
                pDocument->pFindView<CDirectReporter>()->vReportWithoutPreview();
            record.sPrinted = Text(sPdf);

            // Every trace within the scale, and named on paper: alone above the graph, several in its legend.
            bool bProcessed = false;
            for (const CUVScanData* pTrace : record.traces)
            {
                const CDoubleRange points = pTrace->GetYRangeFromData();
                EXPECT_TRUE(record.scale.bContains(points.dLow) && record.scale.bContains(points.dHigh))
                    << points.dLow << ".." << points.dHigh << " on " << record.scale.dLow << ".." << record.scale.dHigh;
                EXPECT_THAT(record.sPrinted, HasSubstr(pTrace->GetNameForGraph().toStdString()));
                bProcessed = bProcessed || !pTrace->ProcessList().empty();
            }
            // The text reports the last, which carries the judgement.
            if (!record.traces.empty())
            {
                EXPECT_THAT(record.sPrinted, HasSubstr("Run Date: " + record.traces.back()->m_sDateTime.toStdString()));
            }
            EXPECT_EQ(bProcessed, check.bSmoothed || check.iType == Flatness);
            EXPECT_EQ(record.sPrinted.find("Processing Performed") != std::string::npos, bProcessed);
            if (check.bSmoothed)
            {
                EXPECT_THAT(record.sPrinted, HasSubstr("Smoothed"));
            }

            // Every judgement where it was made: of the check, of each item, and of each reading that fails.
            const auto* pSource = dynamic_cast<CGLPResultSource*>(pDocument);
            const CGLPResult& shown = pSource ? *pSource->pGetGLPResult() : result;
            EXPECT_THAT(record.sPrinted, AllOf(HasSubstr(shown.m_sName.toStdString()),
                                               HasSubstr(shown.sGetResultText().toStdString()), HasSubstr("Ada")));
            for (const SGLPItem& item : shown.m_items)
                for (const std::string& sOn : {record.sShown.toStdString(), record.sPrinted})
                    EXPECT_THAT(sOn, HasSubstr((item.m_sData.isEmpty() ? item.m_sName : item.m_sData).toStdString()));
            for (const SGLPDataSet& set : shown.m_sets)
                for (const SGLPReading& reading : set.m_readings)
                    for (const std::string& sOn : {record.sShown.toStdString(), record.sPrinted})
                        if (reading.m_iJudgement == GLPJudgement::Ng)
                        {
                            EXPECT_THAT(sOn, HasSubstr(reading.m_sDiff.toStdString() + " NG"));
                        }
        }
        vCloseResults();
    }
    EXPECT_EQ(kinds.size(), std::size_t(GLPKind::JPPhotAccuracy) + 1) << "a kind of check is missing";

    // The summary: each check's judgement and the time at which it was measured, with the operator.
    UsePdfPrinter(TempPath("summary.pdf"));
    vSetUp([](CUVMethod& method) { method.m_glp.m_bAutoReport = true; });
    vPress("Summary Report");
    vAwaitRest();
    const CUVGLPReportDoc& report = *Results<CUVGLPReportDoc>().at(0);
    const std::string sShown = sTablesShown(*report.Views().front()).toStdString();
    const std::string sPrinted = Text(TempPath("summary.pdf"));
    EXPECT_THAT(sPrinted, HasSubstr("Operator: Ada"));
    for (const SRecordCase& check : cases)
    {
        const CGLPResult& result = Result(check.iType);
        SCOPED_TRACE(qPrintable(result.m_sName));
        for (const CGLPResult& part : check.iType == JPFilter ? result.m_parts : std::vector{result})
        {
            const std::string sRow = (part.sGetResultText() + ' ' + part.m_sMeasured).toStdString();
            EXPECT_THAT(sShown, HasSubstr(sRow));
            EXPECT_THAT(sPrinted, HasSubstr(sRow));
        }
    }
}

TEST(Summary, AResultFromAFileThatKeptNoTimeSaysSo)
{
    CGLPResult result{.m_iType = Noise, .m_iJudgement = GLPJudgement::Ok, .m_sName = "Noise Level"};
    result.m_items.push_back({.m_sName = "Noise Level", .m_sData = "0.00002", .m_iJudgement = GLPJudgement::Ok});
    QCborMap stored = ToCbor(result).toMap();
    stored.remove(QString("Measured"));
    CGLPResult read;
    vFromCbor(stored, read);
    result.m_sMeasured = "2026/12/30 01:02:03";
    for (const auto& [of, sShown] : {std::pair{read, "Not recorded"}, {result, "2026/12/30 01:02:03"}})
    {
        const STextTable table = SummaryTable({{Noise, of}});
        ASSERT_EQ(table.rows.size(), 1);
        EXPECT_EQ(table.rows[0].back(), sShown);
        EXPECT_EQ(table.headings.back(), "Measured");
    }
}

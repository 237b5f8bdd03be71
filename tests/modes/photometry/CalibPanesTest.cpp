#include "app/MainFrame.h"
#include "libs/quantitation/ManualStdDlg.h"
#include "libs/utility/Table.h"
#include "modes/photometry/CalibViews.h"
#include "modes/photometry/UVCalibGraphView.h"
#include "modes/photometry/UVStandardListView.h"
#include "modes/wave/UVWaveDoc.h"
#include "support/photometry/PhotometryWindow.h"

#include <QClipboard>
#include <QTest>

using testing::ElementsAre;

namespace
{
class PhotometryWindow : public CPhotometryWindow
{
protected:
    /// Takes a step in a pane, and presses Enter where it typed.
    void vEdit(QWidget& pane, const QString& sLabel, const QString& sText, auto... answers)
    {
        analyst.Do(
            [&] {
                Fill(sLabel, sText).act(pane);
                QTest::keyClick(pFindControl(pane, sLabel), Qt::Key_Return);
                QCoreApplication::processEvents();
            },
            answers...);
    }
    void vTick(QWidget& pane, const QString& sText, bool bOn, auto... answers)
    {
        analyst.Do([&] { Tick(sText, bOn).act(pane); }, answers...);
    }
    QString sFirstResult() const { return Results().at(0).at(2); }
};

SStep EnterCell(int iRow, int iColumn, const QString& sText)
{
    return Inspect([=](QWidget& dialog) {
        auto& table = *dialog.findChild<CTable*>();
        table.vSetFocusEditCtrl(iRow, iColumn);
        auto& editor = *table.findChildren<QLineEdit*>().back();
        editor.selectAll();
        QTest::keyClicks(&editor, sText);
        table.bKillEditCtrl();
    });
}

SStep Snapshot(const QString& sName)
{
    return Inspect([=](QWidget& dialog) { Picture(dialog, sName); });
}

STestRun RatioRun()
{
    STestRun run;
    run.WithoutStandards().samples = {{{0.9, 0.5, 0.1}}, {{0.7, 0.4, 0.1}}};
    run.Quant().m_iQuantType = QuantType::Ratio;
    run.Quant().m_wavelengths = {260, 280, 320};
    return run;
}
} // namespace

TEST_F(PhotometryWindow, RecalibratesAtOnceAndSavesEverything)
{
    vOpen(STestRun(Model::Q3500));
    auto& figures = Pane<CUVCalibListView>();
    EXPECT_EQ(sFieldText(figures, "A0"), "0.01");
    EXPECT_EQ(sFieldText(figures, "A1"), "0.1");
    EXPECT_EQ(sFieldText(figures, "R"), "1.000000");
    EXPECT_EQ(pFindControl(figures, "A2"), nullptr);
    EXPECT_EQ(sFirstResult(), "1.500");

    vTick(figures, "Force curve through zero", true);
    EXPECT_EQ(sFieldText(figures, "A1"), "0.106");
    EXPECT_EQ(sFirstResult(), "1.509");
    vTick(figures, "Force curve through zero", false);

    // While the refusal is up, the figures are still those of the straight line.
    SStep refusal = ExpectPlainMessage("not enough standards for a calibration of this order");
    refusal.act = [press = refusal.act, &figures](QWidget& box) {
        EXPECT_EQ(pFindControl(figures, "A3"), nullptr);
        EXPECT_EQ(sFieldText(figures, "A1"), "0.1");
        press(box);
    };
    vEdit(figures, "Calibration type", "3rd order", refusal);
    EXPECT_EQ(sFieldText(figures, "Calibration type"), "1st order");

    analyst.Run(Command::EditStandardsConc, EnterCell(1, 1, "2"), EnterCell(2, 1, "4"), Snapshot("edit-standards"),
                Press("OK"));
    EXPECT_EQ(sFirstResult(), "3.000");
    EXPECT_TRUE(pDoc->pGetGraph()->GetXRange().bContains(4));

    vEdit(figures, "Conc Unit", "ppm");
    vEdit(figures, "Conc Digits", "1");
    Pane<CUVCalibGraphView>();
    analyst.Run(Command::Grid);
    EXPECT_FALSE(analyst.Enabled(Command::Save));
    analyst.Run(Command::SaveAs, ChooseFile(TempPath("kept")));

    vOpen(TempPath("kept.UDQ"));
    EXPECT_EQ(sFirstResult(), "3.0");
    EXPECT_EQ(pDoc->pGetGraph()->XAxis().m_sUnits, "ppm");
    EXPECT_TRUE(pDoc->pGetGraph()->m_display.bGrid);
    EXPECT_EQ(pDoc->Run().m_settings.m_instr.m_iModel, Model::Q3500);
    EXPECT_EQ(pDoc->Run().MethodParameters().m_standards.at(2).m_dConc, 4);
}

TEST_F(PhotometryWindow, HasThePanesThatItsResultsNeed)
{
    STestRun full;
    full.Standards({{0, 0.004}, {5, 0.161}, {10, 0.309}, {20, 0.602}, {40, 1.118}}).Statistics(1);
    full.TableSamples({{0.251, 0.253, 0.250}, {0.712, 0.709, 0.715}, {1.02, 1.03, 1.01}}).Quant().m_dHiLimit = 30;
    full.Quant().m_iCalibType = CalibType::Second;
    vOpen(full);
    EXPECT_EQ(pDoc->Views().size(), 4u);
    EXPECT_EQ(pDoc->pGetFrame()->GetActiveView(), pDoc->pGetSampleList());
    EXPECT_TRUE(analyst.Enabled(Command::ConcCorrectionFactor));
    Picture(MainFrame(), "four-panes");

    vEdit(Pane<CUVCalibListView>(), "Calibration type", "Segmented");
    EXPECT_EQ(pFindControl(Pane<CUVCalibListView>(), "R"), nullptr);
    EXPECT_THAT(Table(Pane<CUVCalibListView>()).at(1), ElementsAre("2", "5.000", "10.000", "0.013", "0.0296"));
    Picture(MainFrame(), "segmented");

    vOpen(RatioRun());
    EXPECT_TRUE(pDoc->Views().size() == 2 && pDoc->pFindView<CUVRatioCalibView>());
    EXPECT_FALSE(analyst.Enabled(Command::EditStandardsConc) || analyst.Enabled(Command::ConcCorrectionFactor));
    Picture(MainFrame(), "ratio");
    vOpen(STestRun().WithoutStandards(CalibType::Second));
    EXPECT_TRUE(pDoc->Views().size() == 2 && pDoc->pFindView<CUVManualCalibView>());
    Picture(MainFrame(), "manual");
    vOpen(STestRun().OnStage({{0.1, 0.2, 0.3}}));
    EXPECT_EQ(pDoc->Views().size(), 1u);
    vOpen(STestRun().Samples({}));
    EXPECT_TRUE(pDoc->Views().size() == 4 && Results().empty());
}

TEST_F(PhotometryWindow, ACurveThroughOneStandardMustStayForced)
{
    STestRun run;
    run.Standards({{2, 0.2}}).Quant().m_bForceZero = true;
    vOpen(run);
    vTick(Pane<CUVCalibListView>(), "Force curve through zero", false, ExpectPlainMessage("not enough standards"));
    EXPECT_TRUE(dynamic_cast<QCheckBox*>(pFindControl(Window(), "Force curve through zero"))->isChecked());
    EXPECT_EQ(sFirstResult(), "1.600");
}

TEST_F(PhotometryWindow, ApplyingConcentrationsRecalibratesAndCancelUndoesNothing)
{
    // Without a document, as in the monitor.
    const auto pRun = STestRun().Standards({{1, 0.1}, {2, 0.2}}).pRun();
    int iApplied = 0;
    CManualStdDlg concs(*pRun, [&] { ++iApplied; });
    const auto applyIs = [](bool bEnabled) {
        return Inspect([=](QWidget& dialog) { EXPECT_EQ(pFindControl(dialog, "Apply")->isEnabled(), bEnabled); });
    };
    analyst.Do([&] { concs.DoModal(); }, EnterCell(1, 1, "2"), applyIs(false), EnterCell(1, 1, "1"), applyIs(true),
               Press("OK"), ExpectPlainMessage("There are not enough standards."), EnterCell(1, 1, "3"), Press("Apply"),
               applyIs(false), EnterCell(1, 1, "9"), Press("Cancel"));
    EXPECT_EQ(iApplied, 1);
    EXPECT_EQ(pRun->m_unknowns.dGetResult(0, 0), 2.2);
}

TEST_F(PhotometryWindow, ManualCoefficientsTakeEffectWhenTheyAreValid)
{
    vOpen(STestRun().WithoutStandards(CalibType::First).Samples({0.16, 0.2}));
    auto& pane = Pane<CUVManualCalibView>();
    HasTip("A0", "Range: -1e+05 - 1e+05").act(pane);
    HasTip("A1", "Range: -1e+05 - 1e+05").act(pane);
    EXPECT_FALSE(pFindControl(pane, "Formula")) << "the pane has no formula line";
    vEdit(pane, "A1", "0.04");
    EXPECT_EQ(sFirstResult(), "4.000");
    EXPECT_TRUE(pDoc->pGetGraph()->GetXRange().bContains(5));

    vEdit(pane, "A1", "100001", ExpectMessage("100000"));
    vEdit(pane, "Conc Unit", "ppm");
    EXPECT_EQ(sFirstResult(), "4.000");
    EXPECT_TRUE(pDoc->pGetSampleList()->sGetText().contains("Conc(ppm)"));
    vEdit(pane, "A1", "0");
    EXPECT_EQ(sFirstResult(), "*****");
    vEdit(pane, "A1", "0.1");

    vTick(pane, "Statistics", true);
    EXPECT_EQ(Results().at(1).at(3), "1.800 [0.282843][15.7133]");
    vEdit(pane, "Statistics Number", "1", ExpectMessage("between 2 and 100"));
    vTick(pane, "Statistics", false);
    EXPECT_EQ(Results().at(1).size(), 3);
    EXPECT_EQ(pDoc->Run().m_settings.m_quant.m_iStatisticsNum, 2);

    for (int iStep = 0; iStep < 3; ++iStep)
        QTest::keyClick(pFindControl(pane, "Conc Digits"), Qt::Key_Up);
    EXPECT_EQ(sFirstResult(), "1.6000");

    analyst.Run(Command::Copy);
    EXPECT_TRUE(QApplication::clipboard()->text().contains("Manual calibration:\tYes\nA0:\t0\nA1:\t0.1\n"));
}

TEST_F(PhotometryWindow, KFactorsMayHaveEitherSignButNotBeZero)
{
    vOpen(RatioRun());
    auto& pane = Pane<CUVRatioCalibView>();
    const QString sRanges = "from -9999.0000 to -0.0001, or from 0.0001 to 9999.0000.";
    for (const char* pText : {"0", "0.00005", "10000"})
        vEdit(pane, "K-Factor 1", pText, ExpectMessage(sRanges));
    EXPECT_EQ(Results().at(0).at(4), "2");
    vEdit(pane, "K-Factor 1", "-0.0001");
    vEdit(pane, "Operand", "Plus");
    EXPECT_EQ(Results().at(0).at(4), "-19999");

    analyst.Run(Command::Print, PrintInto(TempPath("ratio.pdf")));
    EXPECT_THAT(PdfPages(TempPath("ratio.pdf")).join("").simplified(),
                "Subtract background: Yes K-Factor 0: 1 K-Factor 1: -0.0001 K-Factor 2: 1 Operand: Plus");
}

TEST_F(PhotometryWindow, CorrectionFactorsGoToTheSamplesThatAreNotBlanks)
{
    STestRun run;
    run.TableSamples({{0.010}, {0.160}, {0.110}}).numbers = {0, 1, 2};
    vOpen(run);
    analyst.Run(Command::ConcCorrectionFactor, Tick("Conc correction"), EnterCell(0, 4, "100"), Snapshot("correction"),
                Press("Apply"), Inspect([&](QWidget&) { EXPECT_EQ(Results().at(1).at(2), "150.000"); }),
                EnterCell(1, 3, "4"), EnterCell(1, 1, "Lake"), Press("OK"));
    EXPECT_THAT(Results(), ElementsAre(ElementsAre("BLK A", "0.010", "0.000"), ElementsAre("1 B", "0.160", "150.000"),
                                       ElementsAre("2 Lake", "0.110", "0.250")));
}

TEST_F(PhotometryWindow, EachPaneNamesItsOwnSeries)
{
    STestRun run;
    run.method.m_instr.m_iSamplingDevice = SamplingDevice::Sipper;
    vOpen(run);
    analyst.Run(Command::EditSampleComment, Fill("Sample", "Coffee"), Press("OK"));
    analyst.Run(Command::EditSampleComment, Fill("Sample", "Cocoa"), Press("Cancel"));
    EXPECT_EQ(pDoc->Run().m_settings.m_sName, "Coffee");

    // Apply shows the names in the panes at once.
    auto& standards = Pane<CUVStandardListView>();
    analyst.Run(Command::Properties, Fill("Sample", "Water"), Press("Apply"),
                Inspect([&](QWidget&) { EXPECT_EQ(Table(standards).at(0).at(0), "1 Water"); }),
                Fill("Standard No.", "3"), Fill("Sample", "Top"), Snapshot("properties-info"), Tab("Instrument"),
                Snapshot("properties-instrument"), Tab("Options"), Tab("Report"), Tick("Graph", false),
                Snapshot("properties-report"), Press("OK"));
    EXPECT_EQ(Table(standards).at(0).at(0), "1 Water");
    EXPECT_EQ(Table(standards).at(2).at(0), "3 Top");
    EXPECT_FALSE(pDoc->Run().m_settings.m_report.m_bGraph);

    // What Apply has done stays after Cancel, and is shown.
    analyst.Run(Command::Properties, Fill("Sample", "Milk"), Press("Apply"), Press("Cancel"));
    EXPECT_EQ(Table(standards).at(0).at(0), "1 Milk");
    analyst.Run(Command::EditSampleComment, Fill("Sample", "Tea"), Press("Apply"), Press("Cancel"));
    EXPECT_EQ(Table(standards).at(0).at(0), "1 Tea");
}

TEST_F(PhotometryWindow, LoadsTheScanBehindARow)
{
    STestRun run;
    run.Scanning(QuantType::Derivative).TableSamples({{0.1, 0.16, {}}}).Quant().m_standards[0].m_bManual = true;
    run.standards[0].clear();
    vOpen(run.sSave("Run1.UDQ"));
    EXPECT_FALSE(analyst.Enabled(Command::LoadSpectrumFromQuantData));
    pDoc->pGetSampleList()->vSelectRow(2);
    EXPECT_FALSE(analyst.Enabled(Command::LoadSpectrumFromQuantData));
    Pane<CUVStandardListView>().vSelectRow(0);
    analyst.Run(Command::LoadSpectrumFromQuantData, ExpectMessage("This data does not include the spectrum."));

    Pane<CUVUnknownListView>().vSelectRow(1);
    analyst.Run(Command::LoadSpectrumFromQuantData);
    EXPECT_THAT(WindowTitles(), ElementsAre("Run1.UDQ", "A - 2[Run1.UDQ]"));
    auto& scan = dynamic_cast<CUVWaveDoc&>(*theApp().pGetWaveTemplate()->Documents().at(0));
    EXPECT_NEAR(scan.DataAt(0).dGetDataByXValue(494), pDoc->pGetUnknownData()->dGetValue(0, 1), 1e-15);
    EXPECT_TRUE(scan.bIsViewOnly());
    Picture(MainFrame(), "loaded-spectrum");
    analyst.Run(Command::Close);
}

TEST_F(PhotometryWindow, TheGraphHoldsStandardsOfAnySign)
{
    const struct
    {
        std::vector<CDoublePt> standards;
        CDoubleRange y;
    } cases[] = {
        {{{1, 0.5}, {2, 1}}, {-0.1, 1.1}}, {{{1, -0.5}, {2, -1}}, {-1.1, 0.1}}, {{{1, 0}, {2, 0}}, {-0.1, 1.1}}};
    for (const auto& [standards, y] : cases)
    {
        vOpen(STestRun().Standards(standards));
        EXPECT_EQ(pDoc->pGetGraph()->Ranges(), (SAxisRanges{{-0.2, 2.2}, y}));
        EXPECT_FALSE(Pane<CUVCalibGraphView>().grab().isNull());
    }
}

// The pane takes what the method takes, shows a small coefficient whole, and keeps the focus on one that it refuses.
TEST_F(PhotometryWindow, ManualCoefficientsAreThoseOfTheMethodAndShowWhole)
{
    vOpen(STestRun().WithoutStandards(CalibType::Second).Samples({0.16}));
    auto& pane = Pane<CUVManualCalibView>();
    pane.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(pane.window()));
    analyst.Do(
        [&] {
            Type("A1", "200000").act(pane);
            Leave("A1").act(pane);
        },
        ExpectMessage("between -100000 and 100000"));
    EXPECT_EQ(pane.window()->focusWidget(), pFindControl(pane, "A1"));

    vEdit(pane, "A1", "-100000");
    vEdit(pane, "A2", "-0.000000412345");
    EXPECT_EQ(pDoc->Run().m_settings.m_quant.m_coefficients[2], -4.12345e-7);
    auto* pEdit = pFindControl(pane, "A2")->findChild<QLineEdit*>();
    pEdit->end(false);
    EXPECT_EQ(pEdit->cursorPositionAt({1, pEdit->height() / 2}), 0) << "cut: " << pEdit->text().toStdString();
}

// A field that has refused a value takes the next one that it is given, and the first leave of the field applies it,
// whether by Tab or by a click elsewhere.
TEST_F(PhotometryWindow, TheValueTypedAfterARefusalIsUsedAtOnce)
{
    enum class Kind
    {
        Standards,
        Manual,
        Ratio
    };
    const struct
    {
        Kind pane;
        const char* pField;
        const char* pRefused;
        const char* pGood;
        const char* pMessage;
        std::function<bool(const CMethodQuantParam&)> applied;
    } cases[] = {
        {Kind::Manual, "A1", "200000", "2", "between -100000 and 100000",
         [](auto& quant) { return quant.m_coefficients[1] == 2; }},
        {Kind::Ratio, "K-Factor 1", "0", "2", "or from 0.0001 to 9999",
         [](auto& quant) { return quant.m_kFactors[1] == 2; }},
        {Kind::Standards, "Conc Digits", "5", "1", "between 0 and 4",
         [](auto& quant) { return quant.m_iConcPrecision == 1; }},
        {Kind::Manual, "Conc Digits", "-1", "1", "between 0 and 4",
         [](auto& quant) { return quant.m_iConcPrecision == 1; }},
        {Kind::Standards, "Statistics Number", "1", "3", "and 100",
         [](auto& quant) { return quant.m_iStatisticsNum == 3; }},
        {Kind::Manual, "Statistics Number", "101", "3", "and 100",
         [](auto& quant) { return quant.m_iStatisticsNum == 3; }},
        {Kind::Ratio, "Statistics Number", "0", "3", "and 100",
         [](auto& quant) { return quant.m_iStatisticsNum == 3; }},
    };
    for (const auto& [pane, pField, pRefused, pGood, pMessage, applied] : cases)
        for (const bool bByClick : {false, true})
        {
            SCOPED_TRACE(testing::Message() << pField << " in pane " << int(pane) << (bByClick ? ", click" : ", Tab"));
            STestRun run;
            if (pane == Kind::Ratio)
                run = RatioRun();
            else if (pane == Kind::Manual)
            {
                run.WithoutStandards(CalibType::First).Samples({0.03, 0.05});
                run.Quant().m_coefficients = {0, 1, 0, 0};
            }
            run.Statistics(2);
            vOpen(run);
            QWidget& view = pane == Kind::Standards ? static_cast<QWidget&>(Pane<CUVCalibListView>())
                            : pane == Kind::Manual  ? static_cast<QWidget&>(Pane<CUVManualCalibView>())
                                                    : static_cast<QWidget&>(Pane<CUVRatioCalibView>());
            view.window()->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(view.window()));
            const auto vLeave = [&] {
                if (bByClick)
                    QTest::mouseClick(pDoc->pGetSampleList()->TableView().viewport(), Qt::LeftButton);
                else
                    Leave(pField).act(view);
                QCoreApplication::processEvents();
            };

            analyst.Do(
                [&] {
                    Type(pField, pRefused).act(view);
                    vLeave();
                },
                ExpectMessage(pMessage));
            // The analyst reads the message, closes it and turns back to the field.
            ASSERT_TRUE(QTest::qWaitForWindowActive(view.window()));
            analyst.Do([&] {
                Type(pField, pGood).act(view);
                vLeave();
            });
            EXPECT_EQ(sFieldText(view, pField), pGood);
            EXPECT_TRUE(applied(pDoc->Run().m_settings.m_quant));
            const QString sText = pDoc->sGetText(ResultForm::Export);
            if (pane == Kind::Manual && QString(pField) == "A1")
            {
                EXPECT_EQ(sFirstResult(), "0.015");
                EXPECT_TRUE(sText.contains("A1:\t2\n")) << sText.toStdString();
            }
            if (QString(pField) == "Conc Digits")
            {
                EXPECT_EQ(sFirstResult().section('.', 1).size(), 1) << sFirstResult().toStdString();
            }
        }
}

// Whatever changes a run's results or settings is asked about by every way of closing its window, and Yes keeps it.
TEST_F(PhotometryWindow, EveryChangeIsAskedAboutAndKept)
{
    const auto vCalibrate = [this](const char* pType) { vEdit(Pane<CUVCalibListView>(), "Calibration type", pType); };
    enum class Kind
    {
        Standards,
        Manual,
        Ratio
    };
    const struct
    {
        const char* pChange;
        Kind run;
        std::function<void()> change;
        std::function<bool(const CPhotometryRun&)> kept;
    } changes[] = {
        {"standards' concentrations", Kind::Standards,
         [&] { analyst.Run(Command::EditStandardsConc, EnterCell(0, 1, "10"), EnterCell(1, 1, "20"), Press("OK")); },
         [](auto& run) {
             const auto& standards = run.MethodParameters().m_standards;
             return standards.at(0).m_dConc == 10 && standards.at(1).m_dConc == 20;
         }},
        {"calibration type", Kind::Standards, [&] { vCalibrate("2nd order"); },
         [](auto& run) { return run.m_settings.m_quant.m_iCalibType == CalibType::Second; }},
        {"forcing through zero", Kind::Standards,
         [&] { vTick(Pane<CUVCalibListView>(), "Force curve through zero", true); },
         [](auto& run) { return run.m_settings.m_quant.m_bForceZero; }},
        {"statistics", Kind::Standards, [&] { vTick(Pane<CUVCalibListView>(), "Statistics", true); },
         [](auto& run) { return run.m_settings.m_quant.m_bStatistics; }},
        {"concentration unit", Kind::Standards, [&] { vEdit(Pane<CUVCalibListView>(), "Conc Unit", "ppm"); },
         [](auto& run) { return run.m_settings.m_quant.m_sConcUnit == "ppm"; }},
        {"manual coefficient", Kind::Manual, [&] { vEdit(Pane<CUVManualCalibView>(), "A1", "2"); },
         [](auto& run) { return run.m_settings.m_quant.m_coefficients[1] == 2; }},
        {"K factor", Kind::Ratio, [&] { vEdit(Pane<CUVRatioCalibView>(), "K-Factor 1", "2"); },
         [](auto& run) { return run.m_settings.m_quant.m_kFactors[1] == 2; }},
        {"report properties", Kind::Standards,
         [&] { analyst.Run(Command::Properties, Tab("Report"), Tick("Graph", false), Press("OK")); },
         [](auto& run) { return !run.m_settings.m_report.m_bGraph; }},
        {"sample name", Kind::Standards,
         [&] { analyst.Run(Command::EditSampleComment, Fill("Sample", "Coffee"), Press("OK")); },
         [](auto& run) { return run.m_settings.m_sName == "Coffee"; }},
    };
    for (const auto& [pChange, kind, change, kept] : changes)
        for (const Closing closing : kEveryClosing)
        {
            SCOPED_TRACE(testing::Message() << pChange << ", closing " << int(closing));
            STestRun run = kind == Kind::Ratio ? RatioRun() : STestRun();
            if (kind == Kind::Manual)
                run.WithoutStandards(CalibType::First).Samples({0.03});
            else if (kind == Kind::Standards)
                run.Standards({{1, 0.1}, {2, 0.2}, {3, 0.3}, {4, 0.4}});
            const QString sPath = run.sSave("kept.UDQ");
            vOpen(sPath);
            change();
            const SStep yes = ExpectMessage("Save changes to kept.UDQ?", "Yes");
            vClose(closing, yes);
            EXPECT_TRUE(theApp().pGetPhotometryTemplate()->Documents().empty());

            CUVPhotometryDoc reopened;
            reopened.vLoadFile(sPath);
            EXPECT_TRUE(kept(reopened.Run()));
        }

    // Looking at a run and closing it asks nothing.
    vOpen(STestRun());
    analyst.Run(Command::Close);
}

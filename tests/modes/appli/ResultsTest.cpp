// What the result pane shows, copies, prints and reports.

#include "AppliWindow.h"
#include "app/Vantrel.h"
#include "support/report/DataSystem.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

TEST_F(AppliWindow, AFlatSpectrumGivesItsLevelEverywhere)
{
    Show(*pScan("glass", Flat(50)));
    EXPECT_THAT(Rows(), IsEmpty());
    for (const char* pBox : {"Solar (Glass)", "Summation", "Daylight"})
        vSwitch(pBox);
    EXPECT_THAT(Rows(), ElementsAre("Daylight Calculation(%T)|50.00 %", "Summation|50.00 %",
                                    "Solar radiation transmittance (Glass)|50.00 %"));

    Doc().vSetModes(XMode::Wavelength, YMode::Reflectance);
    Doc().UpdateAllViews();
    EXPECT_THAT(Rows(), ElementsAre("Daylight Calculation(%R)|50.00 %", "Summation|50.00 %",
                                    "Solar radiation reflectance (Glass)|50.00 %"));
}

TEST_F(AppliWindow, OwnSolarFactorsReplaceTheBuiltInOnes)
{
    Show(*pScan("ramp", [](double x) { return (x - 300) / 22; }));
    vSwitch("Solar (Glass)");
    EXPECT_THAT(Rows(), ElementsAre("Solar radiation transmittance (Glass)|24.27 %"));
    analyst.Run(Command::AppliParameters, Photo("appli-select"), Tab("Summation"), Photo("appli-factors"), Tab("Solar"),
                Tick("Use these factors in place of the built-in solar weights"), Fill("Interval", "1"), Press("Fill"),
                ExpectMessage("at most 501"), Fill("Interval", "100"), Press("Fill"), Photo("appli-solar"),
                Tab("Report"), Photo("appli-report-page"), Press("OK"));
    EXPECT_THAT(Rows(), ElementsAre("Solar radiation transmittance (Glass)|50.00 %"));
}

TEST_F(AppliWindow, UnsuitableDataWarnOnlyWhenAskedAndGiveNoNumberAnywhere)
{
    const auto pShort = pScan("short", Flat(50), 700, 400);
    pShort->InstParam() = CUVInstrParameters(Model::QH3550AD);
    Show(*pShort);
    EXPECT_FALSE(pFindControl(Pane(), "Solar (Glass)"));
    vSwitch("Daylight", ExpectMessage("WL range is between 780nm and 380nm."));
    vSwitch("Summation", ExpectMessage("780nm"), ExpectPlainMessage("Error ((Factor WL range) > (Data WL range))"));
    EXPECT_THAT(Rows(), ElementsAre("Daylight Calculation(%T)|***** %", "Summation|***** %"));
    EXPECT_THAT(Pane().sGetResultText().toStdString(), HasSubstr("(%T)\t*****\t%\nSummation\t*****\t%\n"));
    EXPECT_THAT(Doc().sGetReportText(Doc().AllData()).toStdString(), HasSubstr("(%T)\t*****\t%"));
    vExpectItems(FirstRecordOf(Pane()), {{"AppliDaylight", "*****"}, {"AppliSummation", "*****"}, {"AppliSola", ""}});

    // A box that the click enables is enabled while the warning of the new result is up.
    SStep warning = ExpectMessage("780nm");
    warning.act = [this, expect = warning.act](QWidget& box) {
        EXPECT_TRUE(pFindControl(Pane(), "Peak")->isEnabled());
        expect(box);
    };
    vSwitch("Thickness", warning, ExpectPlainMessage("(Factor WL range) > (Data WL range)"));
    vSwitch("Thickness", ExpectMessage("780nm"), ExpectPlainMessage("(Factor WL range) > (Data WL range)"));

    // Neither a new pane nor a run that is being handed over warns.
    EXPECT_TRUE(CAnalyst::Enabled(Command::SpectrumCorrect));
    analyst.Run(Command::AppliResult);
    EXPECT_FALSE(CAnalyst::Enabled(Command::AppliParameters));
    EXPECT_FALSE(CAnalyst::Enabled(Command::SpectrumCorrect));
    analyst.Run(Command::AppliResult);
    theApp().m_bAppliCalcWarning = false;
    vSwitch("Summation");
    theApp().m_bAppliCalcWarning = true;

    Doc().vSetModes(XMode::Wavelength, YMode::Absorbance);
    analyst.Do([this] { View().vShowProcessed(); }, ExpectMessage("The data mode is not for Daylight Calculation."));
}

TEST_F(AppliWindow, TheFringesOfAFilmGiveItsThickness)
{
    Show(*pFilm());
    EXPECT_FALSE(pFindControl(Pane(), "Peak")->isEnabled());
    vSwitch("Thickness");
    EXPECT_THAT(Rows(), ElementsAre("Thickness Calculation|2.000 um"));

    vSwitch("Peak");
    analyst.Run(Command::AppliParameters, Tab("Thickness"), Fill("Decimals", "2"), Tick("Difference"),
                Fill("Standard thickness", "2.104"), Tick("Limit the range"), Fill("From", "470"), Fill("To", "630"),
                Photo("appli-thickness"), Press("OK"));
    Picture(MainFrame(), "appli-film");
    const QStringList rows = Rows();
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[0], "Thickness Calculation|2.00 um|Difference|-0.10 um");
    EXPECT_EQ(rows[1], "Peak Apex|%T|Valley WL|%T");
    const QStringList fringe = rows[3].split('|');
    EXPECT_NEAR(fringe[0].toDouble(), 6000 / 11.0, 0.15);
    EXPECT_NEAR(fringe[1].toDouble(), 95, 0.1);
    EXPECT_NEAR(fringe[2].toDouble(), 6000 / 11.5, 0.5);
    vExpectItems(FetchRecord(), {{"MeasurementMode", "Applied Measurement"},
                                 {"AppliThickness", "2.00"},
                                 {"AppliThkStdThickness", "2.10"},
                                 {"AppliDiffThickness", "-0.10"},
                                 {"AppliIangle", "0"},
                                 {"AppliRefrective", "1.500"},
                                 {"AppliThkThreshold", "1.00"},
                                 {"AppliCorrectFactor", ""}});
    EXPECT_EQ(Bytes(FirstRecordOf(Pane())["AppliPeakList"]).count('\n'), 4);

    analyst.Run(Command::AppliParameters, Tab("Thickness"), Fill("Threshold", "20"), Press("OK"));
    EXPECT_THAT(Rows(), ElementsAre("Thickness Calculation|***** um|Difference|***** um", "Peak Apex|%T|Valley WL|%T"));
    EXPECT_FALSE(Pane().sGetResultText().contains("Peak Apex"));
}

TEST_F(AppliWindow, ApplyShowsTheNewSettingsAndCancelKeepsWhatWasApplied)
{
    Show(*pFilm());
    vSwitch("Thickness");
    analyst.Run(Command::AppliParameters, Tab("Thickness"), Fill("Decimals", "2"), Press("Apply"),
                Inspect([this](QWidget&) { EXPECT_THAT(Rows(), ElementsAre("Thickness Calculation|2.00 um")); }),
                Fill("Decimals", "1"), Escape());
    EXPECT_EQ(Param().m_thickness.m_iDigits, 2);
    EXPECT_THAT(Rows(), ElementsAre("Thickness Calculation|2.00 um"));
}

TEST_F(AppliWindow, ThePaneListsVisibleSpectraButCopiesAndPrintsAll)
{
    Show(*pScan("first", Flat(10)));
    Doc().AddSpectrum(pScan("hidden", Flat(20))).vSetVisible(false);
    Doc().AddSpectrum(pScan("third", Flat(30)));
    Param().m_bDaylight = true;
    Doc().UpdateAllViews();

    auto* pList = qobject_cast<QComboBox*>(pFindControl(Pane(), "Spectrum"));
    ASSERT_EQ(pList->count(), 2);
    Fill("Spectrum", "third").act(Pane());
    EXPECT_THAT(Rows(), ElementsAre("Daylight Calculation(%T)|30.00 %"));
    Doc().UpdateAllViews();
    EXPECT_THAT(Rows(), ElementsAre("Daylight Calculation(%T)|10.00 %"));

    Frame().SetActiveView(&Pane());
    EXPECT_TRUE(CAnalyst::Enabled(Command::Save));
    analyst.Run(Command::Copy);
    const QString sBlock = "%1\n \t \t \t \t \t\nDaylight Calculation(%T)\t%2.00\t%\n";
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              sBlock.arg("first", "10") + '\n' + sBlock.arg("hidden", "20") + '\n' + sBlock.arg("third", "30"));

    analyst.Run(Command::Print, PrintInto(TempPath("appli-pane.pdf")));
    EXPECT_THAT(PdfPages(TempPath("appli-pane.pdf")).join("").toStdString(), HasSubstr("20.00 %"));

    Doc().m_bReportRunning = true;
    for (const Command id : {Command::Save, Command::PeakTable, Command::DataTable})
        EXPECT_FALSE(CAnalyst::Enabled(id));
    Doc().m_bReportRunning = false;
}

TEST_F(AppliWindow, ReportsHoldTheResultsAndConditionsOfVisibleSpectra)
{
    Show(*pFilm());
    Doc().AddSpectrum(pScan("hidden", Flat(20))).vSetVisible(false);
    Param().m_bThickness = Param().m_bPeak = Param().m_bDaylight = Param().m_bSummation = true;
    ASSERT_TRUE(Doc().bSetCorrection(Times(0.5)));

    UsePdfPrinter(TempPath("appli-direct.pdf"));
    ASSERT_TRUE(Doc().bPrintDirect());
    const std::string printed = PdfPages(TempPath("appli-direct.pdf")).join("").toStdString();
    for (const char* pText :
         {"2.000", "Thickness Peaks", "Refractive index", "Summation Factors", "Correction Factors"})
        EXPECT_THAT(printed, HasSubstr(pText));
    EXPECT_THAT(printed, Not(HasSubstr("hidden")));
    EXPECT_THAT(printed, AllOf(HasSubstr("Applied Measurement"), Not(HasSubstr("Wavelength Scan"))));
    EXPECT_THAT(Doc().sGetReportText(Doc().AllData()).toStdString(),
                HasSubstr("Measurement Type:\tApplied Measurement\n"));

    Param().m_bDaylight = Param().m_bSummation = false;
    analyst.Run(Command::AppliParameters, Tab("Report"), Tick("Calculation conditions", false), Press("OK"));
    ASSERT_TRUE(Doc().bFileSaveAs(TempPath("film(UDA).TXT")));
    const QByteArray text = Bytes(TempPath("film(UDA).TXT"));
    EXPECT_TRUE(text.contains("Thickness Calculation\t2.000\tum"));
    EXPECT_FALSE(text.contains("Refractive index"));
}

TEST_F(AppliWindow, WithoutAWindowOnlyThePagesThatReachTheResultsAreNumbered)
{
    // A data table of 20 spectra at 12 wavelengths takes more than the first page.
    auto pData = pScan("long", Flat(50), 800, 300);
    pData->ReportParam().m_bDataTable = pData->ReportParam().m_footer.m_bShow = true;
    Show(*pData);
    for (int i = 1; i < 20; ++i)
        Doc().AddSpectrum(pScan(QString("long %1").arg(i), Flat(i), 800, 300));
    auto& specified = Doc().pGetSpecifySpec()->m_entries;
    for (int i = 0; i < std::ssize(specified); ++i)
        specified.at(i) = {true, 300.0 + 40 * i};
    const auto printed = [&](const QString& sName, const std::function<bool()>& print) {
        UsePdfPrinter(TempPath(sName));
        EXPECT_TRUE(print());
        return PdfPages(TempPath(sName));
    };
    const QStringList window = printed("window.pdf", [&] {
        View().vReportWithoutPreview();
        return true;
    });
    const QStringList direct = printed("direct.pdf", [&] { return Doc().bPrintDirect(); });
    const auto iPages = window.size();
    ASSERT_GT(iPages, 2);
    ASSERT_EQ(direct.size(), iPages);

    const auto number = [&](int iPage) { return QString("%1/%2").arg(iPage + 1).arg(iPages); };
    for (int i = 0; i < iPages; ++i)
    {
        EXPECT_TRUE(window[i].contains(number(i))) << i;
        // The file name above the page stays, that in the footer goes.
        EXPECT_EQ(direct[i].count("long.UDA"), window[i].count("long.UDA") - 1) << i;
    }
    // The data table fills the first page, and the results end the last.
    EXPECT_FALSE(direct.front().contains(number(0)));
    EXPECT_TRUE(direct.back().contains(number(iPages - 1)));
}

TEST_F(AppliWindow, PaintIsJudgedByItsLimitsOrItsLightnessAfterTheWhitePlate)
{
    // A neutral sample of 50 % has Y = 50 and L* = 76.0693.
    Show(*pPaint(Flat(50)));
    Param().m_bDaylight = true;
    Doc().UpdateAllViews();
    QStringList rows = Rows();
    ASSERT_EQ(rows.size(), 10);
    EXPECT_THAT(rows.first(8), ElementsAre("Solar radiation reflectance (Paint)", "Whole wavelength region|50.00 %",
                                           "UV-Vis wavelength region|50.00 %", "NIR wavelength region|50.00 %|Pass", "",
                                           "Color Calculation", "Illuminant|D65", "C.M. Function|10 deg."));
    EXPECT_TRUE(rows[8].contains("|Y  =50.0000|"));
    EXPECT_EQ(rows[9], "L* =76.0693|a* =0.0000|b* =0.0000");
    EXPECT_FALSE(pFindControl(Pane(), "Daylight"));
    vExpectItems(FirstRecordOf(Pane()), {{"SampleName", "'paint"}, {"AppliDaylight", ""}, {"AppliFactor", ""}});

    analyst.Run(Command::AppliParameters, Tick("UV-Vis wavelength region", false), Tick("Color Calculation", false),
                Photo("paint-select"), Tab("Judgement"), Fill("Whole wavelength region", "45"),
                Tick("The NIR limit is the lightness L*, at least 40 and at most 80"), Photo("paint-judgement"),
                Tab("White Plate"), Tick("Correct for the reflectance of the white plate"), Fill("Value", "90"),
                Press("Fill"), Photo("paint-plate"), Press("OK"));
    EXPECT_THAT(Rows(), ElementsAre("Solar radiation reflectance (Paint)", "Whole wavelength region|45.00 %|Pass",
                                    "NIR wavelength region|45.00 %|Fail"));
}

TEST_F(AppliWindow, APaintRegionThatWasNotScannedIsLeftOut)
{
    Show(*pPaint(Flat(20), 1000));
    vSwitch("Color Calculation");
    EXPECT_THAT(Rows(), ElementsAre("Solar radiation reflectance (Paint)", "UV-Vis wavelength region|20.00 %"));
}

TEST_F(AppliWindow, AWavelengthFileOpensHereOnRequestButIsNotSavedOver)
{
    theApp().m_iWaveFileOpenType = WaveOpenType::Appli;
    analyst.Run(Command::Open, ChooseFile(Write("film.UDS", *pFilm())));
    Frame().SetActiveView(&Pane());
    EXPECT_FALSE(CAnalyst::Enabled(Command::Save));
    EXPECT_TRUE(CAnalyst::Enabled(Command::SaveAs));
}

TEST_F(AppliWindow, TheEmptySpectrumOfANewDocumentGivesNoNumber)
{
    CUVAppliDoc doc;
    ASSERT_TRUE(doc.OnNewDocument() && doc.DataAt(0).bSetYMode(YMode::Transmittance));
    doc.pGetCalcParam()->m_thickness.m_bLimitRange = true;
    const CUVAppliData calculation = doc.AppliData(doc.DataAt(0));
    EXPECT_FALSE(bIsComputed(calculation.dCalcDaylight()) || bIsComputed(calculation.dCalcThickness()));
    EXPECT_FALSE(calculation.SolarPaintResult(PaintRegion::Whole));
}

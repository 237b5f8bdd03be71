#include "ColorDNAWindow.h"
#include "app/Vantrel.h"
#include "framework/Numbers.h"
#include "libs/method/CalcDataLoader.h"
#include "modes/colordna/UVColorView.h"
#include "support/report/DataSystem.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::Not;

namespace
{
class ColorWindow : public CColorDNAWindow<CUVColorDoc>
{
protected:
    static std::unique_ptr<CUVWaveData> pFlat(const QString& sName, double dValue, YMode eMode = YMode::Transmittance,
                                              double dLongest = 780)
    {
        return pTestScan(sName, STestCurve::Of([=](double) { return dValue; }, dLongest, 380), eMode);
    }
    static std::unique_ptr<CUVWaveData> pRamp()
    {
        return pTestScan("amber", STestCurve::Of([](double nm) { return (nm - 380) / 4; }, 780, 380),
                         YMode::Transmittance);
    }
    void vOpen(const CScanDataList& spectra) { Open(Write("sample.UDC", MakeRunFile(spectra))); }
    void vOpenFlat(double dValue, YMode eMode = YMode::Transmittance) { vOpen({pFlat("grey", dValue, eMode).get()}); }

    /// As a colour window saves it.
    static QString SavedStandard(const CUVScanData& data, const CUVColorCalcParam& param = {})
    {
        CUVColorDoc document;
        document.vLoadFile(Write("run.UDS", data));
        *document.pGetCalcParam() = param;
        EXPECT_TRUE(document.bFileSaveAs(TempPath("standard.UDC")));
        return TempPath("standard.UDC");
    }
    void vNameStandard(const QString& sPath)
    {
        Param().m_standard.m_bFromFile = true;
        Param().m_standard.m_bRead = false;
        Param().m_standard.m_sPath = sPath;
    }

    /// What follows the label in the table; empty if it has no such cell.
    QString sCell(const QString& sLabel) const
    {
        for (const QStringList& row : Shown())
            for (const QString& sText : row)
                if (sText.startsWith(sLabel))
                    return sText.mid(sLabel.size()).trimmed();
        return {};
    }
    double dCell(const QString& sLabel) const { return ParseNumber(sCell(sLabel)).value_or(kNoValue); }

    void vCorrect(const QString& sWanted, const QString& sLoss, std::convertible_to<SStep> auto... answers)
    {
        analyst.Run(Command::ThicknessCorrection, Tick("Convert to another thickness"),
                    Fill("Wanted thickness", sWanted), Fill("Surface loss", sLoss), Press("OK"), answers...);
    }
    void vUncorrect()
    {
        analyst.Run(Command::ThicknessCorrection, Tick("Convert to another thickness", false), Press("OK"));
    }
};
} // namespace

TEST_F(ColorWindow, TheTableShowsTheValuesForTheChosenViewing)
{
    vOpen({pRamp().get(), pFlat("clear", 100).get()});
    const std::pair<const char*, double> ramp[] = {{"X  =", 44.38}, {"Y  =", 44.19}, {"Z  =", 20.58},
                                                   {"L* =", 72.36}, {"a* =", 7.04},  {"b* =", 37.56}};
    for (const auto& [pLabel, dExpected] : ramp)
        EXPECT_NEAR(dCell(pLabel), dExpected, 0.02) << pLabel;
    Picture(MainFrame(), "color-window");

    vInPane(Fill("Spectrum", "clear"));
    const std::tuple<const char*, const char*, double, double> whites[] = {{"A", "2  deg.", 109.85, 35.58},
                                                                           {"C", "2  deg.", 98.07, 118.22},
                                                                           {"D65", "2  deg.", 95.04, 108.88},
                                                                           {"D65", "10 deg.", 94.81, 107.32}};
    for (const auto& [pIlluminant, pObserver, X, Z] : whites)
    {
        vInPane(Fill("Illuminant", pIlluminant));
        vInPane(Fill("C.M. Function", pObserver));
        EXPECT_NEAR(dCell("X  ="), X, 0.006);
        EXPECT_NEAR(dCell("Z  ="), Z, 0.006);
    }
    EXPECT_EQ(Param().m_viewing, SViewing(Illuminant::D65, Observer::TenDegrees));

    vInPane(Fill("Illuminant", "U2"));
    EXPECT_EQ(sCell("L* ="), "*****");
}

// The pane's conditions choose the figures shown and printed and are kept in the file: changing one is a change of the
// window, which every way of closing asks about.
TEST_F(ColorWindow, EveryChangeOfTheConditionsIsAskedAboutAndKept)
{
    const auto viewing = [this](const CUVScanData&) { return Param().m_viewing; };
    vExpectEveryChangeKept(
        "sample.UDC", *pRamp(),
        {{"illuminant", [&] { vInPane(Fill("Illuminant", "A")); },
          [&](auto& data) { return viewing(data).iIlluminant == Illuminant::A; }},
         {"observer", [&] { vInPane(Fill("C.M. Function", "10 deg.")); },
          [&](auto& data) { return viewing(data).iObserver == Observer::TenDegrees; }},
         {"colour difference", [&] { vInPane(Tick("Color Difference Calculation")); },
          [this](auto&) { return Param().m_bColorDifference; }},
         {"thickness correction", [&] { vCorrect("2", "0"); }, [this](auto&) { return Param().m_correction.m_bOn; }}});

    // Looking at the results and closing asks nothing.
    vOpen({pRamp().get()});
    analyst.Run(Command::Close);
}

TEST_F(ColorWindow, MunsellAndWhitenessEachNeedTheirIlluminant)
{
    vOpenFlat(19.27);
    analyst.Run(Command::ColorParameters, Tick("Whiteness (illuminant D65)"), Tick("Yellow index"), Photo("color-page"),
                Tab("Thickness"), Photo("color-thickness"), Tab("White Plate"), Photo("color-plate"), Tab("Report"),
                Photo("color-report-page"), Press("OK"));
    EXPECT_EQ(sCell("W ="), "19");
    EXPECT_EQ(sCell("Yellow Index ="), "0.0");
    EXPECT_EQ(sCell("HV/C ="), "");

    vInPane(Fill("Illuminant", "C"));
    EXPECT_EQ(sCell("W ="), "");
    EXPECT_EQ(sCell("HV/C ="), "N 5.0");
    vInPane(Fill("C.M. Function", "10 deg."));
    EXPECT_EQ(sCell("HV/C ="), "");
    vInPane(Fill("Illuminant", "U1"));
    EXPECT_EQ(sCell("Yellow Index ="), "*****");

    EXPECT_TRUE(analyst.Enabled(Command::ThicknessCorrection));
    analyst.Run(Command::ColorResult);
    EXPECT_FALSE(analyst.Enabled(Command::ColorParameters));
    EXPECT_FALSE(analyst.Enabled(Command::ThicknessCorrection));
}

TEST_F(ColorWindow, UnsuitableDataAreMarkedAndWarnedOfOnlyWhenAskedFor)
{
    vOpen({pFlat("short", 50, YMode::Transmittance, 700).get()});
    EXPECT_EQ(sCell("X  ="), "*****");
    vInPane(Fill("Illuminant", "C"), ExpectMessage("WL range is between 780nm and 380nm."));
    EXPECT_EQ(sCell("HV/C ="), "*****");

    Open(Write("abs.UDC", *pFlat("abs", 0.3, YMode::Absorbance)));
    EXPECT_FALSE(analyst.Enabled(Command::ThicknessCorrection));
    vInPane(Tick("Color Difference Calculation"), ExpectMessage("should be %T or %R."));
    EXPECT_THAT(Shown().at(6), ElementsAre("Standard", "X  =100.0000", "Y  =100.0000", "Z  =100.0000"));
    EXPECT_EQ(sCell("d(E*ab) ="), "*****");

    theApp().m_bColorCalcWarning = false;
    vInPane(Fill("Illuminant", "A"));
}

TEST_F(ColorWindow, TheDifferenceFromAStandardFileOutlivesThatFile)
{
    const QString sStandard = SavedStandard(*pFlat("dark", 25));
    vOpenFlat(50);
    analyst.Run(Command::ColorParameters, Tick("Calculate the color difference"), Press("Data file"), Press("OK"),
                ExpectMessage("Choose the data file"), Press("Browse"), ChooseFile(sStandard), Press("OK"));
    EXPECT_NEAR(dCell("L* ="), 76.07, 0.005);
    EXPECT_NEAR(dCell("d(E*ab) ="), 18.99, 0.005);
    EXPECT_NEAR(dCell("d(L*) ="), 18.99, 0.005);
    EXPECT_NEAR(dCell("d(L)  ="), 70.7107 - 50, 0.0001);
    Picture(MainFrame(), "color-difference");

    analyst.Run(Command::Save);
    Doc().OnCloseDocument();
    QFile::remove(sStandard);
    Open(TempPath("sample.UDC"));
    EXPECT_NEAR(dCell("d(E*ab) ="), 18.99, 0.005);
    EXPECT_EQ(Param().m_standard.m_values[{Illuminant::U1}], SColorStandard::kUnknown);
}

TEST_F(ColorWindow, EachViewingHasItsOwnEnteredStandard)
{
    vOpenFlat(50);
    analyst.Run(Command::ColorParameters, Tick("Calculate the color difference"), Fill("Y", "25"),
                Fill("Illuminant", "A"), Fill("Y", "50"), Press("OK"));
    EXPECT_EQ(sCell("d(L*) ="), "0.0000");
    vInPane(Fill("Illuminant", "D65"));
    EXPECT_NEAR(dCell("d(L*) ="), 18.99, 0.005);
}

TEST_F(ColorWindow, AnUnreadableStandardBecomesOneHundredAndIsNotTriedAgain)
{
    const QString sDamaged = Write("damaged.UDC", Bytes(SavedStandard(*pFlat("dark", 25))).chopped(20));
    const QString sRaw = Write("raw.UDS", *pFlat("raw", 25));
    const QString sAbsorbance = SavedStandard(*pFlat("abs", 0.3, YMode::Absorbance));
    vOpenFlat(50);
    for (const QString& sPath : {TempPath("missing.UDC"), sDamaged, sRaw, sAbsorbance})
    {
        vInPane(Tick("Color Difference Calculation", false));
        vNameStandard(sPath);
        Param().m_standard.m_values[{}].Y = 7;
        vInPane(Tick("Color Difference Calculation"), ExpectPlainMessage("Error (Standard Sample Calculation)"));
        EXPECT_TRUE(Param().m_standard == SColorStandard());
        EXPECT_NEAR(dCell("d(L*) ="), 76.07 - 100, 0.005);
    }

    vNameStandard(sDamaged);
    EXPECT_THAT(Pane().sGetResultText(), Says("Y  =100.0000"));
    EXPECT_FALSE(Param().m_standard.m_bFromFile);
    EXPECT_TRUE(Doc().bFileSave(TempPath("sample.UDC")));
}

TEST_F(ColorWindow, TheWhitePlateCorrectsReflectancesAndAStandardGoesByItsOwn)
{
    CUVColorCalcParam plate;
    plate.m_bWhitePlate = true;
    plate.m_whitePlate.m_rows = {{380, 50}, {780, 50}};
    const QString sStandard = SavedStandard(*pFlat("tile", 50, YMode::Reflectance), plate);

    vOpenFlat(50, YMode::Reflectance);
    vNameStandard(sStandard);
    analyst.Run(Command::ColorParameters, Tick("Calculate the color difference"), Tab("White Plate"),
                Tick("Correct %R for the reflectance of the white plate"), Fill("Value", "90"), Press("Fill"),
                Press("OK"));
    EXPECT_EQ(sCell("Y  ="), "45.0000");
    EXPECT_EQ(Shown().at(6).at(2), "Y  =25.0000");

    Doc().vSetModes(XMode::Wavelength, YMode::Transmittance);
    Pane().vRefill();
    EXPECT_EQ(sCell("Y  ="), "50.0000");
}

TEST_F(ColorWindow, TheThicknessIsCorrectedUndoneAndKeptInTheFile)
{
    vOpenFlat(50);
    EXPECT_FALSE(analyst.Enabled(Command::ResetData));
    vCorrect("2", "0");
    EXPECT_NEAR(dFirstValue(), 25, 1e-9);
    EXPECT_EQ(sCell("Y  ="), "25.0000");
    EXPECT_TRUE(analyst.Enabled(Command::ResetData));
    vCorrect("3", "20");
    EXPECT_NEAR(dFirstValue(), 80 * std::pow(50 / 80.0, 3), 1e-9);
    analyst.Run(Command::ResetData);
    EXPECT_EQ(dFirstValue(), 50);
    EXPECT_FALSE(Param().m_correction.m_bOn);

    vCorrect("2", "0");
    analyst.Run(Command::Save);
    Doc().OnCloseDocument();
    Open(TempPath("sample.UDC"));
    EXPECT_NEAR(dFirstValue(), 25, 1e-9);
    EXPECT_FALSE(analyst.Enabled(Command::ResetData));
    vUncorrect();
    EXPECT_NEAR(dFirstValue(), 50, 1e-9);
    EXPECT_TRUE(analyst.Enabled(Command::ResetData));
}

TEST_F(ColorWindow, AnAppliedCorrectionStaysAfterCancel)
{
    vOpenFlat(50);
    analyst.Run(Command::ThicknessCorrection, Tick("Convert to another thickness"), Fill("Wanted thickness", "2"),
                Fill("Surface loss", "0"), Press("Apply"),
                Inspect([this](QWidget&) { EXPECT_NEAR(dFirstValue(), 25, 1e-9); }), Fill("Wanted thickness", "3"),
                Escape());
    EXPECT_NEAR(dFirstValue(), 25, 1e-9);
    EXPECT_TRUE(Param().m_correction.m_bOn);
}

TEST_F(ColorWindow, ACorrectionThatFailsForOneSpectrumChangesNone)
{
    vOpen({pFlat("clear", 99).get(), pFlat("opaque", 0.001).get()});
    vCorrect("100", "0", ExpectMessage("could not be corrected"));
    EXPECT_EQ(dFirstValue(0), 99);
    EXPECT_EQ(dFirstValue(1), 0.001);
    EXPECT_FALSE(Param().m_correction.m_bOn);
}

TEST_F(ColorWindow, CopyAndPrintIncludeHiddenSpectra)
{
    vOpen({pFlat("clear", 100).get(), pFlat("hidden", 25).get()});
    Doc().GetAt(1).vSetVisible(false);
    Param().m_bColorValues = false;
    Param().m_bWhiteness = true;
    Doc().UpdateAllViews();
    const QString sHead = "\n2  deg.\tC.M. Function\tD65\tIlluminant\n \t \t \t \t\n"
                          "Dominant Wavelength = *****\tnm\tExcitation purity = 0.00\t%\n";
    EXPECT_EQ(Pane().sGetResultText(), "clear" + sHead + "W = 100\tTW = 0.0\n\nhidden" + sHead + "W = 25\tTW = 0.0\n");

    Param().m_bColorValues = true;
    vInPane(Tick("Color Difference Calculation"));
    EXPECT_THAT(Pane().sGetResultText(), AllOf(Says("\nu* =0.0000\tv* =0.0000\t\n( x , y ) = \t(0.3127, 0.3290) \t\n"),
                                               Says("\nX  =100.0000\tY  =100.0000\tZ  =100.0000\t\nd(E*ab) =")));
    EXPECT_THAT(PrintedPane("color-pane"), AllOf(Says("hidden Illuminant:D65 C.M. Function:2 deg."),
                                                 Says("(0.3127,0.3290)"), Says("W =25"), Says("Standard X =100.0000")));
    EXPECT_THAT(Doc().sGetReportText(Doc().AllData()), Says("Measurement Type:\tColor Calculation\n"));
}

TEST_F(ColorWindow, WithEverySpectrumHiddenTheTableStillFollowsTheViewing)
{
    vOpenFlat(100);
    Doc().GetAt(0).vSetVisible(false);
    Doc().UpdateAllViews();
    vInPane(Fill("Illuminant", "A"));
    EXPECT_NEAR(dCell("X  ="), 109.85, 0.006);
}

TEST_F(ColorWindow, APaintScanMayJoinOtherSpectra)
{
    const auto pPaint = pFlat("paint", 25);
    pPaint->m_run.m_bSolarPaintScan = true;
    const QString sPaint = Write("paint.UDS", *pPaint);
    vOpenFlat(50);
    EXPECT_TRUE(Doc().bAppendFile(sPaint));
}

TEST_F(ColorWindow, EverySpectrumKeepsItsConcentrationThroughSaveAndOpen)
{
    const auto pA = pFlat("a", 20), pB = pFlat("b", 40), pC = pFlat("c", 60);
    vOpen({pA.get(), pB.get(), pC.get()});
    for (int i = 0; i < 3; ++i)
        Doc().DataAt(i).vSetConc(i + 1);
    ASSERT_TRUE(Doc().bFileSaveAs(TempPath("three.UDC")));
    analyst.Run(Command::Close);

    const CScanDoc& doc = Open(TempPath("three.UDC"));
    EXPECT_THAT((std::vector{doc.DataAt(0).dGetConc(), doc.DataAt(1).dGetConc(), doc.DataAt(2).dGetConc()}),
                ElementsAre(1, 2, 3));
}

TEST_F(ColorWindow, SaveAsWarnsOfANameOfNoKnownKind)
{
    vOpenFlat(50);
    analyst.Run(Command::SaveAs, ChooseFile(TempPath("grey.doc")), ExpectWarning("File name:grey.doc is not correct."));
    EXPECT_FALSE(QFile::exists(TempPath("grey.doc")));
}

TEST_F(ColorWindow, AReportReadsTheStandardOnlyIfItShowsTheDifference)
{
    const QString sStandard = SavedStandard(*pFlat("dark", 25));
    vOpenFlat(50);
    Param().m_bColorDifference = true;
    vNameStandard(sStandard);

    const auto Exported = [&](bool bDifference) {
        Doc().DataAt(0).ReportParam().m_bColorDifference = bDifference;
        EXPECT_TRUE(Doc().bFileSaveAs(TempPath("sample(UDC).TXT")));
        return Bytes(TempPath("sample(UDC).TXT"));
    };
    EXPECT_THAT(Exported(false),
                AllOf(Says("Color Calculation (D65, 2 deg.)"), Says("L*\t76.0693"), Not(Says("d(E*ab)"))));
    EXPECT_TRUE(Param().m_standard.bIsDue());
    EXPECT_THAT(Exported(true), AllOf(Says("d(E*ab)\t18.99"), Says(sStandard)));
    EXPECT_THAT(ReportPages("color-report").join(' ').simplified(), Says("Standard Y 25.0000"));
}

TEST_F(ColorWindow, TheRecordHasEveryDefinedIlluminant)
{
    const QString sStandard = SavedStandard(*pFlat("dark", 9));
    vOpenFlat(50);
    vCorrect("2", "0");
    vNameStandard(sStandard);

    // L* is 57.0754 at 25 %, and 35.9843 at 9 %.
    const CServedItems record = FetchRecord();
    vExpectItems(record, {{"MeasurementMode", "Color Calculation"},
                          {"ColorA2Y", "25.0000"},
                          {"ColorB10Ls", "57.0754"},
                          {"ColorC2L", "50.0000"},
                          {"ColorD2sx", "0.3127"},
                          {"ColorD2sy", "0.3290"},
                          {"ColorD10stdY", "9.0000"},
                          {"ColorA10dEsab", "21.0911"},
                          {"ColorA10dEab", "20.0000"},
                          {"ColorA10dLs", "21.0911"},
                          {"ColorC10dL", "20.0000"},
                          {"ColorD2DomiWave", "*****"},
                          {"ColorD2StmFn", "0.00"},
                          {"ColorD10WindexW", "25"},
                          {"ColorHVCColor", "N 5.6"},
                          {"ColorYindex", "0.0"},
                          {"ColorNameD", "D65"},
                          {"ColorNameU1", ""},
                          {"ColorU1_2X", ""},
                          {"ThickMes", "1.000"},
                          {"ThickCalc", "2.000"},
                          {"ThickFact", "0.00"},
                          {"AppliDaylight", ""}});
    EXPECT_THAT(Bytes(record["ColorDataList"]), Says("\n780\t25.0000"));
    EXPECT_THAT(Bytes(record["ColorWPLTFact"]), Says("\n385\t100.0000"));
}

TEST_F(ColorWindow, OlderFilesOpenWithTheModesThatTheirLineFixes)
{
    using enum LegacyLine;
    const std::tuple<const char*, LegacyLine, LegacyKind, bool, bool> files[] = {
        {"a.UV4", Q6900, LegacyKind::ColorProcessed, true, false},
        {"b.UDC", Q4700, LegacyKind::ColorProcessed, false, false},
        {"c.UTS", Q86X, LegacyKind::Wavelength, true, true}};
    for (const auto& [pName, line, kind, bXFixed, bYFixed] : files)
    {
        CUVColorDoc document;
        document.vLoadFile(Write(pName, Older(line, kind)));
        EXPECT_EQ(document.DataAt(0).OfferedXModes().size() == 1, bXFixed) << pName;
        EXPECT_EQ(document.DataAt(0).bIsYModeFixed(), bYFixed) << pName;
    }
    EXPECT_THROW(CUVColorDoc().vLoadFile(Write("d.UV5", Older(Q6900, LegacyKind::AppliProcessed))), CArchiveException);
}

namespace
{
class ColorConstants : public ColorWindow
{
    void SetUp() override {}
};
} // namespace

TEST_F(ColorConstants, AUserIlluminantOfTheFileIsOfferedAndComputed)
{
    vWriteFile(CCalcDataLoader::sColorConstantsPath(),
               CColorCalcProc::ShippedConstants().replace("\tU4\n", "\tEven\n").replace("\t-\n", "\t1\n"));
    vStart();
    vOpenFlat(50);
    vInPane(Fill("Illuminant", "Even"));
    EXPECT_NEAR(dCell("X  ="), 50, 0.01);
    vExpectItems(FirstRecordOf(dynamic_cast<CUVColorView&>(Pane())),
                 {{"ColorNameU4", "Even"}, {"ColorU4_10Y", "50.0000"}});
}

TEST_F(ColorConstants, ADamagedFileIsReportedAndTheShippedTablesServe)
{
    vWriteFile(CCalcDataLoader::sColorConstantsPath(), CColorCalcProc::ShippedConstants().left(3000));
    analyst.Do([this] { vStart(); }, ExpectMessage("Invalid ASCII CIE File.( Color or Applied )"));
    vOpenFlat(100);
    EXPECT_NEAR(dCell("X  ="), 95.04, 0.006);
}

TEST_F(ColorWindow, ThePrintedPaneBeginsEachSpectrumOnThePageOfItsValues)
{
    // Spectra enough for their names to fall at every line near the end of a page.
    std::vector<std::unique_ptr<CUVWaveData>> spectra;
    CScanDataList run;
    for (int i = 1; i <= 60; ++i)
        run.push_back(spectra.emplace_back(pFlat(QString("grey-%1").arg(i), 20 + i)).get());
    vOpen(run);
    Param().m_bWhiteness = true;
    Doc().UpdateAllViews();

    Frame().SetActiveView(&Pane());
    analyst.Run(Command::Print, PrintInto(TempPath("many.pdf")));
    int iNames = 0;
    for (const QString& sPage : PdfPages(TempPath("many.pdf")))
    {
        QStringList lines = sPage.split('\n');
        lines.removeIf([](const QString& sLine) { return sLine.simplified().isEmpty(); });
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (lines[i].simplified().startsWith("grey-"))
            {
                ++iNames;
                EXPECT_TRUE(i + 2 < lines.size() && lines[i + 1].contains("Illuminant:") &&
                            !lines[i + 2].simplified().startsWith("grey-"))
                    << lines[i].toStdString() << " is not followed by its values on its page";
            }
    }
    EXPECT_EQ(iNames, 60);
}

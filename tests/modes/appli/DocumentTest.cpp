// The parameters and the correction of an applied document, in its window and in its files.

#include "AppliWindow.h"
#include "app/Vantrel.h"
#include "libs/method/CalcDataLoader.h"
#include "libs/method/UVMethodPropSheet.h"
#include "libs/method/editor/AppliPages.h"
#include "libs/processing/FilterSteps.h"

#include <QSplitter>

using testing::ElementsAre;

namespace
{
const QString kCorrect = "Multiply the spectrum by these factors";
}

// Which results the pane's boxes ask for is kept in the file with the correction: changing either is a change of the
// window, which every way of closing asks about.
TEST_F(AppliWindow, EveryChangeOfTheResultsIsAskedAboutAndKept)
{
    vExpectEveryChangeKept(
        "glass.UDA", *pScan("glass", Flat(50)),
        {{"daylight", [&] { vSwitch("Daylight"); }, [this](auto&) { return Param().m_bDaylight; }},
         {"summation", [&] { vSwitch("Summation"); }, [this](auto&) { return Param().m_bSummation; }},
         {"correction",
          [&] {
              analyst.Run(Command::SpectrumCorrect, Tick(kCorrect), Press("Delete All"), Fill("Value", "0.5"),
                          Press("Fill"), Press("OK"));
          },
          [this](auto&) { return Param().m_correction.m_bOn; }}});

    // Looking at the results and closing asks nothing.
    Show(*pScan("glass", Flat(50)));
    analyst.Run(Command::Close);
}

TEST_F(AppliWindow, ACorrectionSurvivesSavingAndCanStillBeSwitchedOff)
{
    Show(*pScan("glass", Flat(50)));
    vSwitch("Daylight");
    analyst.Run(Command::SpectrumCorrect, Tick(kCorrect), Press("Delete All"), Press("OK"),
                ExpectMessage("at least one row"), Fill("Value", "0.5"), Press("Fill"), Photo("appli-correct"),
                Press("OK"));
    EXPECT_THAT(Rows(), ElementsAre("Daylight Calculation(%T)|25.00 %"));

    analyst.Run(Command::Save);
    EXPECT_THAT(Rows(), ElementsAre("Daylight Calculation(%T)|25.00 %"));
    analyst.Run(Command::Close);
    Open(TempPath("glass.UDA"));
    EXPECT_THAT(Rows(), ElementsAre("Daylight Calculation(%T)|25.00 %"));
    EXPECT_FALSE(CAnalyst::Enabled(Command::ResetData));

    analyst.Run(Command::SpectrumCorrect, Tick(kCorrect, false), Press("Cancel"));
    EXPECT_EQ(dFirstValue(), 25);
    analyst.Run(Command::SpectrumCorrect, Tick(kCorrect, false), Press("OK"));
    EXPECT_THAT(Rows(), ElementsAre("Daylight Calculation(%T)|50.00 %"));

    analyst.Run(Command::ResetData);
    EXPECT_EQ(dFirstValue(), 25);
    EXPECT_TRUE(Param().m_correction.m_bOn);
    ASSERT_TRUE(Doc().bSetCorrection(Times(2)));
    EXPECT_EQ(dFirstValue(), 100);
}

TEST_F(AppliWindow, EachSpectrumLosesTheCorrectionThatItHoldsInTheModeItWasMadeIn)
{
    Show(*pScan("other", Flat(40)));
    ASSERT_TRUE(Doc().bSetCorrection(Times(2)) && Doc().bFileSaveAs(TempPath("doubled.UDA")));

    Show(*pScan("glass", Flat(50)));
    ASSERT_TRUE(Doc().bSetCorrection(Times(0.5)));
    Doc().vSetModes(XMode::Wavelength, YMode::Absorbance);
    ASSERT_TRUE(Doc().bSetCorrection({}));
    EXPECT_NEAR(dFirstValue(), std::log10(2), 1e-12);

    Doc().vSetModes(XMode::Wavelength, YMode::Transmittance);
    ASSERT_TRUE(Doc().bAppendFile(TempPath("doubled.UDA")));
    EXPECT_TRUE(Param().m_correction.m_bOn);
    ASSERT_TRUE(Doc().bSetCorrection({}));
    EXPECT_NEAR(dFirstValue(0), 50, 1e-9);
    EXPECT_NEAR(dFirstValue(1), 40, 1e-9);

    // The appended spectrum was read with its correction, which can therefore be switched off again.
    Doc().vResetAllSpectra();
    EXPECT_NEAR(dFirstValue(1), 80, 1e-9);
    EXPECT_TRUE(Param().m_correction == Times(2));
}

TEST_F(AppliWindow, CorrectedRunsAccumulateAndAreExportedAsTheyAreShown)
{
    CUVAppliDoc& run = Show(*pScan("second", Flat(60)));
    Param().m_bDaylight = true;
    ASSERT_TRUE(run.bSetCorrection(Times(0.5)));
    CUVAppliDoc& all = Show(*pScan("first", Flat(50)));
    ASSERT_TRUE(all.bSetCorrection(Times(0.5)));
    all.vAccumulate(run);
    EXPECT_EQ(dFirstValue(1), 30) << "corrected once only";

    for (const AsciiLayout eLayout : {AsciiLayout::Type1, AsciiLayout::Type2})
    {
        all.vSaveASCII(TempPath("all.TXT"), eLayout);
        const QByteArray text = ReadFile(TempPath("all.TXT"));
        EXPECT_EQ(text.count("Daylight Calculation(%T)"), 2);
        EXPECT_TRUE(text.contains("25.00") && text.contains("30.00"));
    }

    ASSERT_TRUE(all.bSetCorrection({}));
    EXPECT_EQ(dFirstValue(0), 50);
    EXPECT_EQ(dFirstValue(1), 60);
}

TEST_F(AppliWindow, SaveAsWritesTheResultsIntoTheTextAndWarnsOfANameOfNoKnownKind)
{
    Show(*pScan("glass", Flat(50)));
    Param().m_bDaylight = true;
    analyst.Run(Command::SaveAs, ChooseFile(TempPath("glass.txt"), "ASCII Text"));
    EXPECT_TRUE(ReadFile(TempPath("glass.txt")).contains("Daylight Calculation(%T)\t50.00"));

    analyst.Run(Command::SaveAs, ChooseFile(TempPath("glass.doc")),
                ExpectWarning("File name:glass.doc is not correct."));
    EXPECT_FALSE(QFile::exists(TempPath("glass.doc")));
}

TEST_F(AppliWindow, ACorrectionThatFailsChangesNothingAndIsNotRecorded)
{
    Show(*pScan("glass", Flat(50)));
    CUVMethod method;
    method.m_appli.m_bSummation = true;
    method.m_appli.m_correction = Times(0);
    analyst.Do([&] { Doc().vTakeCalcParam(method); }, ExpectPlainMessage("debug:"));
    EXPECT_TRUE(Param().m_bSummation);
    EXPECT_FALSE(Param().m_correction.m_bOn);

    Param() = {};
    auto pDerivative = pFilm();
    ASSERT_TRUE(pDerivative->bApplyStep(std::make_shared<CDerivativeStep>(5, 1, 2)));
    Doc().AddSpectrum(std::move(pDerivative));
    analyst.Run(Command::SpectrumCorrect, Tick(kCorrect), Fill("Value", "0.5"), Press("Fill"), Press("OK"),
                ExpectMessage("cannot be changed"));
    EXPECT_EQ(dFirstValue(), 50);
    EXPECT_FALSE(Param().m_correction.m_bOn);
}

TEST_F(AppliWindow, ParametersAreTakenOnlyFromASoundRecordOfThisMode)
{
    CUVAppliDoc doc;
    doc.pGetCalcParam()->m_thickness.m_iAngle = 30;
    const auto Read = [&](const QString& sKey, const QCborValue& record) {
        CUVProcScanFile file = ToProcess({pScan("glass", Flat(50)).get()}, {});
        file.m_scans[0].m_modeRecords = {{sKey, record}};
        file.m_scans[0].m_display->m_iXMode = int(XMode::Wavenumber);
        doc.vLoadFile(Write("read.UDA", file));
        EXPECT_EQ(doc.DataAt(0).OfferedXModes(), std::vector{XMode::Wavelength});
        QFile::remove(TempPath("read.UDA"));
        return doc.pGetCalcParam()->m_thickness.m_iAngle;
    };
    const auto Film = [](int iAngle, int iIlluminant) {
        return QCborMap{{"Film", QCborMap{{"Angle", iAngle}}}, {"Illuminant", iIlluminant}};
    };
    EXPECT_EQ(Read("Color", Film(10, 0)), 30);
    EXPECT_EQ(Read("Applied", Film(10, 8)), 30);
    EXPECT_EQ(Read("Applied", Film(90, 0)), 30);
    EXPECT_EQ(Read("Applied", "text"), 30);
    EXPECT_EQ(Read("Applied", Film(10, 0)), 10);

    // A file of unprocessed values is corrected as it is read.
    Read("Applied", QCborMap{{"Correction", ToCbor(Times(0.5))}});
    EXPECT_EQ(doc.DataAt(0).GetValue(0).y, 25);
}

TEST_F(AppliWindow, EveryParameterSurvivesTheDataFileAndTheMethodFile)
{
    const CUVAppliCalcParam changed{true,
                                    true,
                                    true,
                                    true,
                                    true,
                                    false,
                                    {false, true, false},
                                    false,
                                    {Illuminant::U4, Observer::TwoDegrees},
                                    {45, 2.25, 0.2, true, {500, 600}, 1, true, 7.5},
                                    {{{410, 2}}},
                                    true,
                                    {{{420, 3}}},
                                    Times(4),
                                    {{10, 20, std::nullopt}, true, true, {{{430, 98}}}}};
    ASSERT_TRUE(Show(*pScan("glass", Flat(10))).bSetCalcParam(changed));
    ASSERT_TRUE(Doc().bFileSaveAs(TempPath("all.UDA")));
    CUVAppliDoc reopened;
    reopened.vLoadFile(TempPath("all.UDA"));

    CUVMethod method, loaded;
    reopened.vGiveCalcParam(method);
    vWriteFile(TempPath("all.UVM"), [&](QIODevice& file) { ASSERT_TRUE(method.bSaveMethodFile(file)); });
    ASSERT_TRUE(loaded.bLoadMethodFile(TempPath("all.UVM")));
    EXPECT_TRUE(loaded.m_appli == changed);
}

TEST_F(AppliWindow, OlderSpectraAndOlderAppliedFilesAreRead)
{
    using enum LegacyLine;
    using enum LegacyKind;
    const std::tuple<const char*, LegacyLine, LegacyKind, bool> files[] = {
        {"a.UV5", Q6900, AppliProcessed, true},  {"b.uv1", Q6900, Wavelength, true},
        {"c.UDA", Q4700, AppliProcessed, true},  {"d.UTS", Q86X, Wavelength, true},
        {"e.UDA", Q4700, ColorProcessed, false}, {"f.UV5", Q4700, Wavelength, false}};
    for (const auto& [pName, line, kind, bRead] : files)
    {
        CUVAppliDoc doc;
        const QString sPath = Write(pName, Older(line, kind));
        if (bRead)
            EXPECT_TRUE(doc.bAppendFile(sPath)) << pName;
        else
            EXPECT_THROW(doc.bAppendFile(sPath), CArchiveException) << pName;
    }
}

TEST_F(AppliWindow, TheMethodEditorOffersThePagesOfTheScanAndTheBuiltInPaintMethods)
{
    const auto Offers = [](const QStringList& titles) {
        return Inspect([titles](QWidget& dialog) {
            const auto& sheet = *dialog.findChild<CPropertySheet*>();
            QStringList shown;
            for (int i = 0; i < sheet.count(); ++i)
                if (sheet.isTabVisible(i) && dynamic_cast<CAppliPage*>(sheet.Pages().at(i)))
                    shown << sheet.tabText(i);
            EXPECT_EQ(shown, titles);
        });
    };
    CUVMethod method(Model::Q3500);
    method.m_sOperator = "Ada";
    analyst.Do([&] { CUVMethodPropSheet(method).DoModal(); }, Offers({}),
               Fill("Measurement type", "Applied Measurement"),
               Offers({"Calculation", "Thickness", "Summation", "Solar", "Correction"}), Tab("Solar"),
               Photo("appli-editor-factors"), Tab("Calculation"), Tick("Paint scan"), Press("OK"), ExpectMessage("%R"),
               Tab("Calculation"), Press("Paint Method 2"), Offers({"Calculation", "Judgement", "White Plate"}),
               Photo("appli-editor"), Press("OK"));
    EXPECT_TRUE(method.m_bSolarPaintScan && method.m_appli.m_paint.m_bNirByLightness);
    EXPECT_EQ(method.m_instr.m_dStartWL, 2500);
    EXPECT_EQ(method.m_sOperator, "Ada");
    EXPECT_FALSE(method.Check());
    method.m_process.m_steps = {{SMethodStep::Kind::Gaussian}};
    EXPECT_TRUE(method.Check());

    analyst.Do([&] { CUVMethodPropSheet(method).DoModal(); }, Fill("Measurement type", "Wavelength Scan"), Offers({}),
               Press("OK"));
    EXPECT_FALSE(method.m_bSolarPaintScan);
}

TEST_F(AppliWindow, TheLoaderHandsTheUsersConstantsToTheEngine)
{
    CAppliCalcProc engine;
    CCalcDataLoader loader;
    vWriteFile(CCalcDataLoader::sAppliConstantsPath(), QByteArray("[Daylight]\n555 1\n[Solar]\n900 1\n"));
    loader.vLoadConstants(engine);
    EXPECT_FALSE(loader.bIsConstFileError());
    EXPECT_THAT(engine.SolarWeights().m_rows, ElementsAre(SFactor{900, 1}));

    vWriteFile(CCalcDataLoader::sAppliConstantsPath(), QByteArray("[Daylight]\n"));
    loader.vLoadConstants(engine);
    loader.vLoadConstants(theApp().m_ColorCalcProc);
    EXPECT_TRUE(loader.bIsConstFileError());
}

TEST_F(AppliWindow, TheDataTableOpensAtAThirdAndTakesHalfOnceTheWindowIsResized)
{
    Show(*pFilm());
    const auto dGraphPerPane = [this] {
        const QList<int> sizes = qobject_cast<QSplitter*>(Frame().pGetLowerPane()->parentWidget())->sizes();
        return double(sizes[0]) / sizes[1];
    };
    QWidget& window = Frame();
    struct SCase
    {
        Command pane;
        double dOpening;
        double dResized;
    };
    for (const auto& [pane, dOpening, dResized] : {SCase{Command::DataTable, 2, 1}, SCase{Command::PeakTable, 2, 2},
                                                   SCase{Command::AppliResult, 1, 1}, SCase{Command::DataTable, 2, 1}})
    {
        analyst.Run(pane);
        EXPECT_NEAR(dGraphPerPane(), dOpening, 0.05) << int(pane);
        window.resize(window.width(), window.height() + 30);
        analyst.WaitUntil([&] { return std::abs(dGraphPerPane() - dResized) < 0.05; });
    }
}

#include "app/Shell.h"

#include "app/OptionPages.h"
#include "app/StartupOptionsProp.h"
#include "libs/method/ProtectedMethods.h"

#include <QComboBox>
#include <QTreeWidget>

namespace
{
struct Options : Shell
{
    /// Takes the steps on the Startup tab of an instrument of this model.
    void OnStartupTab(Model iModel, auto... steps)
    {
        CPropertySheet sheet;
        sheet.AddPage<CStartupOptionsProp>(iModel, 0);
        analyst.Do([&] { sheet.DoModal(); }, steps...);
    }
};

SStep ExpectField(const QString& sLabel, const QString& sText)
{
    return Inspect([=](QWidget& dialog) { EXPECT_EQ(sFieldText(dialog, sLabel), sText); });
}

SStep ExpectEnabled(const QString& sLabel, bool bEnabled)
{
    return Inspect([=](QWidget& dialog) { EXPECT_EQ(pFindControl(dialog, sLabel)->isEnabled(), bEnabled); });
}
} // namespace

TEST_F(Options, TheTabsStandInOrderAndStartupNeedsAnInstrument)
{
    theApp().vRegisterOptionPage(OptionPage::Wavelength, [] { return std::make_unique<CPropertyPage>("Wavelength"); });
    analyst.Run(Command::Options, Inspect([this](QWidget& dialog) {
                    auto& sheet = *dialog.findChild<CPropertySheet*>();
                    QStringList tabs;
                    for (CPropertyPage* pPage : sheet.Pages())
                    {
                        tabs << pPage->windowTitle();
                        sheet.SetActivePage(*pPage);
                        Picture(dialog, "options-" + tabs.last());
                    }
                    EXPECT_THAT(tabs, ElementsAre("Display", "Fonts", "Processing", "Wavelength", "Colors",
                                                  "Select Data File Type", "Integration Time", "Report"));
                    EXPECT_EQ(settings.iGet("Help Mode"), 8);
                }),
                Escape());
    EXPECT_EQ(settings.iGet("Help Mode"), 7);
}

TEST_F(Options, OnlyOpenedTabsAreWrittenAndOnlyOnOk)
{
    const auto saveMeanwhile = Inspect([](QWidget&) {
        CMethodOption option;
        option.m_dIntegrationTime = 4;
        option.vSave();
    });
    analyst.Run(Command::Options, saveMeanwhile, Fill("Abs/O.D.", "5"), Press("OK"));
    EXPECT_EQ(CDataDisplayOptions().m_iAbsDigits, 5);
    EXPECT_EQ(CMethodOption().m_dIntegrationTime, 4);
    EXPECT_FALSE(settings.bContains("WaveFileOpenType"));

    analyst.Run(Command::Options, Fill("Abs/O.D.", "7"), Tab("Report"), Press("Cancel"));
    EXPECT_EQ(CDataDisplayOptions().m_iAbsDigits, 5);
}

TEST_F(Options, EachTabSavesWhatItShows)
{
    OpenTestMonitor();
    analyst.Run(Command::Options, Tick("Show gridlines with increment", false), Fill("Abs Unit", "O.D."),
                Fill("Maximum abs", "11"), Press("OK"), ExpectMessage("between 3 and 10"), Fill("Maximum abs", "4"),
                Tab("Processing"), Fill("Area integration method", "Romberg"), Press("Conc = f(Abs)"),
                Fill("Correction mode 1", "30"), Tick("Calculate peak area", false), Tab("Integration Time"),
                Fill("Integration time for current data", "1.26"), Tab("Report"),
                Fill("Printing direction of Data list", "Horizontal"), Press("OK"),
                ExpectMessage("take effect on a new monitor view only"));

    EXPECT_FALSE(CGraphVectorOptions().m_bShowGrid);
    EXPECT_EQ(CDataDisplayOptions().m_iMaxAbs, 4);
    EXPECT_EQ(CAreaOptions().m_eMethod, IntegMethod::Romberg);
    EXPECT_EQ(CCalibOptions().m_iDirection, CalibDirection::ConcOfValue);
    EXPECT_EQ(CHighAbsorbanceOptions().m_iPercent, 30);
    EXPECT_FALSE(CPeakTableOptions().m_bPeakArea);
    EXPECT_EQ(CMethodOption().m_dIntegrationTime, 1.3);
    EXPECT_EQ(CReportOptions().m_iListDirection, CReportOptions::ListDirection::Horizontal);
    analyst.Run(Command::Options, Tab("Processing"), Press("O.D. = f(Conc)"), Escape());
}

TEST_F(Options, TheSmoothingFunctionDecidesWhichFieldsApply)
{
    analyst.Run(Command::Options, Tab("Processing"), Fill("Function type", "Mean"),
                ExpectEnabled("Smoothing order", false), Fill("Number of points", "21"),
                Fill("Function type", "Gaussian"), ExpectField("Number of points", "7"), Fill("Number of points", "13"),
                Press("OK"));
    EXPECT_EQ(CSmoothOptions().m_iPoints, 21);
    EXPECT_EQ(CSmoothOptions().m_iGaussianPoints, 13);

    // A refused text keeps the function whose field it is in, so that it can be mended there.
    analyst.Run(Command::Options, Tab("Processing"), Fill("Function type", "Mean"), Type("Number of points", "102"),
                Fill("Function type", "Gaussian"), ExpectMessage("between 5 and 101"),
                ExpectField("Function type", "Mean"), ExpectField("Number of points", "102"),
                Fill("Number of points", "31"), Fill("Function type", "Savitsky-Golay"),
                ExpectEnabled("Smoothing order", true), Press("OK"));
    EXPECT_EQ(CSmoothOptions().m_eFunction, SmoothFunction::SavitzkyGolay);
    EXPECT_EQ(CSmoothOptions().m_iPoints, 31);
}

TEST_F(Options, RangeTipsEndWithTheUnitOfTheField)
{
    analyst.Run(Command::Options, HasTip("Maximum abs", "Range: 3 - 10 Abs"), Fill("Abs Unit", "O.D."),
                HasTip("Maximum abs", "Range: 3 - 10 O.D."), Tab("Processing"),
                HasTip("Correction mode 1", "Range: 0 - 100 %"), HasTip("Number of points", "Range: 5 - 101"),
                Tab("Integration Time"), HasTip("Integration time for current data", "Range: 0.5 - 10.0 s"),
                Press("Cancel"));
}

TEST_F(Options, ColourStylesChangeByRowAndAResetCanBeCancelled)
{
    const int iDefault = CDefaultGraphColors().m_widths[2];
    const auto widenThird = Inspect([&](QWidget& dialog) {
        auto& list = *dialog.findChild<QTreeWidget*>();
        EXPECT_EQ(list.topLevelItem(0)->text(0), "1 (bottom)");
        list.setCurrentItem(list.topLevelItem(2));
        dynamic_cast<QComboBox&>(*pFindControl(dialog, "Style")).setCurrentIndex(iDefault + 2);
    });
    analyst.Run(Command::Options, Tab("Colors"), widenThird, Press("OK"));
    analyst.Run(Command::Options, Tab("Colors"), Press("Reset To Defaults"), Press("Cancel"));
    EXPECT_EQ(CDefaultGraphColors().m_widths[2], iDefault + 2);
    analyst.Run(Command::Options, Tab("Colors"), Press("Reset To Defaults"), Press("OK"));
    EXPECT_EQ(CDefaultGraphColors().m_widths[2], iDefault);
}

TEST_F(Options, TheFileTypeActsAtOnceAndAnUnknownOneBecomesTheFirst)
{
    settings.vSet("WaveFileOpenType", 7);
    vRestart();
    analyst.Run(Command::Options, Tab("Select Data File Type"), ExpectField("Data File Type", "Wavelength scan"),
                Tick("Continuous No. addition to the file name"), Press("OK"));
    EXPECT_EQ(settings.iGet("WaveFileOpenType", -1), 0);
    EXPECT_EQ(settings.iGet("FileNameSuffixSeqNum"), 1);
    EXPECT_TRUE(theApp().m_bFileNameSuffixSeqNum);
}

TEST_F(Options, TheStartupFileMustSuitTheInstrument)
{
    const QString sGood = MethodFile("good.uvm", CUVMethod(Model::Q4710));
    const QString sProtected = sJoinPath(sGLPMethodFolder(), "check.uvm");
    QDir().mkpath(sGLPMethodFolder());
    QFile::copy(sGood, sProtected);
    vWriteFile(TempPath("cut.uvm"), Bytes(sGood).chopped(3));
    settings.vSet("Startup Q88 File", "other.uvm");
    const auto choose = Press("Set Q-4710/7610 Method File");

    OnStartupTab(Model::Q4710, Press("Auto Parameter File"), Press("OK"),
                 ExpectMessage("Method file is not specified."), choose, ChooseFile(sGood),
                 Tick("Connect RT-900", false), Photo("options-Startup"), Press("OK"));
    const std::pair<QString, QString> refusals[] = {
        {Scan("scan.uvm"), "No pertinent files are found."},
        {TempPath("cut.uvm"), "Unexpected file format."},
        {MethodFile("model.uvm", CUVMethod(Model::Q8800, 1)), "for Q-8800H Spectrophotometer, it is not possible"},
        {MethodFile("type.uvm", CUVMethod(Model::Q4710, 3)), "correcting the photometer name"},
        {sProtected, "is for GLP/GMP measurement mode"},
    };
    for (const auto& [sPath, sMessage] : refusals)
        OnStartupTab(Model::Q4710, choose, ChooseFile(sPath), ExpectMessage(sMessage), Press("OK"));

    EXPECT_EQ(settings.iGet("StartMethod"), 2);
    EXPECT_EQ(settings.sGet("Startup Qc File"), sGood);
    EXPECT_EQ(settings.sGet("Startup Q88 File"), "other.uvm");
    EXPECT_EQ(settings.iGet("StartRT900", 1), 0);
    EXPECT_TRUE(CUVMethod(Model::Q5210).bReadFromRegistry("Settings/Q5200"));
}

TEST_F(Options, AFixedStartupMethodIsKeptThoughNotOffered)
{
    settings.vSet("StartMethod", 1);
    const QString sFixed = CStartupOptions::sFixedMethodSection(Model::Q5210);
    CUVMethod fixed(Model::Q5210);
    fixed.m_instr.m_iDelay = 7;
    fixed.vWriteToRegistry(sFixed);
    CXYStageParam{0, {{20, 30}}}.vSaveCoordfile();
    OnStartupTab(Model::Q8800, Inspect([](QWidget& dialog) {
                     EXPECT_FALSE(pFindControl(dialog, "Use fixed method"));
                     EXPECT_FALSE(pFindControl(dialog, "Connect RT-900"));
                 }),
                 Press("OK"));
    EXPECT_EQ(settings.iGet("StartMethod"), 1);

    // The points of the stage are kept apart from it, so a monitor starts with those that were edited last.
    const CXYStageParam later{1, {{60, 70}}};
    later.vSaveCoordfile();
    CUVMethod started(Model::Q5210);
    ASSERT_TRUE(started.bReadFromRegistry(sFixed));
    EXPECT_EQ(started.m_instr.m_iDelay, 7);
    EXPECT_EQ(started.m_xyStage, later);
}

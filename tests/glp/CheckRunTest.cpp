#include "app/HelpViewer.h"
#include "app/Vantrel.h"
#include "glp/GLPCheckRun.h"
#include "glp/GLPDocuments.h"
#include "instrument/InstrumentStatusBar.h"
#include "libs/graph/TablePane.h"
#include "libs/method/validation/GLPMethods.h"
#include "monitor/UVMonitorFrame.h"
#include "support/PrivateBus.h"
#include "support/glp/ValidationWindow.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <set>

using namespace std::chrono_literals;
using enum GLPType;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
class Checks : public CValidationWindow
{
protected:
    void vTick(const std::vector<GLPType>& types)
    {
        vSetUp([&](CUVMethod& method) {
            for (const GLPType iType : types)
                method.m_glp.m_autoChecks[int(iType)] = true;
        });
    }
    CUVInstrParameters LastSent()
    {
        auto requests = bench->Requests();
        std::erase_if(requests, [](const SCommand& request) { return !request.params; });
        return *requests.back().params;
    }
    void vCancelAt(const QString& sPrompt)
    {
        intervene = [=](const QString& sText, QWidget& dialog) {
            return sText.contains(sPrompt) && (Escape().act(dialog), true);
        };
    }
};

class EveryModel : public Checks, public testing::WithParamInterface<int>
{
};

struct SDefectCase
{
    const char* pName;
    Model iModel;
    SDefects defects;
    std::vector<GLPType> failing;
    GLPType iUnharmed;
    const char* pShown = "NG";
};

void PrintTo(const SDefectCase& defect, std::ostream* pStream)
{
    *pStream << defect.pName;
}

class Defect : public Checks, public testing::WithParamInterface<SDefectCase>
{
};

struct STitleCase
{
    const char* pName;
    Model iModel;
    GLPType iType;
    std::vector<QString> atPrompts; ///< What heads the monitor's graph while each prompt is up, in turn.
    bool bScanPhotometric = false;
};

void PrintTo(const STitleCase& title, std::ostream* pStream)
{
    *pStream << title.pName;
}

class GraphTitle : public Checks, public testing::WithParamInterface<STitleCase>
{
};

/// A wait of a job, and the prompt or message after which the clock stands still, so that only the loss of the link
/// can end the wait.
struct SWaitCase
{
    const char* pName;
    Model iModel;
    std::vector<GLPType> checks; ///< Run as a sequence; none for a series of one sample, with a delay before it.
    const char* pAfter;
    const char* pStep;     ///< What the status bar shows while the job waits; none when it waits for that prompt.
    CClock::Duration step; ///< By which the clock goes on until the wait has begun.
};

void PrintTo(const SWaitCase& wait, std::ostream* pStream)
{
    *pStream << wait.pName;
}

class LostLink : public Checks, public testing::WithParamInterface<SWaitCase>
{
};

/// A check that measures, caught in the middle.
struct SCaughtCase
{
    const char* pName;
    Model iModel;
    GLPType iType;
    /// At the prompt that holds this text; without one while its scan runs, once some of it is kept.
    const char* pAtPrompt = nullptr;
    bool bScanPhotometric = false;
};

void PrintTo(const SCaughtCase& caught, std::ostream* pStream)
{
    *pStream << caught.pName;
}

class Caught : public Checks, public testing::WithParamInterface<SCaughtCase>
{
};
} // namespace

TEST_P(EveryModel, PassesEveryCheckThatItOffersAndKeepsAFileAndALogRecordOfEach)
{
    const auto iModel = static_cast<Model>(GetParam());
    vAttachFor(iModel);
    int iRecords = 0;
    for (const SGLPCheck& check : GLPChecks())
    {
        if (!bIsValidGlpType(check.iType, Doc().Method().m_instr))
            continue;
        SCOPED_TRACE(qPrintable(GetGLPTypeText(check.iType, iModel)));
        told.clear();
        ASSERT_EQ(sRun(check.iType), "OK") << qPrintable(told.join('|') + SummaryTable(Doc().m_glpResults).sText());

        const CGLPResult& result = Result(check.iType);
        const std::vector parts = check.iType == JPFilter ? result.m_parts : std::vector{result};
        std::vector<CGLPResult> opened;
        for (const CGLPResultSource* pSource : Results<CGLPResultSource>())
            opened.push_back(*pSource->pGetGLPResult());
        EXPECT_TRUE(opened == parts);
        EXPECT_EQ(parts.size(), check.iType == JPFilter ? 3 : 1);
        iRecords += int(parts.size());
        EXPECT_EQ(CheckFiles().size(), iRecords);
        EXPECT_EQ(Log().size(), iRecords);
        EXPECT_EQ(bench->Sample(), SampleKind::Empty) << "Nobody was told to clear the holder.";
        vCloseResults();
    }
    EXPECT_GE(iRecords, 9);
}

TEST_P(EveryModel, SearchesTheLevelOfALineUnlessItsLevelIsFixed)
{
    const auto iModel = static_cast<Model>(GetParam());
    vAttachFor(iModel);
    const GLPType iType = bIsValidGlpType(HgAt546, Doc().Method().m_instr) ? HgAt546 : HgAt254;
    const std::size_t iBefore = bench->Requests().size();
    ASSERT_EQ(sRun(iType), "OK") << qPrintable(told.join('|'));
    const auto requests = bench->Requests();
    // The level is read off a sweep of wavelengths about the line, or else off a scan of it before the one measured.
    const auto iCount = [&](Operation iOperation) {
        return std::count_if(requests.begin() + std::ptrdiff_t(iBefore), requests.end(),
                             [&](const SCommand& request) { return request.iOperation == iOperation; });
    };
    const bool bSearched = iCount(Operation::GoToWavelength) >= 13 || iCount(Operation::Scan) > 1;
    const std::set<int> fixed{1, 2, 4, 5, 6};
    EXPECT_EQ(bSearched, !fixed.contains(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Checks, EveryModel, testing::Range(1, 14));

TEST_P(Defect, TurnsItsOwnChecks)
{
    const SDefectCase& defect = GetParam();
    vAttachFor(defect.iModel);
    bench->vSetDefects(defect.defects);
    EXPECT_EQ(sRun(defect.iUnharmed), "OK");
    for (const GLPType iType : defect.failing)
        EXPECT_EQ(sRun(iType), defect.pShown) << int(iType) << qPrintable(told.join('|'));
}

INSTANTIATE_TEST_SUITE_P(
    Checks, Defect,
    testing::ValuesIn(std::vector<SDefectCase>{
        {"Wavelength",
         Model::Q8800,
         {.dWavelengthError = 0.6},
         {D2At486, HgAt254, JPFilter, JPHgAt365},
         WLReproducibility},
        {"Scatter", Model::Q9100, {.dWavelengthScatter = 0.3}, {WLReproducibility, JPD2At656}, Noise},
        {"Photometric", Model::Q9100, {.dPhotometricError = 0.03}, {PhotAccuracy, JPPhotAccuracy}, PhotReproducibility},
        {"Bandwidth", Model::Q8800, {.dExtraBandwidth = 0.05}, {Resolution}, D2At656},
        {"BandwidthAtAnySlit", Model::Q3500, {.dExtraBandwidth = 0.12}, {Resolution}, D2At656},
        {"Stray", Model::QH3550, {.dStrayLight = 0.001}, {StrayNaI, StrayCHCl3At1690}, Flatness},
        {"StrayAttenuated", Model::Q6901, {.dStrayLight = 0.001}, {StrayWater}, StrayKCl},
        {"Noise", Model::Q8800, {.dNoise = 0.004}, {Noise, PhotReproducibility}, Hardware},
        {"Drift", Model::Q4710, {.dDrift = 0.002}, {Stability}, Noise},
        {"Ripple", Model::Q6300, {.dRipple = 0.005}, {Flatness}, Stability},
        {"RippleInBlocks", Model::QH3550AD, {.dRipple = 0.02}, {Flatness}, NoiseNir},
        {"FaultBit", Model::Q8800, {.iErrorBits = 0x20000}, {Hardware}, Noise},
        {"UnlistedFaultBit", Model::Q6300, {.iErrorBits = ErrorBit::Calibration}, {Hardware}, Noise},
        {"NoLines",
         Model::Q9100,
         {.bLinesMissing = true},
         {D2At656, HgAt546, WLReproducibility, JPD2At656},
         Noise,
         "Not measurable"},
    }),
    [](const auto& info) { return info.param.pName; });

TEST_P(GraphTitle, NamesTheCheckUntilItsFirstScanAndGoesWithTheCheck)
{
    const STitleCase& title = GetParam();
    vAttachFor(title.iModel, [&](CUVMethod& method) {
        method.m_glp.m_bScanPhotometric = title.bScanPhotometric;
        method.m_glp.m_dNoiseNirWL = 1450;
    });
    std::vector<QString> shown;
    intervene = [&](const QString&, QWidget&) {
        shown.push_back(Doc().Graph().m_display.sTitle);
        return false;
    };
    ASSERT_EQ(sRun(title.iType), "OK") << qPrintable(told.join('|'));
    EXPECT_EQ(shown, title.atPrompts) << qPrintable(told.join('|'));
    EXPECT_EQ(Doc().Graph().m_display.sTitle, "");

    intervene = [](const QString&, QWidget& dialog) { return Escape().act(dialog), true; };
    EXPECT_EQ(sRun(title.iType), "---");
    EXPECT_EQ(Doc().Graph().m_display.sTitle, "") << "Cancelled before it scanned.";
}

INSTANTIATE_TEST_SUITE_P(
    Checks, GraphTitle,
    testing::ValuesIn(std::vector<STitleCase>{
        {"WavelengthAccuracy", Model::Q6300, D2At656, {"Wavelength Accuracy (D2) 656.1nm"}},
        {"InfraredNoise", Model::Q3500, NoiseNir, {"Noise Level 1450.00nm"}},
        {"WavelengthFilter", Model::Q3500, JPFilter, {"Wavelength Accuracy JP (Filter) 287.20nm", "", "", ""}},
        {"ScannedPhotometricAccuracy", Model::Q9100, PhotAccuracy, {"ND 0.3", "ND 0.3", "", "", ""}, true},
    }),
    [](const auto& info) { return info.param.pName; });

TEST_F(Checks, ALineAtTheWrongPlaceShowsItsDeviationAndIsLogged)
{
    vAttachFor(Model::Q8800);
    bench->vSetDefects({.dWavelengthError = 0.15});
    ASSERT_EQ(sRun(D2At656), "OK");
    const CCells table = Table(*Results<CScanDoc>().back()->pFindView<CTablePane>());
    ASSERT_EQ(table.size(), 1);
    EXPECT_THAT(table[0], ElementsAre("Wavelength Accuracy (D2) 656.1nm", "+0.15", testing::_, "+/-0.30 nm", "OK"));
    EXPECT_TRUE(table[0][2].startsWith("656.25 nm"));
    EXPECT_THAT(CheckFiles(), ElementsAre("Wavelength Accuracy (D2) 656.1nm.GDS"));
    ASSERT_EQ(Log().size(), 1);
    EXPECT_EQ(Log()[0].m_sResult, "OK");
    const QString sCopied = Results<CScanDoc>().back()->pFindView<CTablePane>()->sGetText();
    EXPECT_TRUE(sCopied.contains("\tResult\n") && sCopied.endsWith("\tOK\t\n")) << qPrintable(sCopied);
    Picture(MainFrame(), "glp-wave");
    View().GetParentFrame()->ActivateFrame();
    Picture(MainFrame(), "glp-panel");
}

TEST_F(Checks, ResolutionNeedsAGoodWavelengthAndNarrowsTheSlitUntilItPasses)
{
    vAttachFor(Model::Q3500);
    EXPECT_EQ(sRun(Resolution), "---");
    EXPECT_EQ(iTimesTold("After WL Accuracy(D2 656.1nm) is checked"), 1);
    bench->vSetDefects({.dWavelengthError = 0.4});
    EXPECT_EQ(sRun(D2At656), "NG");
    EXPECT_EQ(sRun(Resolution), "---");
    EXPECT_EQ(iTimesTold("is NG, Bandpass/Resolution  cannot be checked."), 1);

    // The simulated line is 0.9 slits wide, and the limit is 0.10 nm.
    bench->vSetDefects({});
    EXPECT_EQ(sRun(D2At656), "OK");
    EXPECT_EQ(sRun(Resolution), "OK");
    const CUVInstrParameters found = LoadGLPMethod(Resolution, Doc().Method()).m_instr;
    EXPECT_DOUBLE_EQ(found.m_dSlitWidth, 0.11);
    EXPECT_EQ(found.m_iPMTVoltage, 1.4 * 400 - 4 * 30);
}

TEST_F(Checks, ALevelSearchThatFindsNothingEndsTheCheckButNotTheSequence)
{
    vAttachFor(Model::Q8800);
    vTick({HgAt546, HgAt436, Noise});
    int iFitted = 0;
    intervene = [&](const QString& sText, QWidget& dialog) {
        if (sText.contains("Peak cannot be found."))
            bench->vInsert(SampleKind::MercuryLamp);
        else if (sText.contains("Fit the Hg lamp") && ++iFitted)
            bench->vInsert(SampleKind::Shutter);
        else
            return false;
        return Press("OK").act(dialog), true;
    };
    vOperate(Command::StartSeries);
    EXPECT_THAT((QStringList{sShown(HgAt546), sShown(HgAt436), sShown(Noise)}), ElementsAre("---", "OK", "OK"));
    EXPECT_EQ(iFitted, 1);
    EXPECT_EQ(iTimesTold("Put the Hg lamp out"), 1);
}

TEST_F(Checks, AFailedZeroEndsTheCheckButNotTheSequence)
{
    vAttachFor(Model::Q6300);
    vTick({Noise, Hardware});
    bench->vInsert(SampleKind::Shutter);
    vOperate(Command::StartSeries);
    EXPECT_EQ(told.size(), 1);
    EXPECT_THAT((QStringList{sShown(Noise), sShown(Hardware)}), ElementsAre("---", "OK"));
}

TEST_F(Checks, ABusClientIsRefusedASequenceWithoutChecks)
{
    const CPrivateBus bus;
    vAttachFor(Model::Q9100);
    EXPECT_EQ(CBusClient().Error("/UVOle", "StartSeries"), "Automatic test selection is not specified.");
    vAwaitRest();
    EXPECT_THAT(told, IsEmpty());
}

TEST_F(Checks, TheSequenceAsksForTheMercuryLampOnceAndEndsAtCancel)
{
    vAttachFor(Model::Q9100);
    vOperate(Command::StartSeries);
    EXPECT_EQ(iTimesTold("Automatic test selection is not specified."), 1);

    vTick({HgAt546, HgAt436, HgAt254});
    told.clear();
    vOperate(Command::StartSeries);
    EXPECT_EQ(told.size(), 2);
    EXPECT_EQ(iTimesTold("Fit the Hg lamp"), 1);
    EXPECT_EQ(iTimesTold("Put the Hg lamp out"), 1);
    EXPECT_EQ(Doc().m_glpResults.size(), 3);
    EXPECT_EQ(sShown(HgAt254), "OK");

    vCancelAt("Fit the Hg lamp");
    told.clear();
    vOperate(Command::StartSeries);
    EXPECT_EQ(told.size(), 1);
    EXPECT_THAT(Doc().m_glpResults, IsEmpty());
}

TEST_F(Checks, AMessageOfACheckDoesNotShowTheLastStepAsRunning)
{
    vAttachFor(Model::Q9100);
    QStringList shown;
    intervene = [&](const QString& sText, QWidget&) {
        if (sText.contains("Put the Hg lamp out"))
            shown = sVisibleText(*static_cast<CUVMonitorFrame*>(View().GetParentFrame())->pGetStatusBar()).split('\n');
        return false;
    };
    ASSERT_EQ(sRun(HgAt546), "OK");
    EXPECT_THAT(shown.filter("..."), ElementsAre("Waiting..."));
}

TEST(Sequence, GroupsTheMercuryChecksByPosition)
{
    const SGLPPlace alone{true};
    EXPECT_THAT(PlacesInSequence({HgAt546, HgAt254, Noise, JPHgAt546, JPHgAt365, JPHgAt254, Hardware}),
                ElementsAre(SGLPPlace{true, 1, 2}, SGLPPlace{true, 2, 2}, alone, SGLPPlace{true, 1, 3},
                            SGLPPlace{true, 2, 3}, SGLPPlace{true, 3, 3}, alone));
    EXPECT_THAT(PlacesInSequence({HgAt254, JPHgAt546, Hardware}),
                ElementsAre(SGLPPlace{true, 1, 2}, SGLPPlace{true, 2, 2}, alone));
}

TEST_F(Checks, TheAnalystsMethodComesBackAfterTheEndAStopAndAPulledCable)
{
    vAttachFor(Model::Q8800, [](CUVMethod& method) { method.m_instr.m_dStartWL = 612; });
    vUseTable({"tea", "milk"});
    const CUVMethod method = Doc().Method();
    const CUVSampleTable table = *Doc().pGetSampleTable();
    const auto vExpectRestored = [&] {
        analyst.WaitUntil([this] { return View().bCanExecute(); });
        EXPECT_TRUE(Doc().Method() == method);
        EXPECT_TRUE(*Doc().pGetSampleTable() == table);
        EXPECT_EQ(LastSent().m_dStartWL, 612);
    };
    EXPECT_EQ(sRun(PhotAccuracy), "OK");
    vExpectRestored();

    intervene = [&](const QString& sText, QWidget&) {
        if (sText.contains("Replace the shutter"))
            View().OnStopCommand();
        return sText.contains("Replace the shutter");
    };
    EXPECT_EQ(sRun(StrayNaI), "---");
    EXPECT_EQ(iTimesTold("Remove the samples from the sample/reference side holder."), 1);
    vExpectRestored();

    intervene = [&](const QString& sText, QWidget&) {
        if (sText.contains("Put the shutter"))
            bench->vPullCableAtRequest(1);
        return false;
    };
    EXPECT_EQ(sRun(StrayNaI), "---");
    EXPECT_EQ(iTimesTold("is not responding"), 1);
    bench->vPlugIn();
    analyst.WaitUntil([this] { return LastSent().m_dStartWL == 612; });
    vExpectRestored();
    // The stopped check keeps its scan of the shutter, the cut one whatever of its scan arrived before the cable went.
    EXPECT_GE(CheckFiles().size(), 2);
}

TEST_F(Checks, ADoubleClickStartsOneRun)
{
    vAttachFor(Model::Q6300);
    vPress("Noise Level");
    EXPECT_FALSE(pFindControl(Panel(), "Noise Level")->isEnabled());
    EXPECT_FALSE(pFindControl(Panel(), "Hardware Check")->isEnabled());
    EXPECT_FALSE(pFindControl(Panel(), "Standard")) << "This model has one set of checks.";
    vAwaitRest();
    EXPECT_EQ(CheckFiles().size(), 1);
}

TEST_F(Checks, HelpInThePanelOpensTheValidationPageAndInTheViewTheMonitorsPage)
{
    vAttachFor(Model::Q9100);
    View().GetParentFrame()->ActivateFrame();
    const auto Opened = [&](QWidget& focus) {
        focus.setFocus();
        analyst.Run(Command::Help);
        const CHelpViewer* pViewer = theApp().GetMainWnd()->findChild<CHelpViewer*>();
        return pViewer && pViewer->pGetTopic() ? pViewer->pGetTopic()->sPage : QString();
    };
    QWidget& check = *pFindControl(Panel(), "Noise Level");
    ASSERT_TRUE(check.isEnabled());
    EXPECT_EQ(Opened(check), "validation.md");
    EXPECT_EQ(Opened(View()), "measuring.md");
}

TEST_F(Checks, ThePanelListsTheOfferedChecksInItsOrderAndTheSummaryOneRowBelowThem)
{
    vAttachFor(Model::Q9100);
    const auto Shown = [&] {
        QCoreApplication::processEvents();
        std::vector<const QPushButton*> buttons;
        for (const QPushButton* pButton : Panel().findChildren<QPushButton*>())
            if (pButton->isVisible())
                buttons.push_back(pButton);
        std::ranges::sort(buttons, {},
                          [&](const QPushButton* pButton) { return pButton->mapTo(&Panel(), QPoint()).y(); });
        return buttons;
    };
    const auto Texts = [](const std::vector<const QPushButton*>& buttons) {
        QStringList texts;
        for (const QPushButton* pButton : buttons)
            texts << pButton->text();
        return texts;
    };

    std::vector<const QPushButton*> buttons = Shown();
    EXPECT_THAT(Texts(buttons),
                ElementsAre("Wavelength Accuracy (D2) 656.1nm", "Wavelength Accuracy (D2) 486.0nm",
                            "Wavelength Accuracy (Hg) 546.1nm", "Wavelength Accuracy (Hg) 435.8nm",
                            "Wavelength Accuracy (Hg) 253.7nm", "Wavelength Reproducibility", "Bandpass / Resolution",
                            "Stray Light (NaI 220nm)", "Stray Light (NaNO2 340nm)", "Photometric Accuracy",
                            "Photometry Reproducibility", "Baseline Flatness", "Baseline Stability", "Noise Level",
                            "Hardware Check", "Summary Report"));
    const auto iTop = [&](const QPushButton* pButton) { return pButton->mapTo(&Panel(), QPoint()).y(); };
    const int iRow = iTop(buttons[1]) - iTop(buttons[0]);
    EXPECT_EQ(iTop(buttons.back()) - iTop(buttons.end()[-2]), 2 * iRow);
    EXPECT_EQ(buttons.back()->x(), buttons.front()->x());

    Press("Japanese Pharmacopoeia").act(Panel());
    buttons = Shown();
    ASSERT_EQ(buttons.size(), 9u);
    EXPECT_EQ(buttons.front()->text(), "Wavelength Accuracy JP (Filter)");
    EXPECT_EQ(buttons.end()[-2]->text(), "Photometric Accuracy JP");
    EXPECT_EQ(iTop(buttons.back()) - iTop(buttons.end()[-2]), 2 * iRow);
}

TEST_F(Checks, ARefusedInitialisationLeavesTheHardwareUnjudged)
{
    vAttachFor(Model::Q9100);
    bench->vSetDefects({.iRefusal = Reason::Interlock});
    EXPECT_EQ(sRun(Hardware), "Not measurable");
    EXPECT_THAT(Result(Hardware).m_items, testing::Each(testing::Field(&SGLPItem::m_iJudgement, GLPJudgement::None)));
    EXPECT_THAT(told, IsEmpty());
}

TEST_F(Checks, AHardwareCheckWithoutAFindingDoesNotLeaveTheLastResult)
{
    vAttachFor(Model::Q9100);
    ASSERT_EQ(sRun(Hardware), "OK");
    bench->vSetDefects({.iFailure = Reason::Interlock});
    EXPECT_EQ(sRun(Hardware), "---");
}

TEST_F(Checks, AStoppedPhotometricAccuracyKeepsItsFinishedFiltersInAFileThatSaysSo)
{
    vAttachFor(Model::Q8800);
    bench->vSetDefects({.dPhotometricError = 0.03});
    intervene = [&](const QString& sText, QWidget&) {
        if (sText.contains("ND 1.0"))
            View().OnStopCommand();
        return sText.contains("ND 1.0");
    };
    ASSERT_EQ(sRun(PhotAccuracy), "NG");
    EXPECT_EQ(Result(PhotAccuracy).m_sets.size(), 2);
    EXPECT_EQ(iTimesTold("Remove the sample from the sample side holder."), 1);
    EXPECT_THAT(CheckFiles(), ElementsAre("Photometric Accuracy.GDQ"));
    EXPECT_THAT(WindowTitles(), Contains("Photometric Accuracy.GDQ (incomplete)"));
    EXPECT_THAT(CVantrel::UnfinishedRuns(), IsEmpty());
    EXPECT_THAT(Log(), IsEmpty());
}

TEST_F(Checks, PhotometricChecksCanBeReadFromSpectraAndEndedEarly)
{
    vAttachFor(Model::QH3550AD, [](CUVMethod& method) { method.m_glp.m_bScanPhotometric = true; });
    EXPECT_EQ(sRun(PhotAccuracy), "OK");
    EXPECT_EQ(Results<CUVGLPWaveDoc>().back()->GetSize(), 3);
    Picture(MainFrame(), "glp-scanned-accuracy");

    vCancelAt("repetition 4");
    EXPECT_EQ(sRun(PhotReproducibility), "OK");
    EXPECT_EQ(Result(PhotReproducibility).m_sets.front().m_readings.size(), 3);
    vCancelAt("repetition 2");
    EXPECT_EQ(sRun(PhotReproducibility), "---");

    intervene = {};
    vSetUp([](CUVMethod& method) { method.m_glp.m_iStandard = 1; });
    EXPECT_EQ(sShown(PhotAccuracy), "---") << "Other criteria void the results.";
    EXPECT_EQ(sRun(PhotAccuracy), "OK");
    EXPECT_THAT(Result(PhotAccuracy).m_wavelengths, ElementsAre("235.00", "257.00", "313.00", "350.00"));
}

TEST_F(Checks, AnAttenuatedReferenceIsDividedOutOfTheStrayLight)
{
    vAttachFor(Model::Q8800, [](CUVMethod& method) { method.m_instr.m_iInstType = 1; });
    bench->vSetDefects({.dStrayLight = 1e-4, .dNoise = 0, .dRipple = 0});
    sRun(StrayNaI);
    EXPECT_EQ(iTimesTold("attenuating filter"), 1);
    EXPECT_EQ(Result(StrayNaI).m_items.front().m_sData, "0.0100");
}

TEST_F(Checks, ADamagedMethodFileFailsItsCheckAndAMissingFolderKeepsTheResult)
{
    vAttachFor(Model::Q6300);
    ASSERT_EQ(sRun(Noise), "OK");
    vWriteFile(sGetGLPMethodFileName(Noise, Model::Q6300), "damaged");
    EXPECT_EQ(sRun(Noise), "---");
    EXPECT_EQ(iTimesTold("cannot be read"), 1);

    vSetUp([](CUVMethod& method) { method.m_glp.m_sFolder = TempPath("gone"); });
    intervene = [](const QString&, QWidget& dialog) {
        if (!pFindControl(dialog, "Don't save"))
            return false;
        return Press("Don't save").act(dialog), true;
    };
    vCloseResults();
    EXPECT_EQ(sRun(Hardware), "OK");
    EXPECT_EQ(Result(Hardware).m_sFileName, "");
    // The result that has no file is in its window all the same.
    const auto opened = Results<CGLPResultSource>();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(*opened.front()->pGetGLPResult() == Result(Hardware));
    EXPECT_FALSE(QFileInfo::exists(dynamic_cast<const CDocument&>(*opened.front()).GetPathName()));
}

TEST_F(Checks, TheSearchOfTheInfraredConditionsFindsTheSameSlitFromEitherSide)
{
    // The simulated slit is 1.5 nm to the power of the steps of gain and attenuation: five give 7.6 nm, six 11.4 nm.
    vAttachFor(Model::QH3550);
    for (const int iAttenuator : {0, 2})
    {
        CUVMethod start = LoadGLPMethod(StrayWater, Doc().Method());
        start.m_instr.m_iAttenuator = iAttenuator;
        vSaveGLPMethod(StrayWater, start);
        ASSERT_EQ(sRun(StrayWater), "OK");
        const CUVInstrParameters& used = Results<CScanDoc>().back()->DataAt(1).InstParam();
        EXPECT_EQ(std::pair(used.m_iAttenuator, used.m_iPbsGain), std::pair(1, 2)) << iAttenuator;
    }
}

TEST_F(Checks, TheWideRangeSphereSharesTheBlocksBetweenTheTwoFlatnessChecks)
{
    vAttachFor(Model::Q3500, [](CUVMethod& method) { method.m_instr.m_iMeasurementSystem = 2; });
    ASSERT_EQ(sRun(FlatnessPurged), "OK");
    EXPECT_EQ(Result(FlatnessPurged).m_items.size(), 2);
    EXPECT_EQ(Results<CScanDoc>().back()->DataAt(0).GetXValueRange(), (CDoubleRange{185, 240}));
    ASSERT_EQ(sRun(Flatness), "OK");
    EXPECT_EQ(Result(Flatness).m_items.size(), 3);
}

TEST_F(Checks, ALevelSearchThatFindsNoPeakSendsTheScanSpeedBackBeforeTheCheckEnds)
{
    vAttachFor(Model::Q8800, [](CUVMethod& method) { method.m_instr.m_iScanSpeed = 1; });
    const int iCheckSpeed = LoadGLPMethod(HgAt546, Doc().Method()).m_instr.m_iScanSpeed;
    std::optional<std::size_t> sentBefore;
    intervene = [&](const QString& sText, QWidget& dialog) {
        if (sText.contains("Fit the Hg lamp"))
            bench->vInsert(SampleKind::Shutter);
        else if (sText.contains("Peak cannot be found."))
            sentBefore = bench->Requests().size();
        else
            return false;
        return Press("OK").act(dialog), true;
    };
    ASSERT_EQ(sRun(HgAt546), "---");
    ASSERT_TRUE(sentBefore);
    const auto requests = bench->Requests();
    const auto restored = std::find_if(requests.begin() + std::ptrdiff_t(*sentBefore), requests.end(),
                                       [](const SCommand& request) { return request.params.has_value(); });
    ASSERT_NE(restored, requests.end());
    EXPECT_EQ(restored->params->m_iScanSpeed, iCheckSpeed);
    EXPECT_NE(iCheckSpeed, 4);
}

TEST_P(LostLink, EndsTheWaitAtOnceAndIsTold)
{
    const SWaitCase& wait = GetParam();
    const bool bSeries = wait.checks.empty();
    vAttachFor(wait.iModel, [&](CUVMethod& method) {
        if (bSeries)
            method.m_iOptionMode = OptionMode::None;
        method.m_instr.m_iDelay = 30;
    });
    if (bSeries)
        vUseTable({"tea"});
    else
        vTick(wait.checks);

    bool bStill = false;
    intervene = [&](const QString& sText, QWidget& dialog) {
        if (!bStill && sText.contains(wait.pAfter))
        {
            bStill = true;
            CClock::vSetRate(0);
            if (!wait.pStep)
                bench->vPullCable();
        }
        if (!wait.pStep && sText.contains(wait.pAfter))
            return true; // Nobody answers it.
        return pFindControl(dialog, "Yes") && (Press("Yes").act(dialog), true);
    };
    View().GetParentFrame()->ActivateFrame();
    analyst.Run(Command::StartSeries);
    analyst.WaitUntil([&] { return bStill; });
    if (wait.pStep)
    {
        CInstrumentStatusBar& bar = *static_cast<CUVMonitorFrame*>(View().GetParentFrame())->pGetStatusBar();
        analyst.WaitUntil([&] {
            CClock::vAdvance(wait.step);
            return sVisibleText(bar).contains(QString(wait.pStep) + "...");
        });
        bench->vPullCable();
    }
    analyst.WaitUntil([&] { return iTimesTold("is not responding") > 0; });
    vAwaitRest();
    EXPECT_EQ(iTimesTold("is not responding"), 1);
    EXPECT_FALSE(QApplication::activeModalWidget());
    EXPECT_EQ(Doc().m_glpResults.size(), std::max<std::size_t>(wait.checks.size(), 1) - 1) << "The sequence went on.";

    bench->vPlugIn();
    CClock::vSetRate(3000);
    analyst.WaitUntil([this] { return View().bCanExecute(); });
}

INSTANTIATE_TEST_SUITE_P(
    Checks, LostLink,
    testing::ValuesIn(std::vector<SWaitCase>{
        {"BetweenTwoChecks", Model::Q8800, {HgAt546, Flatness}, "Put the Hg lamp out", "Time delay", 1s},
        {"BetweenLiveReadings", Model::Q9100, {PhotReproducibility}, "repetition 1", "Scanning", 20ms},
        {"BeforeASample", Model::Q8800, {}, "tea", "Time delay", 1s},
        {"AtAPrompt", Model::Q8800, {}, "tea", nullptr, {}},
    }),
    [](const auto& info) { return info.param.pName; });

// Every way in which a check measures keeps what it has measured on the disk as it goes. A crash then leaves the
// check's file, which the next start offers and opens marked incomplete; Stop saves and opens it so at once.
TEST_P(Caught, KeepsWhatItHasMeasuredForTheNextStartAndAfterStop)
{
    const SCaughtCase& caught = GetParam();
    const auto vCatch = [&] {
        vAttachFor(caught.iModel,
                   [&](CUVMethod& method) { method.m_glp.m_bScanPhotometric = caught.bScanPhotometric; });
    };
    vCatch();
    std::optional<SLeftRuns> left;
    const auto vKillNow = [&] {
        left = LeftRuns();
        View().OnStopCommand();
    };
    intervene = [&](const QString& sText, QWidget&) {
        if (left || !caught.pAtPrompt || !sText.contains(caught.pAtPrompt))
            return false;
        vKillNow();
        return true;
    };
    if (!caught.pAtPrompt)
        CClock::vSetRate(300);
    vPress(GetGLPTypeText(caught.iType, caught.iModel));
    if (!caught.pAtPrompt)
        analyst.WaitUntil([&] { return !CVantrel::UnfinishedRuns().isEmpty() && (vKillNow(), true); });
    vAwaitRest();

    ASSERT_TRUE(left);
    ASSERT_EQ(left->unfinished.size(), 1);
    const QString sFile = sFileName(left->unfinished.front());
    EXPECT_THAT(CheckFiles(), ElementsAre(sFile));
    EXPECT_THAT(WindowTitles(), Contains(sFile + " (incomplete)"));
    EXPECT_THAT(CVantrel::UnfinishedRuns(), IsEmpty());

    vCrashLeaving(*left);
    vCatch();
    analyst.vFinishSteps();
    EXPECT_THAT(WindowTitles(), Contains(sFile + " (incomplete)"));
}

INSTANTIATE_TEST_SUITE_P(Checks, Caught,
                         testing::ValuesIn(std::vector<SCaughtCase>{
                             {"TimeScan", Model::Q8800, Stability},
                             {"NoiseTimeScan", Model::Q9100, Noise},
                             {"RepeatedScans", Model::Q9100, WLReproducibility},
                             {"ScansBetweenPrompts", Model::Q8800, StrayNaI, "Replace the shutter"},
                             {"ScansOfTheWavelengthFilter", Model::Q9100, JPFilter, "repetition 2"},
                             {"ReadingsByRequest", Model::Q8800, PhotAccuracy, "ND 1.0"},
                             {"LiveReadings", Model::Q9100, PhotReproducibility, "repetition 2"},
                             {"JPReadings", Model::Q9100, JPPhotAccuracy, "repetition 2"},
                             {"ScannedReadings", Model::QH3550AD, PhotAccuracy, "ND 1.0", true},
                         }),
                         [](const auto& info) { return info.param.pName; });

// Stopped before anything of it was kept, a check still keeps what it has measured.
TEST_F(Checks, AScanStoppedAtOnceIsKeptAsItIs)
{
    vAttachFor(Model::Q8800);
    CClock::vSetRate(0);
    vPress(GetGLPTypeText(Stability, Model::Q8800));
    analyst.WaitUntil([this] {
        CClock::vAdvance(std::chrono::milliseconds(20));
        return Doc().Graph().bHasPoints();
    });
    EXPECT_THAT(CVantrel::UnfinishedRuns(), IsEmpty());
    View().OnStopCommand();
    CClock::vSetRate(3000);
    vAwaitRest();
    EXPECT_THAT(CheckFiles(), ElementsAre("Baseline Stability.GDT"));
    EXPECT_THAT(WindowTitles(), Contains("Baseline Stability.GDT (incomplete)"));
}

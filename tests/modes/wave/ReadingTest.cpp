#include "libs/processing/FilterSteps.h"
#include "libs/processing/ResultSteps.h"
#include "libs/processing/StepText.h"
#include "support/wave/WaveWindow.h"

using testing::DoubleNear;
using testing::Each;
using testing::ElementsAre;

namespace
{
constexpr LegacyKind kWave = LegacyKind::Wavelength;

/// 0 everywhere but for a 7 in the middle.
std::unique_ptr<CUVWaveData> pSpike()
{
    return pTestScan("spike", STestCurve::Of([](double x) { return x == 450 ? 7 : 0; }, 500, 400));
}
} // namespace

TEST_F(WaveWindow, TheDataKindDecidesWhatTheStepsOfAFileDo)
{
    const struct
    {
        QString sKind;
        double dApex;
        int iSteps;
        bool bCanReset;
    } cases[] = {
        {DataKind::Raw, 7, 0, false}, {DataKind::Processed, 1, 1, true}, {DataKind::ProcessedSave, 7, 1, false}};

    for (const auto& expected : cases)
    {
        SCOPED_TRACE(qPrintable(expected.sKind));
        CUVProcScanFile file = ToProcess({pSpike().get()}, {"Mean Smoothed, 7, 1"});
        file.m_header.m_sDataKind = expected.sKind;
        const CUVScanData& data = Open(Write(expected.sKind + ".UDS", file)).DataAt(0);
        EXPECT_NEAR(data.dGetDataByXValue(450), expected.dApex, 1e-12);
        EXPECT_EQ(StepTexts(data).size(), expected.iSteps);
        EXPECT_EQ(analyst.Enabled(Command::ResetData), expected.bCanReset);
    }
}

TEST_F(WaveWindow, EachReplayedScanFollowsItsOwnDisplayRecord)
{
    // Only the second record smooths. A file without the third record lets the third follow the second.
    const auto pData = pSpike();
    for (const bool bThirdRecord : {true, false})
    {
        SCOPED_TRACE(bThirdRecord);
        CUVProcScanFile file = ToProcess(CScanDataList(3, pData.get()), {});
        for (int i = 0; i < 3; ++i)
            file.m_scans[i].m_display->m_dConc = i + 1;
        file.m_scans[1].m_display->m_stepTexts = {"Mean Smoothed, 7, 1"};
        if (!bThirdRecord)
            file.m_scans[2].m_display.reset();

        const CScanDoc& doc = Open(Write("three.UDS", file));
        ASSERT_EQ(doc.GetSize(), 3);
        const double dThirdApex = bThirdRecord ? 7 : 1;
        const double dThirdConc = bThirdRecord ? 3 : 2;
        EXPECT_THAT((std::vector{doc.DataAt(0).dGetConc(), doc.DataAt(1).dGetConc(), doc.DataAt(2).dGetConc()}),
                    ElementsAre(1, 2, dThirdConc));
        EXPECT_NEAR(doc.DataAt(1).dGetDataByXValue(450), 1, 1e-12);
        EXPECT_NEAR(doc.DataAt(2).dGetDataByXValue(450), dThirdApex, 1e-12);
        analyst.Run(Command::Close);
    }
}

TEST_F(WaveWindow, ReplayedArithmeticHidesItsSecondOperandAndReadsNoFurther)
{
    const auto pA = pFlat("A", 0.8), pB = pFlat("surplus", 0.2), pC = pFlat("C", 9);
    CScanDoc& doc = Open(
        Write("sum.UDP", ToProcess({pA.get(), pB.get(), pC.get()}, {"Spectral arithmetic, 2*A, minus, 1*surplus"})));

    EXPECT_THAT(Names(doc), ElementsAre("A", "surplus"));
    EXPECT_THAT(Copied(doc.DataAt(0).YValues()), Each(DoubleNear(1.4, 1e-12)));
    EXPECT_THAT(doc.VisibleGraphs(), ElementsAre(0));
    EXPECT_EQ(doc.eGetPresentation(), Presentation::Arithmetic);
    EXPECT_EQ(doc.ScanFile().iGetNumScans(), 1);
    for (const Command id : {Command::Copy, Command::OverlayData, Command::Stack, Command::VisibleSpectra})
        EXPECT_FALSE(analyst.Enabled(id)) << int(id);

    analyst.Run(Command::ResetData);
    EXPECT_THAT(Copied(doc.DataAt(0).YValues()), Each(0.8));
    EXPECT_THAT(doc.VisibleGraphs(), ElementsAre(0, 1));
    EXPECT_EQ(doc.ScanFile().iGetNumScans(), 2);
}

TEST_F(WaveWindow, ArithmeticWithoutItsSecondScanLeavesTheFirstAloneAndSaysSo)
{
    // The other steps are still done, so the message does not call the spectrum measured values.
    const QString sArithmetic = "Spectral arithmetic, 2*A, minus, 1*B";
    const struct
    {
        QStringList steps;
        double dApex;
    } cases[] = {{{sArithmetic}, 7}, {{"Mean Smoothed, 7, 1", sArithmetic}, 1}};
    for (const auto& replayed : cases)
    {
        SCOPED_TRACE(replayed.steps.join(" | ").toStdString());
        const QString sPath = Write("a.UDP", ToProcess({pSpike().get()}, replayed.steps));
        CScanDoc* pDoc = nullptr;
        analyst.Do([&] { pDoc = &Open(sPath); },
                   ExpectPlainMessage("The spectral arithmetic could not be repeated: its second spectrum is missing "
                                      "or does not fit. The first spectrum is shown without it."));
        ASSERT_TRUE(pDoc);
        EXPECT_NEAR(pDoc->DataAt(0).dGetDataByXValue(450), replayed.dApex, 1e-12);
        analyst.Run(Command::Close);
    }
}

TEST_F(WaveWindow, ResetKeepsTheMeasuredScansOfADifferentiatedFile)
{
    const auto pData = pTea();
    CScanDoc& doc = Open(Write("d.UDP", ToProcess(CScanDataList(3, pData.get()), {"Derivative, 1, 2, 7"})));
    EXPECT_TRUE(View().bIsDerivativeData());
    EXPECT_FALSE(Frame().ShownPane());
    Picture(MainFrame(), "wave-replayed-derivative");

    analyst.Run(Command::ResetData);
    ASSERT_EQ(doc.GetSize(), 3);
    EXPECT_THAT(Copied(doc.DataAt(2).YValues()), AreNear(TwoBands().y));
    EXPECT_EQ(Frame().ShownPane(), Command::PeakTable);
}

TEST_F(WaveWindow, AnOverlayStopsAtNinetyNineSpectra)
{
    CScanDoc& doc = Open(Write("many.UDS", Copies(*pFlat("a", 1), 97)));
    const QString sThree = Write("three.UDS", Copies(*pFlat("b", 2), 3));
    const auto limit = ExpectPlainMessage("The maximum number of data in an overlay is  99.");

    analyst.Do([&] { EXPECT_TRUE(doc.bAppendFile(sThree)); }, limit);
    EXPECT_THAT(Names(doc).mid(96), ElementsAre("a 97", "b 1", "b 2"));
    analyst.Do([&] { EXPECT_FALSE(doc.bAppendFile(sThree)); }, limit);
    analyst.Do([&] { EXPECT_FALSE(doc.bAppendFile(Write("o.UV1", Older(LegacyLine::Q6900, kWave)))); }, limit);
    EXPECT_EQ(doc.GetSize(), 99);
}

TEST_F(WaveWindow, AddedSpectraTakeTheModesAndReportSettingsOfTheFirst)
{
    const auto pFirst = pFlat("first", 10, YMode::Transmittance);
    pFirst->ReportParam().m_bLandscape = pFirst->ReportParam().m_bReportTemplate = true;
    CScanDoc& doc = Open(Write("first.UDS", *pFirst));
    doc.vSetModes(XMode::Wavenumber, YMode::Transmittance);

    ASSERT_TRUE(doc.bAppendFile(Write("abs.UDS", *pFlat("abs", 2))));
    ASSERT_TRUE(doc.bAppendFile(Write("old.UTS", Older(LegacyLine::Q86X, kWave))));
    EXPECT_THAT(Copied(doc.DataAt(1).YValues()), Each(DoubleNear(1, 1e-9)));
    EXPECT_NEAR(doc.DataAt(2).GetValue(0).x, 25000, 1e-9);
    EXPECT_NEAR(doc.DataAt(2).GetValue(1).y, 10, 1e-9);
    for (const CUVScanData* pData : doc.AllData())
    {
        EXPECT_TRUE(pData->ReportParam().m_bLandscape);
        EXPECT_FALSE(pData->ReportParam().m_bReportTemplate);
    }
}

TEST_F(WaveWindow, SpectraThatCannotJoinAreRefused)
{
    CScanDoc& doc = Open(Write("tea.UDS", *pTea()));
    CUVProcScanFile processed = MakeRunFile({pFlat("t", 50, YMode::Transmittance).get()});
    processed.m_header.m_sDataKind = DataKind::ProcessedSave;
    const auto pPaint = pFlat("paint", 1);
    pPaint->m_run.m_bSolarPaintScan = true;

    const std::pair<QString, QString> cases[] = {
        {Write("saved.UDS", processed), "The 'saved.UDS' file is a inadequate data mode."},
        {Write("energy.UDS", *pFlat("e", 50, YMode::SampleEnergy)), "The 'energy.UDS' file"},
        {Write("energy.UTS", Older(LegacyLine::Q86X, kWave, YMode::SampleEnergy)), "The 'energy.UTS' file"},
        {Write("paint.UDS", *pPaint), "(Paint) data file is no overlapped"}};
    for (const auto& refused : cases)
    {
        // A mode that does not fit is told in a plain box.
        const bool bPlain = refused.second.startsWith("The '");
        analyst.Do([&] { EXPECT_FALSE(doc.bAppendFile(refused.first)); },
                   bPlain ? ExpectPlainMessage(refused.second) : ExpectMessage(refused.second));
    }
    EXPECT_EQ(doc.GetSize(), 1);
}

TEST_F(WaveWindow, ADamagedScanKeepsTheWholeFileOut)
{
    CUVProcScanFile file = Copies(*pTea(), 2);
    file.m_scans[1].m_data.m_iYMode = 77;
    CScanDoc& doc = Open(Write("tea.UDS", *pTea()));
    EXPECT_THROW(doc.bAppendFile(Write("bad.UDS", file)), CArchiveException);
    EXPECT_EQ(doc.GetSize(), 1);
}

TEST_F(WaveWindow, AHistoryBeyondWhatTheProgramWritesIsRefusedWhateverItsSteps)
{
    CScanDoc& doc = Open(Write("tea.UDS", *pTea()));
    const auto pPoints = [](int iPoints) {
        return pTestScan("s", STestCurve::Of([](double x) { return std::sin(x / 50); }, 1, iPoints));
    };
    const auto pMany = pPoints(44000);
    const auto pFew = pPoints(1001);
    const auto pLong = pPoints(601);
    const auto pSpikes = pSpike();
    // A file that is replayed must not keep the program for long, though each of its steps is one that the dialogs
    // allow: 1000 smoothings of 1001 points (10^10 units of work), 10 of 44,000 (4.4 * 10^9), and a history that is
    // within the bound alone but not twice over. A median takes six times as long as a mean of as many points.
    const QStringList atTheBound(8, "Median Smoothed, 101, 100");     // 601 * 101 * 100 * 8 * 6 = 2.9 * 10^8
    const QStringList meansAtTheBound(49, "Mean Smoothed, 101, 100"); // 601 * 101 * 100 * 49 = 2.97 * 10^8
    const struct
    {
        CScanDataList scans;
        QStringList steps;
    } refused[] = {
        {{pSpikes.get()}, QStringList(3000, "Mean Smoothed, 101, 100")},
        {{pSpikes.get()}, {"Mean Smoothed, 7, 1", "Median Smoothed, 5, 1000"}},
        {{pFew.get()}, QStringList(kMostSteps, "Savitsky-Golay Smoothed, 4, 101, 100")},
        {{pMany.get()}, QStringList(10, "Median Smoothed, 101, 100")},
        {{pLong.get(), pLong.get()}, atTheBound},
        {{pLong.get()}, QStringList(9, "Median Smoothed, 101, 100")},
        {{pLong.get()}, QStringList(50, "Mean Smoothed, 101, 100")},
    };
    for (const auto& [scans, steps] : refused)
        EXPECT_THROW(doc.bAppendFile(Write("bad.UDP", ToProcess(scans, steps))), CArchiveException)
            << qPrintable(steps.front());
    // The damage is found before any scan of the file is added, also when only a later scan's history has it.
    CUVProcScanFile laterDamaged = ToProcess(CScanDataList(2, pSpikes.get()), {});
    laterDamaged.m_scans[1].m_display->m_stepTexts = {"Median Smoothed, 5, 1000"};
    EXPECT_THROW(doc.bAppendFile(Write("bad.UDP", laterDamaged)), CArchiveException);
    EXPECT_EQ(doc.GetSize(), 1);

    for (const QStringList& steps : {atTheBound, meansAtTheBound})
    {
        CScanDoc& replayed =
            Open(Write("honest" + QString::number(steps.size()) + ".UDP", ToProcess({pLong.get()}, steps)));
        EXPECT_EQ(StepTexts(replayed.DataAt(0)).size(), steps.size());
    }
}

TEST_F(WaveWindow, AFullHistoryTakesNoFurtherStepSoThatItsFileOpensAgain)
{
    const struct
    {
        const char* pszPath;
        std::function<bool(CUVScanData&)> add;
    } cases[] = {
        {"filter", [](CUVScanData& data) { return data.bApplyStep(std::make_shared<CMeanSmoothStep>(1, 3)); }},
        {"arithmetic",
         [](CUVScanData& data) { return data.bSpectralCalc(std::make_shared<CSpectralArithmeticStep>("tea", 2)); }},
        {"standardization", [](CUVScanData& data) { return data.bStandardization(450, 1); }},
        {"correction", [](CUVScanData& data) { return data.bHighAbsCorrection({.bMode2 = true}); }},
        {"result",
         [](CUVScanData& data) {
             return data.bReplaceProcessStep(
                 std::make_shared<CAreaCalcStep>(420, 480, SAreaResult{}, "nm", "Abs*nm", 3));
         }},
    };
    for (const auto& path : cases)
    {
        SCOPED_TRACE(path.pszPath);
        const auto pData = pTea();
        pData->vSetSavedSteps(CProcessList(kMostSteps, std::make_shared<CMeanSmoothStep>(1, 3)));
        const CValueSpan y = pData->YValues();
        const std::vector<double> before(y.begin(), y.end());

        EXPECT_FALSE(path.add(*pData));
        EXPECT_TRUE(std::ranges::equal(pData->YValues(), before));
        // As the program saves processed values.
        CUVProcScanFile file = MakeRunFile({pData.get()});
        file.m_header.m_sDataKind = DataKind::ProcessedSave;
        const CScanDoc& reopened = Open(Write(QString(path.pszPath) + ".UDS", file));
        EXPECT_EQ(StepTexts(reopened.DataAt(0)).size(), kMostSteps);
    }
}

TEST_F(WaveWindow, TheExtensionAndTheContentChooseTheReader)
{
    using enum LegacyLine;
    const QByteArray native = Bytes(Write("tea.UDS", *pTea()));
    const struct
    {
        const char* pName;
        QByteArray bytes;
        const char* pRead; ///< Null for a format error.
    } cases[] = {
        {"a.uv1", Older(Q6900, kWave), "old"},
        {"b.any", Older(Q4700, kWave), "old"},
        {"c.UTS", Older(Q86X, kWave), "old"},
        {"d.WDT", Older(Q91, kWave), "old"},
        {"e.txt", Older(Q91, kWave), "old"},
        {"f.TXT", native, "tea"},
        {"g.UV1", native, nullptr},
        {"h.UV1", Older(Q4700, kWave), nullptr},
        {"i.UTS", Older(Q91, kWave), nullptr},
        {"j.UDS", Older(Q4700, LegacyKind::Time), nullptr},
        {"k.UDS", native.first(native.size() - 9), nullptr},
        {"l.UDS", {}, nullptr},
    };
    for (const auto& file : cases)
    {
        SCOPED_TRACE(file.pName);
        const QString sPath = Write(file.pName, file.bytes);
        CUVWaveDoc doc;
        if (file.pRead)
        {
            doc.vLoadFile(sPath);
            EXPECT_THAT(Names(doc), ElementsAre(file.pRead));
        }
        else
            EXPECT_THROW(doc.vLoadFile(sPath), CArchiveException);
    }

    CUVWaveDoc doc;
    const QString sCut = Write("cut.wdt", Older(Q91, kWave).chopped(7));
    analyst.Do([&] { EXPECT_FALSE(doc.OnOpenDocument(sCut)); }, ExpectMessage("No pertinent files are found."));
}

TEST_F(WaveWindow, AnOpenFileCannotBeWrittenByOthers)
{
    const QString sPath = Write("tea.UDS", *pTea());
    Open(sPath);
    EXPECT_THROW(vWriteFile(sPath, "x"), CFileException);
    analyst.Run(Command::Close);
    EXPECT_NO_THROW(vWriteFile(sPath, "x"));
}

TEST_F(WaveWindow, ReplicatesAreNumberedAndShownOnTheScaleOfTheMethod)
{
    const auto pData = pTea();
    pData->InstParam().m_iReplicates = 2;
    pData->vSetScale({250, 750}, {-0.5, 2});
    CScanDoc& doc = Open(Write("tea.UDS", Copies(*pData, 2)));

    EXPECT_EQ(doc.DataAt(1).m_iRepIndex, 2);
    EXPECT_EQ(doc.Ranges(), (SAxisRanges{{250, 750}, {-0.5, 2}}));
    analyst.Run(Command::Autoscale);
    EXPECT_LT(doc.GetYRange().dHigh, 1.1);
    analyst.Run(Command::ResetAxes);
    EXPECT_EQ(doc.GetYRange(), (CDoubleRange{-0.5, 2}));
}

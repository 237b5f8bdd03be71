#include "tools/ToolWindow.h"

#include "framework/Profile.h"
#include "libs/processing/FilterSteps.h"
#include "libs/processing/StepText.h"
#include "tools/GraphPreview.h"
#include "tools/SpectralArithmeticDlg.h"

#include <QAbstractSpinBox>

namespace
{

/// Checks the value at 450 nm of the arithmetic dialog's result, which is in its rightmost place; nothing for none.
SStep HasResult(std::optional<double> expected)
{
    return Inspect([=](QWidget& dialog) {
        const CUVSpectrumVector* pResult =
            std::ranges::max(dialog.findChildren<CGraphPreview*>(), {}, [&](QWidget* pPreview) {
                return pPreview->mapTo(&dialog, QPoint()).x();
            })->pGetDocument();
        ASSERT_EQ(pResult != nullptr, expected.has_value());
        EXPECT_EQ(pFindControl(dialog, "Save As")->isEnabled(), expected.has_value());
        EXPECT_NEAR(pResult ? pResult->DataAt(0).dGetDataByXValue(450) : 0, expected.value_or(0), 1e-12);
    });
}

TEST_F(Tools, ArithmeticCombinesSpectraOfAnyWindowAndLeavesThemAlone)
{
    const CScanDoc& blank = OpenCurve("blank", Level(0.2));
    OpenTimeCurve("course", Level(1, 0, 60));
    const CScanDoc& sample = OpenCurve("sample", Level(0.8));
    analyst.Run(Command::Arithmetic, Lists(0, {"sample(sample.UDS)", "blank(blank.UDS)"}), HasResult({}),
                Fill("Factor", "2"), Press("Calculate"), HasResult(1.6), Tick("Spectral Arithmetic"),
                Fill("Operator", "minus"), SelectRows(1, {1}), Press("Calculate"), HasResult(1.4), Photo("arithmetic"),
                Press("Save As"), ChooseFile(TempPath("net.UDS")),
                Inspect([](QWidget& dialog) { QTest::keyClick(&dialog, Qt::Key_Return); }),
                Tick("Spectral Arithmetic", false), Press("Calculate"), HasResult(1.6), Press("Cancel"));
    EXPECT_EQ(sample.DataAt(0).dGetDataByXValue(450), 0.8);
    EXPECT_EQ(blank.DataAt(0).dGetDataByXValue(450), 0.2);

    const CScanDoc& net = Open(TempPath("net.UDS"));
    EXPECT_NEAR(net.DataAt(0).dGetDataByXValue(450), 1.4, 1e-12);
    EXPECT_EQ(net.GetFont(), CLogFont(CDefaultLogFont()));
    EXPECT_EQ(net.DataAt(0).pGetProcessStep<CSpectralArithmeticStep>()->m_sName2, "blank(blank.UDS)");
}

TEST_F(Tools, ArithmeticRefusesOperandsThatDoNotMatch)
{
    OpenCurve("percent", Level(50), YMode::Transmittance);
    OpenCurve("shorter", Level(0.2, 480, 400));
    OpenCurve("sample", Level(0.8));
    analyst.Run(Command::Arithmetic, Press("Calculate"), Tick("Spectral Arithmetic"), SelectRows(1, {1}),
                Press("Calculate"), ExpectMessage("Use the same data mode"), HasResult(0.8), SelectRows(1, {2}),
                Fill("Factor", "0.00004"), Press("Calculate"), ExpectMessage("between 0.0001 and 100"),
                Fill("Factor", "1"), Press("Calculate"), ExpectMessage("different wavelength ranges"), HasResult({}),
                Press("Cancel"));

    const std::unique_ptr<CUVSpectrumVector> pLone = Doc().pCreateEmpty();
    pLone->AddSpectrum(pTestScan<CUVTimeData>("no window of this family", Level(1, 0, 60)));
    analyst.Do([&] { CSpectralArithmeticDlg(*pLone).DoModal(); }, IsEnabled("Calculate", false), Press("Cancel"));
}

TEST_F(Tools, WhereAFullHistoryRefusesAStepItIsGivenAsTheReason)
{
    CScanDoc& full = OpenCurve("full", Level(0.8));
    full.DataAt(0).vSetSavedSteps(CProcessList(kMostSteps, std::make_shared<CMeanSmoothStep>(1, 3)));
    const SStep tellsWhy = ExpectMessage("processed 1000 times, as often as its data file can record");
    analyst.Run(Command::Smooth, Press("Calculate"), tellsWhy);
    analyst.Run(Command::Derivative, Press("Calculate"), tellsWhy);
    analyst.Run(Command::Arithmetic, Press("Calculate"), tellsWhy, HasResult({}), Press("Cancel"));
    analyst.Run(Command::NormalizedSpectrum, Press("OK"), tellsWhy, Press("Cancel"));
    EXPECT_EQ(full.DataAt(0).ProcessList().size(), kMostSteps);
}

TEST_F(Tools, AnAverageIsOfferedOverTheCommonRangeAndOpensInAWindowOfItsOwn)
{
    CScanDoc& source = OpenCurve("wide", STestCurve::Of([](double) { return 0.2; }, 800, 200, 2));
    source.AddSpectrum(pTestScan("narrow", Level(0.6, 700, 300)));
    analyst.Run(Command::AveragedSpectrum, Shows("Start WL", "700.0"), Shows("End WL", "300.0"),
                HasTip("Start WL", "Range: 310.0 - 700.0 nm"), HasTip("End WL", "Range: 300.0 - 690.0 nm"),
                Photo("average"), Fill("Start WL", "400.7"), Fill("End WL", "391.2"), Press("OK"),
                ExpectMessage("(Start WL - End WL) over 10nm"), Shows("Start WL", "400.0"), Fill("End WL", "390"),
                Press("OK"));
    const QString sFirst = Doc().GetTitle();
    EXPECT_TRUE(sFirst.startsWith("Average "));
    // Its report sheet goes there, not into whatever folder the program was started in.
    EXPECT_EQ(Doc().GetPathName(), sJoinPath(sFolder(Folder::Data), sFirst));
    EXPECT_EQ(Doc().DataAt(0).GetXValueRange(), (CDoubleRange{390, 400}));
    EXPECT_NEAR(Doc().DataAt(0).dGetDataByXValue(394), 0.4, 1e-12);
    EXPECT_EQ(source.GetSize(), 2);

    source.pGetFrame()->ActivateFrame();
    analyst.Run(Command::SummarizedSpectrum, Press("OK"));
    EXPECT_TRUE(Doc().GetTitle().startsWith("Summalized "));
    EXPECT_NEAR(Doc().DataAt(0).dGetDataByXValue(394), 0.8, 1e-12);

    source.pGetFrame()->ActivateFrame();
    analyst.Run(Command::AveragedSpectrum, Press("OK"));
    EXPECT_EQ(Doc().GetTitle(), QString("Average %1").arg(sFirst.section(' ', 1).toInt() + 1));
}

TEST_F(Tools, TimeCoursesAreCombinedFromEarlyToLateAndNeedTenSecondsInCommon)
{
    CScanDoc& source = OpenTimeCurve("first", Level(1, 0, 60));
    source.AddSpectrum(pTestScan<CUVTimeData>("late", Level(2, 50, 90)));
    analyst.Run(Command::SummarizedSpectrum, ExpectMessage("time range (greater than 10s)"));

    source.vRemoveSpectrum(1);
    source.AddSpectrum(pTestScan<CUVTimeData>("earlier", Level(2, 49, 90)));
    analyst.Run(Command::SummarizedSpectrum, Shows("Start time", "49.0"), Shows("End time", "60.0"), Press("OK"));
    EXPECT_TRUE(Doc().DataAt(0).bIsTimeScan());
    EXPECT_EQ(Doc().DataAt(0).dGetDataByXValue(55), 3);
}

TEST_F(Tools, NormalizingStartsAtTheCursorRefusesZeroAndRemembersItsValue)
{
    CScanDoc& source = OpenCurve("ramp", STestCurve::Of([](double dX) { return (dX - 400) / 100; }, 500, 400));
    source.Trace().vMoveTo(0, 420);
    analyst.Run(Command::NormalizedSpectrum, Shows("Normalized WL", "420.0"), Shows("Normalization", "1.0000"),
                Photo("normalize"), Fill("Normalized WL", "400"), Press("OK"), ExpectMessage("cannot be standardized"),
                Fill("Normalized WL", "450"), Fill("Normalization", "2.123456"), Press("OK"));
    EXPECT_NEAR(Doc().DataAt(0).dGetDataByXValue(500), 2 * 2.1235, 1e-12);
    EXPECT_EQ(source.DataAt(0).dGetDataByXValue(500), 1);
    EXPECT_EQ(CProfile("Settings").sGet("Standard value"), "2.1235");

    View().vShowTrace(false);
    analyst.Run(Command::NormalizedSpectrum, Shows("Normalized WL", "500.0"), Shows("Normalization", "2.1235"),
                Press("Cancel"));
}

} // namespace

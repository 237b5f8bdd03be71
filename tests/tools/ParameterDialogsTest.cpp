#include "tools/ToolWindow.h"

#include "framework/NumberEdit.h"
#include "libs/processing/FilterSteps.h"

namespace
{

STestCurve OfPoints(int iPoints)
{
    return STestCurve::Of([](double dX) { return std::sin(dX); }, 400, 400 + iPoints - 1);
}

TEST_F(Tools, TheShortestSpectrumLimitsTheWindowOfADerivative)
{
    OpenCurve("eleven", OfPoints(11));
    analyst.Run(Command::Derivative, ExpectMessage("too few data points to calculate the derivative"));

    OpenCurve("twelve", OfPoints(12));
    analyst.Run(Command::Derivative, HasTip("Number of points", "Range: 5 - 5"), Press("Calculate"),
                ExpectMessage("between 5 and 5"), Press("Cancel"));

    OpenCurve("long", OfPoints(400)).AddSpectrum(pTestScan("short", OfPoints(203)));
    analyst.Run(Command::Derivative, HasTip("Number of points", "Range: 5 - 100"),
                IsEnabled("Overlay derivative", false), Press("Cancel"));
    EXPECT_FALSE(Doc().DataAt(0).bIsDerivative());
}

SStep Spin(const QString& sLabel, int iSteps, const QString& sShown)
{
    return Inspect([=](QWidget& dialog) {
        auto& edit = dynamic_cast<CNumberEdit&>(*pFindControl(dialog, sLabel));
        edit.stepBy(iSteps);
        EXPECT_EQ(edit.text(), sShown) << sLabel.toStdString();
    });
}

TEST_F(Tools, TheSpinButtonsKeepAValueInItsRangeAndStepAFieldWithoutANumberFromZero)
{
    OpenCurve("long", OfPoints(400));
    analyst.Run(Command::Derivative, Fill("Derivative order", ""), Spin("Derivative order", 1, "1"),
                Fill("Derivative order", "4"), Spin("Derivative order", 1, "4"), Fill("Number of points", "x"),
                Spin("Number of points", 1, "5"), Fill("Number of points", "500"), Spin("Number of points", -1, "101"),
                Press("Cancel"));
}

TEST_F(Tools, TheSmoothingOrderMayNotBeBelowTheDerivativeOrder)
{
    OpenCurve("cubic", STestCurve::Of([](double dX) { return std::pow(dX - 450, 3) / 6000; }, 500, 400));
    const SStep smoothingOrderHasFocus = Inspect([](QWidget& dialog) {
        const QWidget* pField = pFindControl(dialog, "Smoothing order");
        EXPECT_TRUE(pField == dialog.focusWidget() || pField->isAncestorOf(dialog.focusWidget()));
    });
    // The orders are compared only after every range, the number of points last.
    analyst.Run(Command::Derivative, Photo("derivative"), Fill("Derivative order", "4"), Fill("Smoothing order", "3"),
                Fill("Number of points", "500"), Press("Calculate"), ExpectMessage("between 5 and 49"),
                Fill("Number of points", "7"), Press("Calculate"), ExpectMessage("Parameter is unusual"),
                smoothingOrderHasFocus, Fill("Derivative order", "3"), Tick("Overlay derivative"), Press("Calculate"));
    ASSERT_EQ(Doc().GetSize(), 2);
    EXPECT_NEAR(Doc().DataAt(1).dGetDataByXValue(430), 0.001, 1e-9);
}

TEST_F(Tools, ASmoothingFunctionIsOnlyTakenWhenTheOtherFieldsSuitIt)
{
    OpenCurve("tea", TwoBands());
    analyst.Run(Command::Smooth, Photo("smooth"), Fill("Function type", "Mean"), Fill("Number of times", "50"),
                Fill("Function type", "Gaussian"), ExpectMessage("between 1 and 20"), Shows("Function type", "Mean"),
                HasTip("Number of times", "Range: 1 - 100"), Fill("Number of points", "8"), Press("Calculate"));
    const auto* pStep = Doc().DataAt(0).pGetProcessStep<CMeanSmoothStep>();
    ASSERT_TRUE(pStep);
    EXPECT_EQ(std::pair(pStep->m_iTimes, pStep->m_iPoints), std::pair(50, 8));
}

TEST_F(Tools, GaussianSmoothingMeetsTheLengthOfTheDataOnlyAfterTheDialog)
{
    OpenCurve("ten", OfPoints(10));
    analyst.Run(Command::Smooth, ExpectMessage("too few data points to calculate the smoothing"));

    CSmoothOptions options;
    options.m_eFunction = SmoothFunction::Gaussian;
    options.m_iGaussianPoints = 8;
    options.vSave();
    analyst.Run(Command::Smooth, Shows("Number of points", "7"), Fill("Number of points", "5"), Press("Calculate"),
                ExpectMessage("too few data points"));
    EXPECT_FALSE(Doc().DataAt(0).bHasProcYData());
    analyst.Run(Command::Smooth, Fill("Number of points", "3"), Press("Calculate"));
    EXPECT_TRUE(Doc().DataAt(0).pGetProcessStep<CGaussianSmoothStep>());
}

TEST_F(Tools, PointsSavedForLongerSpectraLetTheAnalystLeaveGaussianSmoothing)
{
    CSmoothOptions options;
    options.m_eFunction = SmoothFunction::Gaussian;
    options.m_iPoints = 101;
    options.vSave();
    OpenCurve("short", OfPoints(102));
    analyst.Run(Command::Smooth, Fill("Function type", "Mean"), Shows("Function type", "Mean"),
                Shows("Number of points", "50"), Fill("Function type", "Gaussian"), Fill("Function type", "Median"),
                Shows("Function type", "Median"), Press("Calculate"));
    const auto* pStep = Doc().DataAt(0).pGetProcessStep<CMedianSmoothStep>();
    ASSERT_TRUE(pStep);
    EXPECT_EQ(pStep->m_iPoints, 50);

    // Too short for any window: only Gaussian smoothing can be had.
    OpenCurve("ten", OfPoints(10));
    analyst.Run(Command::Smooth, Fill("Function type", "Savitsky-Golay"), ExpectMessage("between 5 and 4"),
                Shows("Function type", "Gaussian"), Press("Cancel"));
}

TEST_F(Tools, ThePeakThresholdIsInTheUnitShownAndComesBackAsItWasEntered)
{
    const auto bands = [](double dX) { return 40 + dBand(dX, 450, 5, 30) + dBand(dX, 550, 5, 3); };
    OpenCurve("filter", STestCurve::Of(bands, 600, 400), YMode::Transmittance);
    EXPECT_EQ(Doc().DataAt(0).PeakList().size(), 2);
    analyst.Run(Command::FindPeaks, HasTip("Threshold", "Range: 0.01 - 100.00"), Fill("Threshold", "5"),
                Photo("find-peaks"), Press("Calculate"));
    EXPECT_EQ(Doc().DataAt(0).PeakList().size(), 1);
    analyst.Run(Command::FindPeaks, Shows("Threshold", "5.00"), Press("Cancel"));

    OpenCurve("tea", TwoBands()).DataAt(0).m_run.m_bSolarPaintScan = true;
    Doc().DataAt(0).iIntegrate({.eMethod = IntegMethod::Romberg});
    analyst.Run(Command::FindPeaks, Fill("Threshold", "0.00004"), Press("Calculate"),
                ExpectMessage("between 0.0001 and 1"), Fill("Threshold", "0.5"), Press("Calculate"));
    EXPECT_EQ(Doc().DataAt(0).PeakSettings(), (SPeakSettings{IntegMethod::Rectangular, 0, 0.5}));
}

} // namespace

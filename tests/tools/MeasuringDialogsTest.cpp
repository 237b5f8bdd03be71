#include "tools/ToolWindow.h"

#include "framework/Printing.h"

namespace
{

SStep RightClickAt(double dX)
{
    return Inspect([=](QWidget& dialog) {
        const CDoubleRange y = Preview(dialog).pGetGraphs()->GetYRange();
        vClickAt(Preview(dialog), {dX, std::midpoint(y.dLow, y.dHigh)}, Qt::RightButton);
    });
}

/// A triangle of 1 Abs and 40 nm at its foot, on a level of 0.5 Abs.
STestCurve Triangle()
{
    return STestCurve::Of([](double dX) { return 0.5 + std::max(0.0, 1 - std::abs(dX - 500) / 20); }, 600, 400);
}

STestCurve Gaussian(double dBase, double dHeight)
{
    return STestCurve::Of([=](double dX) { return dBase + dBand(dX, 500, 10, dHeight); }, 600, 400);
}

TEST_F(Tools, AnAreaIsPickedOnTheGraphRecordedAndShownAgain)
{
    OpenCurve("triangle", Triangle());
    analyst.Run(
        Command::AreaCalculation, Shows("Start value", "600.0"), HasTip("Start value", "Range: 400.0 - 600.0 nm"),
        HasTip("End value", "Range: 400.0 - 600.0 nm"), Shows("S1 = ", "*****"), IsEnabled("OK", false),
        IsEnabled("Print", false), RightClickAt(480), Shows("Start value", "600.0"), Press("End"), Press("Start"),
        RightClickAt(450.2), Shows("Start value", "450.0"), Shows("End value", "400.0"), Fill("End value", "549.8"),
        Press("Calculate"), Shows("Start value", "550.0"), Shows("End value", "450.0"), Shows("S1 = ", "20.000"),
        Shows("S2 = ", "50.000"), Shows("S3 = ", "70.000"), Shows("Ave(S3) = ", "0.700"), Photo("area"), Press("OK"));

    analyst.Run(Command::AreaCalculation, Shows("End value", "450.0"), Shows("S3 = ", "70.000"),
                Fill("End value", "500"), Press("Calculate"), Press("OK"));
    ASSERT_EQ(Doc().DataAt(0).ProcessList().size(), 1) << "the new result replaces the old";
    EXPECT_NEAR(Doc().DataAt(0).pGetProcessStep<CAreaCalcStep>()->m_area.dS3, 35, 1e-9);

    Doc().vSetModes(XMode::Wavelength, YMode::Transmittance);
    analyst.Run(Command::AreaCalculation, Shows("S3 = ", "*****"), Press("Cancel"));
}

TEST_F(Tools, AnAreaStaysWithTheRangeThatItWasCalculatedFor)
{
    OpenTimeCurve("level", Level(2, 0, 60));
    // From End to Start, which for times is from the highest down.
    analyst.Run(Command::AreaCalculation, HasTip("Start value", "Range: 60.0 - 0.0 s"),
                HasTip("End value", "Range: 60.0 - 0.0 s"), Fill("Start value", "30"), Fill("End value", "10"),
                Press("Calculate"), Shows("Start value", "10.0"), Fill("Start value", "5"), Fill("End value", "61"),
                Press("Calculate"), ExpectMessage("between 0.0 and 60.0"), Press("OK"));
    const auto& step = *Doc().DataAt(0).pGetProcessStep<CAreaCalcStep>();
    EXPECT_EQ(std::tuple(step.m_dStart, step.m_dEnd, step.m_area.dS3), std::tuple(10, 30, 40));
}

TEST_F(Tools, AResultIsNotShownAgainForValuesThatHaveChangedSince)
{
    OpenCurve("triangle", Triangle());
    analyst.Run(Command::AreaCalculation, Fill("End value", "450"), Press("Calculate"), Press("OK"));
    analyst.Run(Command::HalfBandwidth, Fill("Peak value", "500"), Press("Calculation"), Press("OK"));
    analyst.Run(Command::AreaCalculation, Shows("S1 = ", "20.000"), Press("Cancel"));

    analyst.Run(Command::HighAbsCorrection, Press("Apply"), Press("OK"));
    analyst.Run(Command::Save);
    analyst.Run(Command::AreaCalculation, Shows("End value", "450.00"), Shows("S1 = ", "*****"),
                IsEnabled("Print", false), Press("Cancel"));
    analyst.Run(Command::HalfBandwidth, Shows("Peak value", "500.00"), IsEnabled("Print", false), Press("Calculation"),
                Press("OK"));
    analyst.Run(Command::HalfBandwidth, IsEnabled("Print", true), Press("Cancel"));
}

TEST_F(Tools, TheResultPageHasTheGraphIfAskedAndTheResultIsKeptWithoutAPrinter)
{
    OpenCurve("triangle", Triangle());
    if (!bHasPrinter())
    {
        analyst.Run(Command::AreaCalculation, Press("Calculate"), Press("Print"), ExpectMessage("printer"));
        EXPECT_TRUE(Doc().DataAt(0).pGetProcessStep<CAreaCalcStep>());
    }

    UsePdfPrinter(TempPath("area-plain.pdf"));
    analyst.Run(Command::AreaCalculation, Press("Calculate"), Press("Print"));
    EXPECT_EQ(
        PdfPages(TempPath("area-plain.pdf")).join("\f").simplified(),
        "triangle.UDS Area Calculation Calculation Range : 600.0 - 400.0 nm S1 = 20.000 Abs*nm S2 = 100.000 Abs*nm "
        "S3 = 120.000 Abs*nm (S3 = S1 + S2) Ave(S3) = 0.600 Abs*nm 1/1");

    analyst.Run(Command::AreaCalculation, Tick("Print spectrum"), Press("OK"));
    UsePdfPrinter(TempPath("area-graph.pdf"));
    analyst.Run(Command::AreaCalculation, Press("Print"));
    EXPECT_TRUE(PdfPages(TempPath("area-graph.pdf")).at(0).contains("Wavelength (nm)"));
}

TEST_F(Tools, TheHalfBandwidthOfABandAndOfADipAgree)
{
    for (const auto& [sName, curve] : {std::pair("dip", Gaussian(1, -1)), std::pair("band", Gaussian(0, 1))})
    {
        OpenCurve(sName, curve);
        analyst.Run(Command::HalfBandwidth, IsEnabled("OK", false), Press("Peak"), RightClickAt(500.2),
                    Press("Calculation"), Shows("Half bandwidth = ", "23.56"), Press("OK"));
    }
    UsePdfPrinter(TempPath("half-bandwidth.pdf"));
    analyst.Run(Command::HalfBandwidth, Shows("Peak value", "500.0"), Photo("half-bandwidth"),
                Inspect([](QWidget& dialog) { EXPECT_TRUE(Preview(dialog).pGetGraphs()->m_markers.halfBandwidth); }),
                Tick("Print spectrum"), Press("Print"));
    const QString sPage = PdfPages(TempPath("half-bandwidth.pdf")).at(0);
    EXPECT_TRUE(sPage.contains("Result of half bandwidth calculation") && sPage.contains("23.56"));
}

TEST_F(Tools, ARefusedHalfBandwidthWithdrawsTheResultBeforeIt)
{
    OpenCurve("band", Gaussian(0, 1));
    analyst.Run(Command::HalfBandwidth, Press("Calculation"), ExpectMessage("between 400.0 and 600.0"),
                Fill("Start value", "450"), Fill("End value", "550"), Fill("Peak value", "500"), Press("Calculation"),
                Shows("Start value", "550.0"), IsEnabled("OK", true), Fill("Peak value", "550"), Press("Calculation"),
                ExpectMessage("between Start and End"), Shows("Half bandwidth = ", "*****"), IsEnabled("OK", false),
                Fill("End value", "549.9"), Press("Calculation"), ExpectMessage("equal to End"),
                // On the upper flank nothing comes down to half the height, and that is not worth a message.
                Fill("Start value", "505"), Fill("End value", "450"), Fill("Peak value", "495"), Press("Calculation"),
                Shows("Half bandwidth = ", "*****"), Press("Cancel"));
    EXPECT_TRUE(Doc().DataAt(0).ProcessList().empty());
}

TEST_F(Tools, HighAbsCorrectionIsTriedOnACopyAndNeverAppliedTwice)
{
    CUVScanData& data = OpenCurve("dense", Gaussian(0.1, 2.9)).DataAt(0);
    analyst.Run(Command::HighAbsCorrection, IsEnabled("OK", false), HasTip("Correction mode 1", "Range: 0 - 100 %"),
                Fill("Correction mode 1", "90"), Press("Apply"), IsEnabled("OK", true), Photo("high-abs"),
                Tick("Correction mode 2"), IsEnabled("OK", false), Press("Cancel"));
    EXPECT_DOUBLE_EQ(data.dGetDataByXValue(500), 3);

    // Nine tenths of the lowest transmittance, 0.001, are stray light.
    const double dCorrected = -std::log10(0.0001 / 0.9991);
    analyst.Run(Command::HighAbsCorrection, Fill("Correction mode 1", "90"), Press("Apply"), Press("Apply"),
                Press("OK"));
    EXPECT_NEAR(data.dGetDataByXValue(500), dCorrected, 1e-9);
    const CDoubleRange y = Doc().GetYRange();
    EXPECT_GT(std::max(y.dLow, y.dHigh), dCorrected) << "the raised band is not cut off in the window";
    analyst.Run(Command::HighAbsCorrection, Shows("Correction mode 1", "90"), Press("OK"));
    EXPECT_NEAR(data.dGetDataByXValue(500), dCorrected, 1e-9);
}

TEST_F(Tools, AHighAbsCorrectionThatFailsOnTheDocumentIsReported)
{
    CUVScanData& data = OpenCurve("dense", Gaussian(0.1, 2.9)).DataAt(0);
    const auto spoil = Inspect([&](QWidget&) { data.vSetPoints({400, 401}, {1, NAN}, YMode::Absorbance); });
    analyst.Run(Command::HighAbsCorrection, Press("Apply"), spoil, Press("OK"), ExpectMessage("cannot be applied"),
                Press("Cancel"));
    EXPECT_TRUE(data.ProcessList().empty());
}

} // namespace

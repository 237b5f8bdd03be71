#include "libs/data/DataY.h"
#include "libs/processing/FilterSteps.h"
#include "libs/processing/ResultSteps.h"
#include "libs/processing/StepText.h"
#include "support/Analyst.h"
#include "support/processing/TestCurve.h"

using testing::ElementsAre;
using testing::IsNan;

namespace
{

CDataY Data(const STestCurve& curve, YMode eMode)
{
    CDataY data(XQuantity::Wavelength);
    data.vSetPoints(curve.x, curve.y, eMode);
    return data;
}

CDataY NoisyBand()
{
    return Data(STestCurve::Of([](double x) { return dBand(x, 500, 10, 3.5); }, 550, 450).WithNoise(0.01),
                YMode::Absorbance);
}

TEST(DataModes, PercentagesAtOrBelowZeroHaveNoAbsorbanceYetComeBack)
{
    CDataY data = Data({{600, 500, 400, 300}, {100, 1, 0, -0.1}}, YMode::Transmittance);
    ASSERT_TRUE(data.bSetYMode(YMode::Absorbance));
    EXPECT_THAT(Copied(data.YValues()), ElementsAre(0, 2, IsNan(), IsNan()));
    EXPECT_EQ(data.GetYRangeFromData(), (CDoubleRange{0, 2}));
    EXPECT_EQ(data.sFormatY(data.GetValue(1).y) + data.sFormatY(data.GetValue(2).y), "2.000*****");
    EXPECT_FALSE(data.bApplyStep(std::make_shared<CMeanSmoothStep>(1, 3)) || data.CalcData());

    ASSERT_TRUE(data.bSetYMode(YMode::Transmittance));
    EXPECT_THAT(Copied(data.YValues()), ElementsAre(100, 1, 0, -0.1));
}

TEST(DataModes, WavenumbersRunTheOtherWay)
{
    CDataY data = Data({{500, 400, 250}, {1, 2, 3}}, YMode::Absorbance);
    ASSERT_TRUE(data.bSetXMode(XMode::Wavenumber));
    EXPECT_EQ(data.GetXValueRange(), (CDoubleRange{20000, 40000}));
    EXPECT_EQ(data.dGetDataByXValue(22500), 1.5);
    EXPECT_EQ(data.GetYXUnits(), "Abs*cm-1");
    EXPECT_EQ(data.dGetIncMin(XMode::Energy, 4), 0.62);
    EXPECT_FALSE(CData2D(XQuantity::Time).bSetXMode(XMode::Wavenumber));
}

TEST(DataModes, OnlyMeaningfulConversionsAreOffered)
{
    EXPECT_FALSE(Data({{1}, {50}}, YMode::SampleEnergy).bSetYMode(YMode::Absorbance));

    CDataY data = Data({{500}, {10}}, YMode::Transmittance);
    EXPECT_FALSE(data.bSetYMode(YMode::Absorptivity));
    data.vSetConc(1e-4);
    ASSERT_TRUE(data.bSetYMode(YMode::LogAbsorptivity));
    EXPECT_DOUBLE_EQ(data.GetValue(0).y, 4);
    data.vFixYMode(true);
    EXPECT_FALSE(data.bSetYMode(YMode::Absorbance));
}

TEST(DataModes, AppendedReadingsShowInTheCurrentModes)
{
    CDataY data(XQuantity::Wavelength);
    data.vSetScale({200, 800}, {0, 2});
    EXPECT_EQ(data.GetXValueRange(), (CDoubleRange{200, 800}));

    data.vAppend(800, dFromReading(0.1, YMode::Absorbance, 6));
    data.bSetYMode(YMode::Transmittance);
    data.bSetXMode(XMode::Wavenumber);
    const auto uRevision = data.uGetRevision();
    data.vAppend(500, dFromReading(-0.001, YMode::Absorbance, 6));

    EXPECT_THAT(Copied(data.StoredCurve().y), ElementsAre(1, 6));
    EXPECT_THAT(Copied(data.XValues()), ElementsAre(12500, 20000));
    EXPECT_THAT(Copied(data.YValues()), AreNear({10, 1e-4}));
    EXPECT_EQ(data.uGetRevision(), uRevision);
    EXPECT_NEAR(data.GetYScale().dHigh, 10, 1e-9) << "a scale in Abs says nothing about percentages";
}

TEST(DataProcessing, WorksOnTheShownValuesAndResetRestoresTheMeasuredOnes)
{
    CDataY data = Data({{3, 2, 1}, {1, 100, 1}}, YMode::Transmittance);
    data.bSetYMode(YMode::Absorbance);
    ASSERT_TRUE(data.bApplyStep(std::make_shared<CMeanSmoothStep>(2, 3)));
    EXPECT_THAT(Copied(data.YValues()), AreNear({2, 16.0 / 9, 2}));

    data.bSetYMode(YMode::Transmittance);
    data.vResetData();
    EXPECT_THAT(Copied(data.YValues()), ElementsAre(1, 100, 1));
    EXPECT_TRUE(data.ProcessList().empty());
    EXPECT_FALSE(data.bHasProcYData());
}

TEST(DataProcessing, AFailureOrACopyLeavesTheDataAlone)
{
    CDataY data = NoisyBand();
    const std::vector<double> measured = Copied(data.YValues());
    EXPECT_FALSE(data.bApplyStep(std::make_shared<CMedianSmoothStep>(1, 103)) ||
                 data.bApplyStep(std::make_shared<CGaussianSmoothStep>(0, 5)) ||
                 data.bApplyStep(std::make_shared<CDerivativeStep>(5, 3, 2)));
    CDataY copy = data;
    ASSERT_TRUE(copy.bApplyStep(std::make_shared<CSGSmoothStep>(1, 9, 2)));

    EXPECT_EQ(Copied(data.YValues()), measured);
    EXPECT_TRUE(data.ProcessList().empty());
}

TEST(DataProcessing, ADerivativeKeepsItsModeUntilResetWhichKeepsTheSavedSteps)
{
    CDataY data = NoisyBand();
    data.vSetSavedSteps({std::make_shared<CMeanSmoothStep>(1, 5)});
    ASSERT_TRUE(data.bApplyStep(std::make_shared<CDerivativeStep>(9, 2, 3)));
    EXPECT_FALSE(data.bSetYMode(YMode::Transmittance));
    EXPECT_EQ(data.iGetYPrecision(), 6);

    data.vResetData();
    EXPECT_TRUE(data.bSetYMode(YMode::Transmittance));
    EXPECT_EQ(StoreSteps(data.ProcessList()).texts, QStringList{"Mean Smoothed, 5, 1"});
}

TEST(DataUnits, ADerivativeIsPerXUnitToItsOrder)
{
    const std::tuple<QString, QString, int, QString> cases[] = {
        {"Abs", "nm", 0, "Abs"}, {"Abs", "nm", 1, "Abs/nm"},        {"Abs", "nm", 2, "Abs/nm²"},
        {"%T", "s", 3, "%T/s³"}, {"Abs", "cm-1", 2, "Abs/(cm-1)²"}, {"Abs", "eV", 12, "Abs/eV¹²"}};
    for (const auto& [sY, sX, iOrder, sExpected] : cases)
        EXPECT_EQ(sDerivativeUnit(sY, sX, iOrder), sExpected) << iOrder;

    CDataY data = NoisyBand();
    ASSERT_TRUE(data.bApplyStep(std::make_shared<CDerivativeStep>(9, 2, 3)));
    EXPECT_EQ(data.GetYUnits(), "Abs/nm²");
    EXPECT_EQ(data.GetYXUnits(), "Abs/nm") << "an area takes one nm back";
    ASSERT_TRUE(data.bApplyStep(std::make_shared<CDerivativeStep>(9, 1, 3)));
    EXPECT_EQ(data.GetYXUnits(), "Abs/nm²");
    data.vResetData();
    EXPECT_EQ(data.GetYUnits(), "Abs");
    EXPECT_EQ(data.GetYXUnits(), "Abs*nm");
    ASSERT_TRUE(data.bApplyStep(std::make_shared<CDerivativeStep>(9, 1, 3)));
    EXPECT_EQ(data.GetYXUnits(), "Abs") << "the area of a first derivative is in the Y unit";
}

TEST(DataProcessing, ACorrectionDropsTheResultsOfTheValuesThatItReplaces)
{
    const auto pArea = std::make_shared<CAreaCalcStep>(500, 450, SAreaResult{}, "nm", "Abs*nm", 3);
    CDataY smoothed = NoisyBand();
    ASSERT_TRUE(smoothed.bApplyStep(std::make_shared<CMeanSmoothStep>(1, 5)));
    smoothed.bReplaceProcessStep(pArea);
    CDataY corrected = smoothed;

    ASSERT_TRUE(smoothed.bHighAbsCorrection({40, false}));
    corrected.vSetCorrected(Copied(smoothed.YValues()), YMode::Absorbance, {});
    for (const CDataY& data : {smoothed, corrected})
    {
        EXPECT_FALSE(data.pGetProcessStep<CAreaCalcStep>());
        EXPECT_TRUE(data.pGetProcessStep<CMeanSmoothStep>());
    }
}

TEST(DataProcessing, ANewHighAbsCorrectionReplacesTheEarlierOne)
{
    CDataY once = NoisyBand();
    ASSERT_TRUE(once.bHighAbsCorrection({40, true}) && once.bApplyStep(std::make_shared<CMeanSmoothStep>(1, 5)));

    CDataY twice = NoisyBand();
    ASSERT_TRUE(twice.bApplyStep(std::make_shared<CMeanSmoothStep>(1, 5)) && twice.bHighAbsCorrection({90, false}) &&
                twice.bHighAbsCorrection({40, true}));
    EXPECT_EQ(Copied(twice.YValues()), Copied(once.YValues()));
    EXPECT_EQ(StoreSteps(twice.ProcessList()).texts,
              (QStringList{"High Abs Correction, 40, 1", "Mean Smoothed, 5, 1"}));

    CDataY reopened = Data({Copied(once.XValues()), Copied(once.YValues())}, YMode::Absorbance);
    reopened.vSetSavedSteps(once.ProcessList());
    EXPECT_TRUE(reopened.bHighAbsCorrection({40, true}));
    EXPECT_FALSE(reopened.bHighAbsCorrection({50, true}));
    EXPECT_EQ(Copied(reopened.YValues()), Copied(once.YValues()));
}

} // namespace

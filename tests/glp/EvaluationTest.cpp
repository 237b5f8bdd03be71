#include "glp/Evaluation.h"
#include "framework/Numbers.h"
#include "glp/Figures.h"
#include "glp/ResultTables.h"
#include "libs/processing/FilterSteps.h"
#include "libs/spectrum/UVTimeData.h"
#include "support/Analyst.h"
#include "support/spectrum/TestScans.h"

#include <QRegularExpression>

#include <gmock/gmock.h>

using enum GLPType;
using testing::ElementsAre;

namespace
{
/// A triangle of that width at half its height, on a level base.
std::unique_ptr<CUVWaveData> pLine(Model iModel, double dCentre, double dWidth)
{
    const int iDecimals = ModelInfo(iModel).iWavelengthDecimals;
    const auto line = [=](double x) { return 2 + 60 * std::max(0.0, 1 - std::abs(x - dCentre) / dWidth); };
    auto pScan = pTestScan("line", STestCurve::Of(line, 662, 650, std::pow(10, -iDecimals)), YMode::SampleEnergy);
    pScan->vSetXPrecision(iDecimals);
    return pScan;
}

QStringList Shown(const CGLPResult& result)
{
    return {result.m_items.front().m_sData, result.sGetResultText()};
}
} // namespace

TEST(Evaluation, ADeviationIsJudgedAsItIsShown)
{
    const CUVMethod method(Model::Q4710);
    const CGLPEvaluation evaluation(D2At656, method);
    const std::pair<double, QStringList> cases[] = {{656.1, {"0.00", "OK"}},   {656.4, {"+0.30", "OK"}},
                                                    {655.8, {"-0.30", "OK"}},  {656.41, {"+0.31", "NG"}},
                                                    {655.79, {"-0.31", "NG"}}, {700, {"", "Not measurable"}}};
    for (const auto& [dCentre, shown] : cases)
        EXPECT_EQ(Shown(evaluation.WLAccuracy(*pLine(Model::Q4710, dCentre, 0.5))), shown) << dCentre;
}

TEST(Evaluation, EachModelMeasuresTheWidthOfALineInItsOwnWay)
{
    struct SCase
    {
        Model iModel;
        double dWidth;
        const char* pShown;
    };
    const SCase cases[] = {
        {Model::Q6300, 1.42, "1.6"},       // To the first points below half height, 0.8 nm to each side.
        {Model::Q6400, 1.42, "1.5"},       // 0.7 nm to the one side and 0.8 nm to the other.
        {Model::Q9100, 1.42, "1.5"},       // 1.42 + 0.04.
        {Model::Q8800, 0.125, "0.1250"},   // Interpolated.
        {Model::QH3550AD, 0.125, "0.125"}, // Likewise.
        {Model::Q3500, 0.125, "0.14"},
    };
    for (const auto& [iModel, dWidth, pShown] : cases)
    {
        const CUVMethod method(iModel);
        EXPECT_EQ(Shown(CGLPEvaluation(Resolution, method).Resolution(*pLine(iModel, 656.1, dWidth)))[0], pShown);
    }
}

TEST(Evaluation, TheTallestPeakWinsAndOfEqualOnesTheNearest)
{
    const STestCurve curve{{1, 2, 3, 4, 5, 6, 7}, {0, 5, 0, 3, 0, 5, 0}};
    const CPeakList peaks{{.iApex = 1}, {.iApex = 3}, {.iApex = 5}};
    EXPECT_EQ(ChoosePeak(curve, peaks, 4.1, PeakChoice::Tallest), 5);
    EXPECT_EQ(ChoosePeak(curve, peaks, 3.9, PeakChoice::Tallest), 1);
    EXPECT_EQ(ChoosePeak(curve, peaks, 4.1, PeakChoice::Nearest), 3);
    EXPECT_FALSE(WidthAtHeight(curve, 1, -1, EdgeRule::FirstBelow));
    EXPECT_DOUBLE_EQ(dTrimmedMean({9, 1, 2, 3, -50}), 2);
}

TEST(Evaluation, FlatnessComparesStretchesWhoseLengthDependsOnTheBlock)
{
    // On a slope of 1e-5 per nm, half the spread is half the distance of the first and the last stretch.
    const auto pScan = pTestScan("slope", STestCurve::Of([](double x) { return 1e-5 * x; }, 900, 200));
    CUVMethod method(Model::Q3500);
    method.m_glp.m_blocks = {{{true, 800, 500, 0.001}, {true, 800, 505, 0.002}, {false}, {false}, {false}}};
    const CGLPResult result = CGLPEvaluation(Flatness, method).Flatness(*pScan);
    ASSERT_EQ(result.m_items.size(), 2);
    EXPECT_EQ(result.m_items[0].m_sData, "+/-0.00125");
    EXPECT_EQ(result.m_items[1].m_sData, "+/-0.00145");
    EXPECT_EQ(result.m_items[1].m_iJudgement, GLPJudgement::Ok);
    EXPECT_EQ(result.sGetResultText(), "NG");

    const CUVMethod means(Model::Q8800);
    pScan->bApplyStep(std::make_shared<CSGSmoothStep>(1, 7, 3));
    EXPECT_EQ(Shown(CGLPEvaluation(Flatness, means).Flatness(*pScan))[0], "+/-0.00340");
}

TEST(Evaluation, StabilityAveragesOverTheModelsStretch)
{
    // The first stretch has its middle at half its length, and the last ends at 600 s.
    const auto pScan = pTestScan<CUVTimeData>("drift", STestCurve::Of([](double t) { return 1e-4 * t; }, 0, 600));
    for (const auto& [iModel, pShown] :
         {std::pair(Model::Q6300, "0.06000"), {Model::Q4710, "0.05905"}, {Model::QH3550, "0.05405"}})
    {
        const CUVMethod method(iModel);
        EXPECT_EQ(Shown(CGLPEvaluation(Stability, method).Stability(*pScan))[0], pShown);
    }
}

// A spread is printed beside the highest and the lowest reading that it is taken from, and is theirs as printed:
// 0.000125 and -0.000025 print as 0.00013 and -0.00003, so the spread is 0.00016, and half of it 0.00008.
TEST(Evaluation, ASpreadIsThatOfThePrintedHighestAndLowest)
{
    const STestCurve readings{{0, 1, 2, 3}, {0.000125, 0.00001, -0.000025, 0}};
    const auto pTime = pTestScan<CUVTimeData>("baseline", readings);
    const CUVMethod method(Model::Q6300);
    const std::pair<CGLPResult, bool> cases[] = {
        {CGLPEvaluation(Stability, method).Stability(*pTime), false},
        {CGLPEvaluation(Noise, method).Noise(*pTime), true},
    };
    for (const auto& [result, bHalf] : cases)
    {
        const SGLPItem& item = result.m_items.front();
        const QRegularExpressionMatch match = QRegularExpression(R"(Max\. (\S+), Min\. (\S+))").match(item.m_sDetail);
        ASSERT_TRUE(match.hasMatch()) << item.m_sDetail.toStdString();
        EXPECT_EQ(match.captured(1), "0.00013");
        EXPECT_EQ(match.captured(2), "-0.00003");
        const double dSpan = match.captured(1).toDouble() - match.captured(2).toDouble();
        EXPECT_EQ(item.m_sData, bHalf ? "+/-" + sFixed(dSpan / 2, 5) : sFixed(dSpan, 5)) << item.m_sName.toStdString();
    }
}

TEST(Evaluation, StrayLightBelowTheShuttersLevelPassesWhereItKeepsItsSign)
{
    const CUVMethod withSign(Model::QH3550AD);
    const CUVMethod without(Model::QH3550);
    EXPECT_THAT(Shown(CGLPEvaluation(StrayNaI, withSign).StrayLight(0.03, 0.01, false)), ElementsAre("-0.0200", "OK"));
    EXPECT_THAT(Shown(CGLPEvaluation(StrayNaI, withSign).StrayLight(0.01, 0.03, false)), ElementsAre("0.0200", "NG"));
    EXPECT_THAT(Shown(CGLPEvaluation(StrayNaI, without).StrayLight(0.03, 0.01, false)), ElementsAre("0.0200", "NG"));
}

TEST(Evaluation, OneBadReadingFailsItsFilterAndTheCheck)
{
    const CUVMethod method(Model::Q9100);
    const CGLPResult result = CGLPEvaluation(PhotAccuracy, method)
                                  .PhotAccuracy({{0.304, 0.296, 0.3, 0.30009, 0.29812}, {0.5, 0.5046, 0.5, 0.5, 0.5}});
    QStringList differences;
    for (const SGLPReading& reading : result.m_sets[0].m_readings)
        differences << reading.m_sDiff;
    EXPECT_THAT(differences, ElementsAre("+0.004", "-0.004", "0.000", "0.000", "-0.002"));
    EXPECT_EQ(result.m_sets[0].iJudgement(), GLPJudgement::Ok);
    EXPECT_EQ(result.sGetResultText(), "NG");
    // The window, its printout and the summary's details mark the reading that failed, where it was judged.
    for (const bool bScanLayout : {false, true})
    {
        QStringList marked;
        for (const QStringList& row : ResultTable(result, bScanLayout).rows)
            marked << row.filter(" NG");
        EXPECT_THAT(marked, ElementsAre("+0.005 NG")) << bScanLayout;
    }

    // The first repetition is within the certificate's tolerance, but the third is 0.004 from the mean.
    const CGLPEvaluation jp(JPPhotAccuracy, method);
    const CGLPResult scattered = jp.JPPhotAccuracy({{0.5, 0.5, 0.5}, {0.5, 0.5, 0.5}, {0.5, 0.506, 0.5}});
    EXPECT_EQ(scattered.m_sets[0].iJudgement(), GLPJudgement::Ok);
    EXPECT_EQ(scattered.m_sets[3].m_readings[1].m_sDiff, "-0.004");
    EXPECT_EQ(scattered.sGetResultText(), "NG");
    EXPECT_EQ(jp.JPPhotAccuracy({{0.5, kNoValue, 0.5}}).sGetResultText(), "Not measurable");
}

TEST(Evaluation, APhotometricDeviationIsRoundedToTheTolerancesDecimalsAndJudgedAsShown)
{
    // The first filter is certified at 0.300 with a tolerance of 0.004.
    const CUVMethod method(Model::Q9100);
    const CGLPEvaluation evaluation(PhotAccuracy, method);
    const std::tuple<double, const char*, GLPJudgement> cases[] = {
        {0.304, "+0.004", GLPJudgement::Ok},   {0.30409, "+0.004", GLPJudgement::Ok},
        {0.30449, "+0.004", GLPJudgement::Ok}, {0.3045, "+0.005", GLPJudgement::Ng},
        {0.29551, "-0.004", GLPJudgement::Ok}, {0.2955, "-0.005", GLPJudgement::Ng},
        {0.30049, "0.000", GLPJudgement::Ok},  {0.2994, "-0.001", GLPJudgement::Ok},
    };
    for (const auto& [dReading, pShown, iJudgement] : cases)
    {
        const SGLPReading reading = evaluation.PhotAccuracy({{dReading}}).m_sets[0].m_readings[0];
        EXPECT_EQ(reading.m_sDiff, pShown) << dReading;
        EXPECT_EQ(reading.m_sScope, "+/-0.004") << dReading;
        EXPECT_EQ(reading.m_iJudgement, iJudgement) << dReading;
    }
}

#include "framework/File.h"
#include "libs/files/UVPhotFile.h"
#include "libs/quantitation/ResultTable.h"
#include "support/Analyst.h"
#include "support/processing/TestCurve.h"
#include "support/quantitation/TestRuns.h"

#include <gtest/gtest.h>

#include <numbers>

namespace
{
double dFirstResult(const STestRun& run)
{
    return run.pRun()->m_unknowns.dGetResult(0, 0);
}

std::unique_ptr<CPhotometryRun> pReopened(const QString& sPath)
{
    const CUVPhotFile file(*pOpenFile(sPath));
    file.vCheckGood();
    return std::make_unique<CPhotometryRun>(file.m_params);
}
} // namespace

TEST(PhotometryRun, CorrectsReadingsByTheirNeighbours)
{
    const struct
    {
        std::vector<double> wavelengths;
        std::vector<double> readings;
        double dValue;
    } cases[] = {{{500}, {0.3}, 0.3}, {{500, 600}, {0.5, 0.125}, 0.375}, {{400, 450, 600}, {0.2, 0.9, 0.6}, 0.6}};
    for (const auto& [wavelengths, readings, dValue] : cases)
    {
        STestRun run;
        run.WithoutStandards(CalibType::First).samples = {{readings}};
        run.Quant().m_wavelengths = wavelengths;
        EXPECT_DOUBLE_EQ(dFirstResult(run), dValue);
    }
}

TEST(PhotometryRun, CalibratesPercentReadingsAsAbsorbances)
{
    STestRun run;
    run.Standards({{0, 100}, {2, 1}}).Samples({10, 0}).method.m_instr.m_iDataMode = YMode::Transmittance;
    const auto pRun = run.pRun();
    EXPECT_EQ(pRun->m_unknowns.dGetResult(0, 0), 1);
    EXPECT_TRUE(std::isnan(pRun->m_unknowns.dGetResult(1, 0)));
    EXPECT_EQ(pRun->m_settings.GetYUnits(), "Abs");
    EXPECT_EQ(run.WithoutStandards().pRun()->m_settings.GetYUnits(), "%T");
}

TEST(PhotometryRun, ComputesRatios)
{
    const struct
    {
        std::vector<double> readings;
        RatioOperand iOperand;
        double dRatio;
    } cases[] = {{{0.6, 0.2}, RatioOperand::Plus, 6.5},
                 {{0.6, 0.2}, RatioOperand::Minus, -3.5},
                 {{0.6, 0.2, 0.1}, RatioOperand::Times, 12.5}};
    STestRun run;
    run.WithoutStandards().Quant().m_iQuantType = QuantType::Ratio;
    run.Quant().m_kFactors = {2, 4, 5};
    for (const auto& [readings, iOperand, dRatio] : cases)
    {
        run.Quant().m_wavelengths.resize(readings.size(), 600);
        run.Quant().m_iRatioOperand = iOperand;
        run.samples = {{readings}};
        EXPECT_EQ(dFirstResult(run), dRatio);
    }
    run.samples = {{{0.6, 0.1, 0.1}}};
    EXPECT_TRUE(std::isnan(dFirstResult(run)));
}

TEST(PhotometryRun, TakesValuesFromScans)
{
    // A Gaussian band of height 0.16 and sigma 6 nm, on a background of 0.05. Its feet lie 20 nm from the apex, where
    // it has fallen below 1/200 of its height; height and area are above the chord between them.
    const double dFoot = 0.16 * std::exp(-std::pow(20 / 6.0, 2) / 2);
    const struct
    {
        QuantType iType;
        double dValue;
    } cases[] = {{QuantType::PeakHeight, 0.16 - dFoot},
                 {QuantType::PeakArea,
                  0.16 * 6 * std::sqrt(2 * std::numbers::pi) * std::erf(20 / 6.0 / std::numbers::sqrt2) - 40 * dFoot},
                 {QuantType::Derivative, 0.16 / 6 * std::exp(-0.5)}};
    for (const auto [iType, dValue] : cases)
    {
        const auto pRun = STestRun().Scanning(iType).pRun();
        EXPECT_NEAR(pRun->m_unknowns.dGetValue(0, 0) / dValue, 1, 1e-3);
        EXPECT_NEAR(pRun->m_unknowns.dGetResult(0, 0), 1.5, 1e-6);
    }

    STestRun elsewhere;
    elsewhere.Scanning(QuantType::PeakArea).Quant().m_dPeakApex = 520;
    EXPECT_TRUE(std::isnan(elsewhere.pRun()->m_unknowns.dGetValue(0, 0))) << "no peak is not an area of 0";
}

TEST(PhotometryRun, AScanThatWasCutShortCostsNoOtherItsValue)
{
    const auto pRun = STestRun().Scanning(QuantType::PeakHeight).TableSamples({{{}, {}, {}}}).pRun();
    CUVUnknownData& unknowns = pRun->m_unknowns;
    const auto scanTo = [](double dEnd) {
        return STestCurve::Of([](double x) { return dBand(x, 500, 6, 0.5); }, 550, dEnd);
    };
    for (int iRep = 0; const double dEnd : {495, 450, 495})
        unknowns.vSetScan(0, iRep++, scanTo(dEnd));
    // The band's feet lie 20 nm from its apex, where it has fallen below 1/200 of its height; the height is above the
    // chord between them.
    EXPECT_NEAR(unknowns.dGetValue(0, 1), 0.5 - dBand(520, 500, 6, 0.5), 1e-12);
    EXPECT_TRUE(std::isnan(unknowns.dGetValue(0, 0)) && std::isnan(unknowns.dGetValue(0, 2)));
    EXPECT_EQ(pReopened(sSaveRun(*pRun))->m_unknowns.ShownReadings(0, 0).at(50), 0.5);
}

TEST(PhotometryRun, ABlankCorrectsTheSamplesAfterIt)
{
    STestRun run;
    run.Samples({0.160, 0.030, 0.160, 0.050, 0.160}).numbers = {1, 0, 2, 0, 3};
    const auto pRun = run.pRun();
    for (int iSample = 0; const double dConc : {1.5, 0.0, 1.3, 0.0, 1.1})
        EXPECT_EQ(pRun->m_unknowns.dGetResult(iSample++, 0), dConc);
}

TEST(PhotometryRun, CorrectsConcentrationsOnlyWhenTheTableAsksForIt)
{
    STestRun run;
    run.TableSamples({{0.160}}).table.m_entries[0] = {
        .m_dWeightSetting = 2, .m_dSolvent = 50, .m_dDilutionRatio = 10, .m_dRevisionCoef = 0.5};
    EXPECT_EQ(dFirstResult(run), 1.5);
    run.table.m_bConcRevision = true;
    EXPECT_EQ(dFirstResult(run), 187.5);
}

TEST(PhotometryRun, GroupsStatisticsPastBlanksAndInterruptSamples)
{
    STestRun run;
    run.Statistics(3).Samples({0.11, 0.01, 0.21, 0.91, 0.31, 0.41}).numbers = {1, 0, 2, -1, 3, 4};
    const auto pRun = run.pRun();
    for (int iSample = 0; iSample < 6; ++iSample)
        EXPECT_EQ(pRun->m_unknowns.Statistics(iSample).has_value(), iSample == 4) << iSample;
    EXPECT_DOUBLE_EQ(pRun->m_unknowns.Statistics(4)->dMean, 2);
    EXPECT_DOUBLE_EQ(pRun->m_unknowns.Statistics(4)->dSD, 1);

    const auto pPairs = STestRun().Statistics(2).TableSamples({{0.11, 0.21}, {0.31, {}}}).pRun();
    EXPECT_FALSE(pPairs->m_unknowns.Statistics(0));
    EXPECT_DOUBLE_EQ(pPairs->m_unknowns.Statistics(1)->dMean, 2);

    // Until its second sample is measured, a pair has no statistics, as when the series has ended before it.
    const auto pWaiting = STestRun().Statistics(2).TableSamples({{0.11, 0.21}, {{}, {}}, {0.31, 0.41}}).pRun();
    for (int iSample = 0; iSample < 3; ++iSample)
        EXPECT_FALSE(pWaiting->m_unknowns.Statistics(iSample)) << iSample;
}

TEST(PhotometryRun, ChecksEachStandardAgainstTheCurve)
{
    // The line is 0.05 + 1.15 c, and the residuals are -0.05, 0.1 and -0.05.
    const auto pRun = STestRun().Standards({{0, 0}, {1, 1.3}, {2, 2.3}}).pRun();
    const SStandardCheck& second = pRun->m_standards.Check(1);
    EXPECT_NEAR(second.dDiff, 0.1 / 1.15, 1e-14);
    EXPECT_NEAR(second.dRelDiff, 10 / 1.15, 1e-12);
    EXPECT_NEAR(second.dTStat, 2 / std::sqrt(3), 1e-12);
    EXPECT_TRUE(std::isnan(pRun->m_standards.Check(0).dRelDiff));

    const auto pExact = STestRun().pRun();
    EXPECT_EQ(pExact->m_standards.Check(1).dDiff, 0);
    EXPECT_TRUE(std::isnan(pExact->m_standards.Check(1).dTStat)) << "not a quotient of rounding errors";
}

TEST(PhotometryRun, CountsOnlyStandardsThatDiffer)
{
    const struct
    {
        std::vector<CDoublePt> standards;
        CalibType iType;
        bool bForceZero;
        bool bEnough;
    } cases[] = {{{{1, 0.1}, {2, 0.2}, {2, 0.3}}, CalibType::Second, false, false},
                 {{{1, 0.1}, {2, 0.2}, {2, 0.3}}, CalibType::Second, true, true},
                 {{{1, 0.1}, {2, 0.1}}, CalibType::First, false, false},
                 {{{0, 0.01}, {2, 0.2}}, CalibType::Segmented, true, true},
                 {{{0, 0.01}}, CalibType::Segmented, true, false}};
    for (const auto& [standards, iType, bForceZero, bEnough] : cases)
        EXPECT_EQ(STestRun().Standards(standards).pRun()->m_standards.bHasEnoughFor(iType, bForceZero), bEnough);
}

TEST(PhotometryRun, GrowsAndIsRemeasuredReadingByReading)
{
    STestRun plan;
    plan.TableSamples({{{}}, {{}}}).Quant().m_standards[0] = {.m_dConc = 0, .m_bManual = true, .m_dValue = 0.010};
    CPhotometryRun run(plan.method, plan.method.RunConditions(), plan.table);
    EXPECT_EQ(run.m_unknowns.sGetUnkSampName(1), "2 B");
    EXPECT_FALSE(run.m_standards.bHasReadings());
    EXPECT_TRUE(run.Curve().bIsEmpty());

    run.m_standards.vSetReadings(2, 0, {0.410});
    run.m_unknowns.vSetReadings(1, 0, {0.160});
    run.m_unknowns.iInsertSample(0, run.m_unknowns.iNextSampleNo());
    run.vRecalculate();
    EXPECT_EQ(run.m_unknowns.sGetUnkSampName(0), "3");
    EXPECT_EQ(run.m_unknowns.dGetResult(2, 0), 0.75);

    run.m_standards.vSetReadings(2, 0, {0.210});
    run.vRecalculate();
    EXPECT_EQ(run.m_unknowns.dGetResult(2, 0), 1.5);
}

TEST(PhotometryFile, GivesTheSameResultsWhateverTheOptionsAreLater)
{
    CCalibOptions options;
    options.m_iDirection = CalibDirection::ConcOfValue;
    options.vSave();

    STestRun table(Model::Q3500);
    table.Standards({{0, 0}, {1, 1.3}, {2, 2.3}}).Statistics(1).TableSamples({{0.2, 0.3}, {0.4, {}}});
    table.table.m_bConcRevision = true;
    table.table.m_entries[1].m_dSolvent = 25;
    table.method.vSetSamplingDevice(SamplingDevice::AutoSampler);
    std::vector<std::unique_ptr<CPhotometryRun>> runs;
    runs.push_back(table.pRun());
    runs.push_back(STestRun().Scanning(QuantType::PeakArea).pRun());
    runs.push_back(STestRun().OnStage({{0.1, 0.2}, {0.3, {}}}).pRun());
    runs.push_back(STestRun().Samples({}).pRun());

    options.m_iDirection = CalibDirection::ValueOfConc;
    options.vSave();
    for (const auto& pRun : runs)
    {
        const auto pRead = pReopened(sSaveRun(*pRun));
        EXPECT_EQ(pRead->ToRecord(), pRun->ToRecord());
        EXPECT_EQ(pRead->m_settings.m_instr, pRun->m_settings.m_instr);
        EXPECT_EQ(CResultTable(pRead->m_unknowns).Listed().sText(), CResultTable(pRun->m_unknowns).Listed().sText());
    }
}

TEST(PhotometryFile, IsRefusedWhenItContradictsItself)
{
    using Damage = void (*)(CPhotParamsObj&);
    const Damage damages[] = {
        [](CPhotParamsObj& r) { r.m_unknowns.m_samples[0].m_measurements.clear(); },
        [](CPhotParamsObj& r) { r.m_standards.m_iMeasurementsEach = 0; },
        [](CPhotParamsObj& r) { r.m_standards.m_samples[1].m_measurements[0].m_readings.pop_back(); },
        [](CPhotParamsObj& r) { r.m_unknowns.m_scanWavelengths[5] = 900; },
        [](CPhotParamsObj& r) { r.m_coords.resize(2); },
        [](CPhotParamsObj& r) { r.m_coords.resize(1); },
        [](CPhotParamsObj& r) { r.m_iResultType = 3; },
        [](CPhotParamsObj& r) { r.m_quant[QString("QuantType")] = 0; },
        [](CPhotParamsObj& r) { r.m_quant[QString("ConcPrecision")] = 400; },
    };
    for (const Damage& vDamage : damages)
    {
        CUVPhotFile file(CMasterDirObj(FileType::Photometry),
                         STestRun().Scanning(QuantType::PeakArea).pRun()->ToRecord());
        vDamage(file.m_params);
        vWriteFile(TempPath("bad.UDQ"), [&](QIODevice& out) { ASSERT_TRUE(file.bWrite(out)); });
        EXPECT_THROW(pReopened(TempPath("bad.UDQ")), CArchiveException) << &vDamage - damages;
    }
}

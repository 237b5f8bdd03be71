#include "framework/Automation.h"
#include "framework/File.h"
#include "libs/files/DispParamObj.h"
#include "libs/files/ScanDataObj.h"
#include "libs/processing/FilterSteps.h"
#include "libs/spectrum/ScanTables.h"
#include "libs/spectrum/UVTimeData.h"
#include "support/Analyst.h"
#include "support/PrivateBus.h"
#include "support/spectrum/TestScans.h"

namespace
{

std::vector<double> Apexes(const CUVScanData& data)
{
    std::vector<double> apexes;
    for (const CPeak& peak : data.PeakList())
        apexes.push_back(data.GetValue(peak.iApex).x);
    return apexes;
}

TEST(ScanData, RecordsHoldRawOrShownValuesAndLeaveTheSourceAlone)
{
    const auto pData = pTestScan("tea", TwoBands(0.05));
    pData->m_sFileName = "tea.UDS";
    pData->bSetYMode(YMode::Transmittance);
    ASSERT_TRUE(pData->bApplyStep(std::make_shared<CMeanSmoothStep>(2, 7)));
    const std::vector<double> smoothed = Copied(pData->YValues());

    CUVWaveData raw;
    raw.vInitScanData(pData->CreateScanObj(false));
    CUVWaveData processed;
    processed.vInitScanData(pData->CreateScanObj(true));

    EXPECT_EQ(Copied(raw.YValues()), TwoBands(0.05).y);
    EXPECT_THAT(Copied(raw.XValues()), AreNear(TwoBands(0.05).x));
    EXPECT_EQ(raw.sFormatX(raw.GetValue(1).x), "699.95");
    EXPECT_EQ(raw.m_sName + raw.m_sFileName + raw.m_run.m_sOperator, "teatea.UDSAda");
    EXPECT_EQ(processed.eGetYMode(), YMode::Transmittance);
    EXPECT_EQ(Copied(processed.YValues()), smoothed);
    EXPECT_EQ(Copied(pData->YValues()), smoothed);
    EXPECT_TRUE(pData->bHasProcYData());
}

TEST(ScanData, RecordsThatMakeNoSenseAreRefused)
{
    const std::function<void(CScanDataObj&)> damages[] = {[](auto& scan) { scan.m_iYMode = 7; },
                                                          [](auto& scan) { scan.m_dStepX = 0; },
                                                          [](auto& scan) { scan.m_dFirstX = NAN; },
                                                          [](auto& scan) {
                                                              scan.m_x = {1, 3, 2};
                                                          },
                                                          [](auto& scan) {
                                                              scan.m_x = {1, 2};
                                                          }};
    for (const auto& damage : damages)
    {
        CScanDataObj scan{.m_y = {1, 2, 3}};
        damage(scan);
        EXPECT_THROW(CUVWaveData().vInitScanData(scan), CArchiveException);
    }
}

TEST(ScanData, PeaksFollowTheValuesAndTheThresholdFollowsTheMode)
{
    const auto pData = pTestScan("tea", TwoBands());
    EXPECT_EQ(Apexes(*pData), (std::vector{550.0, 400.0}));
    EXPECT_EQ(pData->iIntegrate({.dThreshold = 0.5}), 1);

    pData->bSetYMode(YMode::Transmittance);
    EXPECT_EQ(pData->PeakSettings().dThreshold, 50);
    EXPECT_THAT(Apexes(*pData), AreNear({450}, 10)) << "the window between the two bands";

    pData->bSetYMode(YMode::Absorbance);
    ASSERT_TRUE(pData->bApplyStep(std::make_shared<CDerivativeStep>(7, 1, 3)));
    EXPECT_EQ(pData->iIntegrate({.dThreshold = 0.001}), 0);
    pData->vResetData();
    EXPECT_EQ(Apexes(*pData), (std::vector{550.0, 400.0}));
}

TEST(ScanData, EvaluationReturnsFromADisplayRecordInDisplayUnits)
{
    const auto pData = pTestScan<CUVTimeData>("rate", {{0, 30, 60}, {90, 80, 50}}, YMode::Transmittance);
    pData->iIntegrate({IntegMethod::Romberg, 2, 5});
    pData->vSetKinetics(0, 30, 2.5);
    CDispParamObj display;
    pData->vStoreEvaluation(display);

    CUVTimeData read;
    read.vInitScanData(pData->CreateScanObj(false));
    read.vInitEvaluation(display);
    EXPECT_EQ(read.PeakSettings(), (SPeakSettings{IntegMethod::Romberg, 2, 5}));
    EXPECT_DOUBLE_EQ(read.KineticData().dActivity, -50);
}

TEST(ScanData, ArithmeticCanBeResetButNormalizationCannot)
{
    const auto pFirst = pTestScan("A", {{600, 500}, {50, 80}}, YMode::Transmittance);
    const auto pSecond = pTestScan("B", {{500, 600}, {1, 0}});
    const auto pTimes = std::make_shared<CSpectralArithmeticStep>("A", "B", 1, 1, SpectralOperator::Times);

    EXPECT_FALSE(pFirst->bSpectralCalc(pTimes, pTestScan("C", TwoBands()).get()) || pFirst->bIsProcessed());
    ASSERT_TRUE(pFirst->bSpectralCalc(pTimes, pSecond.get()));
    EXPECT_THAT(Copied(pFirst->YValues()), AreNear({50, 8}));
    EXPECT_FALSE(pFirst->bHighAbsCorrection({50})) << "it would drop the arithmetic";
    pFirst->vResetData();
    EXPECT_FALSE(pFirst->bIsProcessed());

    ASSERT_TRUE(pFirst->bStandardization(500, 100));
    pFirst->vResetData();
    EXPECT_THAT(Copied(pFirst->YValues()), AreNear({62.5, 100}));
    EXPECT_TRUE(pFirst->bIsProcessed());
}

TEST(ScanData, OneSpectrumThatIsTooShortDoesNotStopTheOthers)
{
    const auto pShort = pTestScan("short", {{2, 1}, {0, 0}});
    const auto pLong = pTestScan("long", TwoBands());
    EXPECT_FALSE(bApplyToAll({pShort.get(), pLong.get()}, std::make_shared<CMedianSmoothStep>(1, 5)));
    EXPECT_FALSE(pShort->bIsProcessed());
    EXPECT_TRUE(pLong->bIsProcessed());
}

TEST(ScanData, OtherProgramsReadTheShownValuesWhileTheDataLive)
{
    const CPrivateBus bus;
    CBusClient client;
    auto pData = pTestScan("tea", {{600, 500}, {1, 2}});
    const QString sData = pData->pGetAutomationObject()->sHandle();
    const auto pCopy = pData->pClone();
    pData->bSetYMode(YMode::Transmittance);

    EXPECT_EQ(client.Call<QString>(sData, "GetYUnits"), "%T");
    EXPECT_EQ(client.Call<QList<double>>(sData, "GetYValues"), (QList<double>{10, 1}));
    EXPECT_EQ(client.Call<double>(sData, "GetX", {1}), 500);
    EXPECT_EQ(client.Error(sData, "GetY", {2}), "There is no point 2.");
    pData.reset();
    EXPECT_NE(client.Error(sData, "GetName"), "");
}

TEST(ScanTables, PeakRowsHaveTheOptionalAreaAfterTheHeight)
{
    const auto pData = pTestScan("tea", {{504, 503, 502, 501, 500}, {0.3, 0.2, 1.2, 0.1, 0.4}});
    EXPECT_EQ(PeakTable(*pData, true).rows,
              (CCells{{"1", "503.0", "502.0", "501.0", "1.200", "1.050", "501.0", "0.100"}}));
    const STextTable narrow = PeakTable(*pData, false);
    EXPECT_EQ(narrow.headings.size(), 7);
    EXPECT_EQ(narrow.rows, (CCells{{"1", "503.0", "502.0", "501.0", "1.200", "501.0", "0.100"}}));
}

TEST(ScanTables, KineticsShowTheRangeThatWasUsedAndMarkWhatCannotBeComputed)
{
    const auto ramp = STestCurve::Of([](double t) { return 0.002 * t; }, 0, 30);
    const auto pStopped = pTestScan<CUVTimeData>("stopped", ramp);
    pStopped->vSetKinetics(10, 60, 2);
    const auto pOutside = pTestScan<CUVTimeData>("outside", ramp);
    pOutside->vSetKinetics(40, 60, 1);

    EXPECT_EQ(KineticsTable({pStopped.get(), pOutside.get()}).rows,
              (CCells{{"stopped", "10.0", "30.0", "2.000000", "0.1200", "0.2400", "1.000", "1.000"},
                      {"outside", "40.0", "60.0", "1.000000", "*****", "*****", "*****", "*****"}}));
    EXPECT_EQ(KineticsTable({pStopped.get()}).headings.front(), "Start (s)");
}

TEST(ScanTables, ListedWavelengthsAreReadInWhateverModeTheDataAreShown)
{
    const auto pData = pTestScan("tea", {{600, 500, 400}, {0.2, 0.4, 0.1}});
    CMethodReportParam& report = pData->ReportParam();
    report.m_iDataListing = DataListing::Specified;
    report.m_wavelengths.m_entries = {{{true, 550}, {false, 500}, {true, 900}, {true, 400}}};

    EXPECT_EQ(DataListTable(*pData, false).rows, (CCells{{"550.0", "0.300"}, {"400.0", "0.100"}}));
    EXPECT_EQ(DataListTable(*pData, true).rows.size(), 3U);
    EXPECT_EQ(SpecifyDataListing(*pData).join('|'), "0.300|||0.100||||||||");

    pData->bSetXMode(XMode::Wavenumber);
    EXPECT_EQ(DataListTable(*pData, false).rows.back(), (QStringList{"25000.0", "0.100"}));
}

} // namespace

// A check's record whose trace has been smoothed names the smoothing, though the check's method asked for no processing
// block; an ordinary report keeps to its settings.
TEST(ScanTables, ACheckRecordNamesEveryProcessingOfItsTrace)
{
    const auto titles = [](const CUVScanData& data) {
        QStringList found;
        for (const SReportBlock& block : data.Report({}, false))
            found << block.sTitle;
        return found;
    };
    const STestCurve curve = STestCurve::Of([](double t) { return 1e-4 * t; }, 0, 60);
    const std::unique_ptr<CUVScanData> scans[] = {pTestScan<CUVTimeData>("noise", curve), pTestScan("flat", curve)};
    for (const auto& pScan : scans)
        for (const bool bCheck : {false, true})
            for (const bool bSmoothed : {false, true})
            {
                const auto pData = pScan->pClone();
                pData->ReportParam().m_bProcessing = false;
                if (bCheck)
                    pData->m_glpResult.emplace(SReportBlock::Kind::Table, STextTable{.sTitle = "GLP/GMP Result"});
                if (bSmoothed)
                {
                    ASSERT_TRUE(pData->bApplyStep(std::make_shared<CSGSmoothStep>(1, 7, 3)));
                }
                EXPECT_EQ(titles(*pData).contains("Processing Performed"), bCheck && bSmoothed)
                    << pData->bIsTimeScan() << bCheck << bSmoothed;
            }
}

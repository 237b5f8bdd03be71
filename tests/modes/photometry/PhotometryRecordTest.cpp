#include "support/PrivateBus.h"
#include "support/photometry/PhotometryWindow.h"
#include "support/report/DataSystem.h"

namespace
{
struct PhotometryRecord : CPhotometryWindow
{
    CServedItems RecordOf(const STestRun& run)
    {
        vOpen(run);
        return FirstRecordOf(*pDoc->pGetSampleList());
    }
};
} // namespace

TEST_F(PhotometryRecord, TheDataSystemGetsTheCalibrationAndItsTables)
{
    const CPrivateBus bus;
    STestRun run;
    run.method.m_report.m_bReportTemplate = true;
    run.method.m_report.m_sReportTemplate = sIdleMacro();
    vOpen(run);
    analyst.Run(Command::Report);
    EXPECT_FALSE(pDoc->SaveModified()) << "the window stays while its report runs";
    const SFetchedReport report = FetchReport();
    EXPECT_TRUE(pDoc->SaveModified());

    EXPECT_EQ(report.sType, "REPORT_PHOTOMETRY");
    ASSERT_EQ(report.records.size(), 1);
    const CServedItems& record = report.records.front();
    vExpectItems(record, {{"ReportMode", "QuantScan"},
                          {"BookName", "run(UDQ)"},
                          {"MeasurementMode", "Photometry"},
                          {"QuantType", "Wavelength"},
                          {"NumWavelengths", "1"},
                          {"CalibType", "1st order"},
                          {"ForceZero", "No"},
                          {"ManualCalib", ""},
                          {"A0", "0.01"},
                          {"A1", "0.1"},
                          {"A2", ""},
                          {"ConcCorrectionFactor", ""}});
    const QByteArray end("\r\n\0", 3);
    EXPECT_TRUE(Bytes(record["UnknownData"]).contains("\t1.500 \t"));
    EXPECT_TRUE(Bytes(record["UnknownData"]).endsWith(end));
    EXPECT_TRUE(Bytes(record["StandardData"]).endsWith(end));
    EXPECT_TRUE(Bytes(record["CalibData"]).contains("1st order"));
    EXPECT_EQ(Bytes(record["CalibCurve"]).mid(40, 4), " EMF");
}

TEST_F(PhotometryRecord, FollowsTheKindOfResult)
{
    STestRun segmented;
    segmented.Quant().m_iCalibType = CalibType::Segmented;
    vExpectItems(RecordOf(segmented.TableSamples({{0.1}})),
                 {{"CalibType", "Segmented"}, {"A0", ""}, {"SampleName", ""}});

    STestRun manual;
    manual.WithoutStandards(CalibType::Second).Quant().m_coefficients = {0.123456, 2, 3, 4};
    vExpectItems(RecordOf(manual),
                 {{"ManualCalib", "Yes"}, {"ForceZero", ""}, {"A0", "0.1235"}, {"A2", "3"}, {"A3", ""}});

    vExpectItems(RecordOf(STestRun().WithoutStandards()),
                 {{"CalibType", ""}, {"CalibData", ""}, {"CalibCurve", ""}, {"StandardData", ""}, {"LoLimit", ""}});

    STestRun awaitingStandards;
    awaitingStandards.Standards({});
    vExpectItems(RecordOf(awaitingStandards), {{"CalibType", ""}, {"ManualCalib", ""}, {"ForceZero", ""}, {"A0", ""}});

    STestRun ratio;
    ratio.WithoutStandards().Quant().m_iQuantType = QuantType::Ratio;
    ratio.Quant().m_wavelengths = {260, 280, 320};
    ratio.Quant().m_kFactors = {1.23456, 1, 2};
    ratio.samples = {{{0.5, 0.3, 0.1}}};
    vExpectItems(RecordOf(ratio),
                 {{"UseBackground", "Yes"}, {"KFactor0", "1.235"}, {"RatioOperand", "Times"}, {"ConcUnit", ""}});

    vExpectItems(RecordOf(STestRun().Scanning(QuantType::PeakArea)),
                 {{"QuantType", "Peak area"}, {"IntegMethod", "Trapezoid"}, {"NumWavelengths", ""}});
}

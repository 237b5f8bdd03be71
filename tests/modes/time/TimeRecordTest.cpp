#include "modes/time/Install.h"
#include "modes/time/UVTimeView.h"
#include "support/report/DataSystem.h"
#include "support/scan/ScanWindow.h"

namespace
{
struct TimeRecord : CScanWindowTest
{
    TimeRecord() : CScanWindowTest({vInstallTime}) { pData->InstParam().m_iMeasMode = MeasMode::TimeScan; }

    CServedItems Record()
    {
        Open(Write("Kin.UDT", *pData));
        return FirstRecordOf(dynamic_cast<CUVTimeView&>(View()));
    }

    /// Rises by 0.06 Abs a minute.
    std::unique_ptr<CUVTimeData> pData =
        pTestScan<CUVTimeData>("rate", STestCurve::Of([](double t) { return 0.1 + t / 1000; }, 0, 600, 30));
};
} // namespace

TEST_F(TimeRecord, HasTheRateAndNothingOfAWavelengthScan)
{
    pData->InstParam().m_iScanTime = 600;
    pData->InstParam().m_dTimeInterval = 30;
    const CServedItems record = Record();
    vExpectItems(record, {{"ReportMode", "TimeScan"},
                          {"BookName", "Kin(UDT)"},
                          {"MeasurementMode", "Time Scan"},
                          {"MeasurementTime", "600"},
                          {"TimeScanSamplingIntervals", "30.0"},
                          {"TimeScanKineticsMaxTime", "600.0"},
                          {"TimeScanKineticsKFactor", "1.000000"},
                          {"TimeScanKineticsSlope", "0.06000"},
                          {"TimeScanKineticsR2", "1.000"},
                          {"DwellTime", ""},
                          {"StartWavelength", ""},
                          {"WaveScanGraph", ""}});
    EXPECT_TRUE(sFileName(record["TimeScanGraph"]).startsWith("TM"));
    EXPECT_TRUE(Bytes(record["TimeScanAllDataList"]).endsWith("600.0\t0.700\r\n"));
}

TEST_F(TimeRecord, ACellByCellScanHasItsCycleInPlaceOfAnInterval)
{
    pData->InstParam().m_iSamplingDevice = SamplingDevice::SixCell;
    pData->InstParam().m_multiCell.m_bTimeScan = true;
    vExpectItems(Record(), {{"CellCycleTime", "30.0"},
                            {"DwellTime", "1.0"},
                            {"AutoZeroMeasurementEachCycle", "Off"},
                            {"TimeScanSamplingIntervals", ""}});
}

TEST_F(TimeRecord, AnOlderInstrumentsFileIsReportedWithWhatItRecordsAlone)
{
    using enum LegacyLine;
    for (const auto& [pName, line] : {std::pair("enzyme.UV2", Q6900), std::pair("enzyme.utt", Q86X)})
    {
        SCOPED_TRACE(pName);
        CScanDoc& doc = Open(Write(pName, Older(line, LegacyKind::Time)));
        ASSERT_TRUE(doc.bWriteReportText(TempPath("older.txt")));
        const QString sText = Bytes(TempPath("older.txt"));
        const QString sPrinted = ReportPages("older").join('\n');
        for (const QString& sReport : {sText, sPrinted})
        {
            EXPECT_TRUE(
                sReport.contains(QRegularExpression(R"(Slit Width:\s+2.00 nm\s+Other Parameters:\s+Not recorded)")))
                << sReport.toStdString();
            for (const char* pDefault : {"PMT Voltage", "D2 Lamp", "NIR", "Path Length", "Lamp Change", "Delay"})
                EXPECT_FALSE(sReport.contains(pDefault)) << pDefault;
        }
        vExpectItems(FirstRecordOf(dynamic_cast<CUVTimeView&>(View())),
                     {{"SlitValue", "2.00"}, {"D2Lamp", "Not recorded"}, {"BaselineMode", "Not recorded"}});
        analyst.Run(Command::Close);
    }
}

#include "modes/wave/UVWaveView.h"
#include "report/ReportLink.h"
#include "support/PrivateBus.h"
#include "support/report/DataSystem.h"
#include "support/wave/WaveWindow.h"

namespace
{
struct WaveRecord : WaveWindow
{
    CServedItems RecordOf(const CUVWaveData& data)
    {
        theApp().CloseAllDocuments();
        Open(Write("b.UDS", data));
        return FirstRecordOf(dynamic_cast<CUVWaveView&>(View()));
    }
};
} // namespace

// The path that the run was named by, without its type: there is no file, and it is not taken for one.
TEST_F(WaveRecord, ARunThatWasNeverSavedIsReportedWithoutAFile)
{
    CScanDoc& doc = Open(Write("HoSample.UDS", *pTea()));
    doc.vDetachFromFile();
    ASSERT_TRUE(QFile::remove(TempPath("HoSample.UDS")));
    vExpectItems(FirstRecordOf(dynamic_cast<CUVWaveView&>(View())),
                 {{"PathFileName", TempPath("HoSample")}, {"BookName", "HoSample"}, {"FileName", ""}});
}

TEST_F(WaveRecord, TheDataSystemGetsOneRecordForEachSpectrum)
{
    const CPrivateBus bus;
    const auto pData = pTea();
    pData->m_run.m_sSerialNumber = "0042";
    pData->ReportParam().m_bReportTemplate = true;
    pData->ReportParam().m_sReportTemplate = sIdleMacro();
    pData->ReportParam().m_wavelengths.m_entries[1] = {true, 550};
    Open(Write("a.UDS", Copies(*pData, 3)));

    analyst.Run(Command::Report);
    analyst.Run(Command::Close);
    ASSERT_EQ(WindowTitles().size(), 1) << "it stays open while it is reported";
    const SFetchedReport report = FetchReport();

    EXPECT_EQ(report.sType, "REPORT_WLSCAN");
    ASSERT_EQ(report.records.size(), 3);
    const CServedItems& first = report.records.front();
    vExpectItems(report.records.back(), {{"BookName", "a(UDS)"},
                                         {"ReportMode", "WavelengthScan"},
                                         {"ReportDate", first["ReportDate"]},
                                         {"SampleName", "'tea 3"},
                                         {"RunDateTime", "'09:05:03, 07/04/2023"},
                                         {"Operator", "Ada"},
                                         {"InstSerialNumb", "'0042"},
                                         {"PathFileName", TempPath("a.UDS")},
                                         {"MeasurementMode", "Wavelength Scan"},
                                         {"WaveScanSamplingIntervals", "0.50"},
                                         {"SpecVal_1", ""},
                                         {"SpecVal_2", "0.800"},
                                         {"WaveScanGraph", ""}});
    EXPECT_EQ(Bytes(first["WaveScanGraph"]).mid(40, 4), " EMF");
    EXPECT_EQ(first["WaveScanDataList"], first["WaveScanDataListOverWrite"]);
    EXPECT_NE(first["WaveScanDataList"], first["WaveScanAllDataList"]);
    EXPECT_TRUE(Bytes(first["WaveScanAllDataList"]).contains("\r\n550.00\t0.800\r\n"));
    EXPECT_TRUE(Bytes(first["WaveScanPeakList"]).contains("\t400.00\t"));
    EXPECT_EQ(first["WaveScanSmoothStepBody"].count('\t'), 2 * first["WaveScanSmoothStepColumns"].toInt());

    analyst.Run(Command::Close);
    EXPECT_EQ(WindowTitles().size(), 0);
}

TEST_F(WaveRecord, EachModelServesOnlyItsOwnConditions)
{
    for (const SModel& model : Spectrophotometers())
    {
        SCOPED_TRACE(qPrintable(model.sName));
        const auto pData = pFlat("flat", 0.5);
        pData->InstParam() = CUVInstrParameters(model.iModel);
        const CServedItems record = RecordOf(*pData);
        const auto bIs = [&](std::initializer_list<int> codes) { return std::ranges::count(codes, int(model.iModel)); };

        const std::pair<const char*, bool> items[] = {{"SlitValue", true},
                                                      {"SlitMode", bIs({9, 10, 12, 13})},
                                                      {"PMTVoltage", bIs({7, 8, 9, 10, 11, 12, 13})},
                                                      {"SwitchingMode", !bIs({3})},
                                                      {"BaselineMode", true},
                                                      {"Attenuate", bIs({10, 12, 13})},
                                                      {"NirSlitValue", bIs({9, 10, 12, 13})},
                                                      {"DTChangeWave", bIs({9, 10, 12, 13})},
                                                      {"NirLampMode", bIs({10, 12})},
                                                      {"NirScanSpeed", bIs({10, 12, 13})},
                                                      {"WaveScanSmoothing", !bIs({1})},
                                                      {"DataInterval", bIs({3})},
                                                      {"PathLength", !bIs({11})},
                                                      {"WaveScanSamplingMode", bIs({11})},
                                                      {"VacuumSampleCompartment", bIs({11})},
                                                      {"WaveScanPeakList", false}};
        for (const auto& [pItem, bServed] : items)
            EXPECT_EQ(record.contains(pItem), bServed) << pItem;
    }
}

TEST_F(WaveRecord, AccessoriesAndTheMultiScanAreDescribed)
{
    const auto pData = pTea();
    CUVInstrParameters& instr = pData->InstParam() = CUVInstrParameters(Model::QH3550AD);
    instr.m_bMultiScan = true;
    instr.m_aMultiScan = {{700}, {450}};
    pData->m_run.m_sAccessory = "1/2 mask";
    CServedItems record = RecordOf(*pData);
    EXPECT_EQ(record["OptionName"], "'1/2 mask");
    EXPECT_EQ(Bytes(record["MultiScanList"]).count("\r\n"), 3);

    instr = CUVInstrParameters(Model::Q4710);
    instr.m_iSamplingDevice = SamplingDevice::Sipper;
    instr.m_sipper.m_dSippingTime = 3.5;
    vExpectItems(RecordOf(*pData), {{"OptionName", "Sipper 1/2 mask"}, {"SippingTime", "3.5"}, {"Temperature", ""}});
}

TEST_F(WaveRecord, AFullDiskCostsOnlyTheFileItems)
{
    Open(Write("a.UDS", *pTea()));
    FailWritesAfter(0);
    vExpectItems(FirstRecordOf(dynamic_cast<CUVWaveView&>(View())),
                 {{"WaveScanGraph", ""}, {"WaveScanDataList", ""}, {"WaveScanPeakList", ""}, {"SampleName", "'tea"}});
}

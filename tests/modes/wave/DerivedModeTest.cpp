// What the modes that derive from the wavelength document rely on.

#include "support/wave/WaveWindow.h"

using testing::ElementsAre;

namespace
{
/// Keeps a setting in its files, shows absorbances only, and stands for a validation check if told to.
class CDerivedDoc : public CUVWaveDoc
{
public:
    CDerivedDoc()
    {
        m_mode.type = DataType::DNA;
        m_mode.sUnprocessedKind = DataKind::Processed;
    }
    bool bIsGLP() const override { return m_bCheck; }

    int m_iSetting = 0;
    bool m_bCheck = false;

protected:
    QCborMap ModeRecords() const override { return {{"Setting", m_iSetting}}; }
    bool bBeginReading(const CUVProcScanFile& file) override
    {
        m_iSetting = static_cast<int>(file.m_scans.front().m_modeRecords.value("Setting").toInteger(m_iSetting));
        return true;
    }
    void vPrepareScan(CUVScanData& data, const CUVProcScanFile&) override { data.bSetYMode(YMode::Absorbance); }
};
} // namespace

TEST_F(WaveWindow, ADerivedModeSuppliesItsExtensionItsRecordAndItsModes)
{
    CDerivedDoc doc;
    doc.vLoadFile(Write("run.UDS", *pFlat("dna", 10, YMode::Transmittance)));
    EXPECT_NEAR(doc.DataAt(0).GetValue(0).y, 1, 1e-12);
    doc.m_iSetting = 42;
    EXPECT_FALSE(doc.bFileSaveAs(TempPath("result.UDS")));
    ASSERT_TRUE(doc.bFileSaveAs(TempPath("result.UDD")));
    EXPECT_TRUE(CUVFile::bIsProcessedDataFile(*pOpenFile(TempPath("result.UDD"))));

    CDerivedDoc reopened;
    reopened.vLoadFile(TempPath("result.UDD"));
    EXPECT_EQ(reopened.m_iSetting, 42);

    CScanDoc& plain = Open(Write("tea.UDS", *pTea()));
    plain.vAccumulate(reopened);
    EXPECT_THAT(Names(plain), ElementsAre("tea", "dna"));
}

TEST_F(WaveWindow, ACheckReportsItsLastVisibleScanUntilItBecomesAnOverlay)
{
    CDerivedDoc doc;
    doc.m_bCheck = true;
    doc.vLoadFile(Write("check.UDS", Copies(*pTea(), 3)));
    doc.GetAt(0).vSetVisible(false);
    doc.DataAt(2).m_glpResult.emplace(SReportBlock::Kind::Fields, STextTable{});
    EXPECT_THAT(doc.ReportedData(), ElementsAre(&doc.DataAt(2)));
    EXPECT_FALSE(doc.CommandState(Command::SaveAs).bEnabled);

    doc.bAppendFile(Write("tea.UDS", *pTea()));
    EXPECT_EQ(doc.ReportedData().size(), 3);
    EXPECT_FALSE(doc.DataAt(2).m_glpResult);
}

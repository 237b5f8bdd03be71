#include "modes/appli/Install.h"
#include "modes/appli/UVAppliDoc.h"
#include "modes/colordna/Install.h"
#include "modes/colordna/UVColorDoc.h"
#include "modes/wave/Install.h"
#include "support/scan/ScanWindow.h"

#include <gtest/gtest.h>

namespace
{
struct CalcConversion : CScanWindowTest
{
    CalcConversion() : CScanWindowTest({vInstallWave, vInstallAppli, vInstallColorDNA}) {}

    /// A flat spectrum whose method leaves the results out of its report.
    static QString Flat(const QString& sName, double dValue, YMode eMode)
    {
        const auto pData = pTestScan("flat", STestCurve::Of([=](double) { return dValue; }, 800, 220), eMode);
        pData->ReportParam().m_bCalcResults = pData->ReportParam().m_bColorDifference = false;
        return Write(sName, *pData);
    }
    static QString Output(const QString& sName) { return Bytes(sJoinPath(sFolder(Folder::Data), sName)); }
};
} // namespace

TEST_F(CalcConversion, TheFixedTextHasEachModesResultsAndReadsTheColourStandard)
{
    CUVColorDoc standard;
    standard.vLoadFile(Flat("grey.uds", 50, YMode::Transmittance));
    ASSERT_TRUE(standard.bFileSaveAs(TempPath("standard.udc")));

    CUVColorDoc sample;
    sample.vLoadFile(Flat("clear.uds", 100, YMode::Transmittance));
    sample.pGetCalcParam()->m_bColorDifference = true;
    sample.pGetCalcParam()->m_standard.m_bFromFile = true;
    sample.pGetCalcParam()->m_standard.m_sPath = TempPath("standard.udc");
    ASSERT_TRUE(sample.bFileSaveAs(TempPath("a.udc")));

    CUVAppliDoc glass;
    glass.vLoadFile(Flat("glass.uds", 80, YMode::Transmittance));
    glass.pGetCalcParam()->m_bDaylight = true;
    ASSERT_TRUE(glass.bFileSaveAs(TempPath("b.uda")));

    analyst.Run(Command::FilesConversion, Press("Select File"),
                ChooseFiles({TempPath("a.udc"), TempPath("b.uda"), Flat("c.udd", 0.5, YMode::Absorbance)}),
                Tick("JCAMP-DX file"), Tick("Graph meta file"), Press("Convert Files"),
                ExpectMessage("Continue?", "Yes"), ExpectMessage("completed"), Escape());

    for (const QString sStem : {"a(UDC)", "b(UDA)", "c(UDD)"})
    {
        EXPECT_TRUE(Output(sStem + ".DX").contains("##JCAMP-DX="));
        EXPECT_FALSE(Output(sStem + ".WMF").isEmpty());
    }
    // L* is 100 for the clear sample, and 116 x 0.5^(1/3) - 16 = 76.07 for the standard.
    EXPECT_TRUE(Output("a(UDC).TXT").contains("\t23.93"));
    EXPECT_TRUE(Output("b(UDA).TXT").contains("\nApplied Measurement\n"));
    EXPECT_TRUE(Output("c(UDD).TXT").contains("\nNucleic Acid Calculation\n"));
    EXPECT_TRUE(WindowTitles().isEmpty());
}

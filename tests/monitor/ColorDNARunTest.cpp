// Colour and nucleic-acid methods, from the editor through the simulator to their own windows and files.

#include "modes/colordna/Install.h"
#include "modes/colordna/UVColorDoc.h"
#include "modes/colordna/UVDNADoc.h"
#include "modes/scan/ScanView.h"
#include "support/monitor/MonitorWindow.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace
{
class ColorDNARun : public CMonitorWindow
{
protected:
    ColorDNARun() : CMonitorWindow({vInstallColorDNA}) {}

    void vMeasure(const QString& sName, SSample sample)
    {
        vSetUp([&](CUVMethod& method) {
            method.m_sample.m_sFilePath = TempPath(sName);
            method.m_sample.m_bAutoFile = method.m_sample.m_bAutoText = true;
            method.m_sample.m_bNameAsFile = false;
            method.m_monitor.m_bAccumulate = true;
        });
        bench->vInsert(sample);
        vOperate(Command::StartSeries);
    }
    void vReflect(CScanDoc& result)
    {
        vSetUp([](CUVMethod& method) { method = CUVMethod(method.iGetModel()); });
        result.pGetScanView()->GetParentFrame()->ActivateFrame();
        analyst.Run(Command::ReflectMethod, ExpectMessage("analysis condition", "Yes"));
        vAwaitRest();
    }
};
} // namespace

TEST_F(ColorDNARun, AColourRunIsCorrectedComparedAndReflected)
{
    vAttach();
    vOperate(Command::EditMethod, Fill("Measurement type", "Color Calculation"), Tab("Color"), Photo("method-color"),
             Press("OK"));
    vMeasure("standard", {SampleKind::NeutralFilter, std::log10(4)});
    EXPECT_THAT(Files(TempPath({})), ElementsAre("standard(UDC).TXT", "standard.UDC", "standard.UDS"));

    vOperate(Command::EditMethod, Tab("Color"), Tick("Calculate the color difference"), Press("Data file"),
             Fill("Standard file", TempPath("standard.UDC")), Tab("Thickness"), Tick("Convert to another thickness"),
             Fill("Measured thickness", "2"), Press("OK"));
    vMeasure("sample", {SampleKind::NeutralFilter, std::log10(4)});
    ASSERT_EQ(Results<CUVColorDoc>().size(), 3);
    const CUVColorDoc& overlay = *Results<CUVColorDoc>()[1];
    ASSERT_EQ(overlay.GetSize(), 2);
    EXPECT_FALSE(overlay.CorrectionOf(overlay.DataAt(0)));
    EXPECT_TRUE(overlay.CorrectionOf(overlay.DataAt(1)));

    CUVColorDoc saved;
    saved.vLoadFile(TempPath("sample.UDC"));
    EXPECT_NEAR(saved.ColorData(saved.DataAt(0)).Results().blocks[{}].dLStar, 76.07, 0.1);
    EXPECT_NEAR(saved.ColorData(saved.DataAt(0)).Difference({}).dEStarAB, 18.99, 0.1);

    vReflect(*Results<CUVColorDoc>().back());
    EXPECT_EQ(Doc().Method().m_iOptionMode, OptionMode::Color);
    EXPECT_TRUE(Doc().Method().m_color.m_correction.m_bOn);
    EXPECT_TRUE(Doc().Method().m_color.m_standard.bIsDue());
}

TEST_F(ColorDNARun, ANucleicAcidRunOpensWithTheMethodsParameters)
{
    vAttach();
    // Choosing colour leaves %T over the visible range, which must then give way again.
    vOperate(Command::EditMethod, Fill("Measurement type", "Color Calculation"),
             Fill("Measurement type", "Nucleic Acid Measurement"), Tab("Nucleic Acid"), Fill("Method", "RNA"),
             Photo("method-dna"), Press("OK"));
    vMeasure("rna", {SampleKind::Dna, 25});
    EXPECT_THAT(Files(TempPath({})), ElementsAre("rna(UDD).TXT", "rna.UDD", "rna.UDS"));

    ASSERT_EQ(Results<CUVDNADoc>().size(), 2); // The second is the overlay.
    CUVDNADoc& result = *Results<CUVDNADoc>().front();
    EXPECT_EQ(result.GetPathName(), TempPath("rna.UDD"));
    const auto results = result.DNAData(result.DataAt(0)).Results();
    EXPECT_NEAR(results.at(0).sText.toDouble(), 0.5 * 40, 0.2);
    EXPECT_NEAR(results.at(1).sText.toDouble(), 1.8, 0.03);

    vReflect(result);
    EXPECT_EQ(Doc().Method().m_iOptionMode, OptionMode::DNA);
    EXPECT_EQ(Doc().Method().m_dna.m_iCalcMode, DNAMethod::RNA);
}

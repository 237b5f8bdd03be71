// What the calculation windows offer beside a wavelength window: their menus and their records.

#include "ColorDNAWindow.h"
#include "modes/appli/Install.h"
#include "report/DDEReport.h"
#include "support/report/DataSystem.h"

namespace
{
class ResultMenus : public CScanWindowTest
{
protected:
    ResultMenus() : CScanWindowTest({vInstallWave, vInstallAppli, vInstallColorDNA}) {}
};

TEST_F(ResultMenus, CalculationWindowsShowTheInertCommandsDisabledAndLeaveSampleCommentToItsKey)
{
    const std::array inert{Command::ExportDataFile, Command::AuditTrail, Command::OperationProtect,
                           Command::ApplySignature, Command::RevokeSignature};
    const auto bInMenu = [this](Command id) { return bHasMenuItem(MainFrame().GetMenu(), id); };
    for (const Command id : inert)
        EXPECT_FALSE(bInMenu(id)) << int(id);
    EXPECT_TRUE(bInMenu(Command::ResultDisplayToolbar));
    EXPECT_FALSE(analyst.Enabled(Command::ResultDisplayToolbar));

    const auto pGlass = pTestScan("glass", TwoBands());
    for (const char* pFile : {"glass.UDS", "glass.UDA", "glass.UDC", "glass.UDD"})
    {
        Open(Write(pFile, *pGlass));
        const bool bCalculation = !QString(pFile).endsWith("UDS");
        for (const Command id : inert)
        {
            EXPECT_EQ(bInMenu(id), bCalculation) << pFile << ' ' << int(id);
            EXPECT_FALSE(analyst.Enabled(id)) << pFile << ' ' << int(id);
        }
        EXPECT_EQ(bInMenu(Command::ResultDisplayToolbar), bCalculation) << pFile;
        EXPECT_EQ(bInMenu(Command::EditSampleComment), !bCalculation) << pFile;
        EXPECT_TRUE(analyst.Enabled(Command::EditSampleComment)) << pFile;
        EXPECT_TRUE(bInMenu(Command::Properties)) << pFile;
    }
}

TEST_F(ResultMenus, EachModeServesTheSlitOfItsOwnListOfModelsAsTheTextOfTheModelsSlitList)
{
    struct SCase
    {
        Model model;
        std::array<const char*, 4> slits; ///< In the records of .UDS, .UDA, .UDC and .UDD files.
    };
    const SCase cases[] = {
        {Model::Q6300, {"4.00", "4.00", "4.00", "4.00"}},
        {Model::Q2600, {"1.00", "1.0", "1.00", "1.00"}},
        {Model::Q3800, {"2.00", "2.00", "2.0", "2.00"}},
        {Model::Q4710, {"2.0", "2.0", "2.0", "2.0"}},
    };
    for (const auto& [model, slits] : cases)
    {
        auto pData = pTestScan("glass", TwoBands());
        pData->InstParam() = CUVInstrParameters(model);
        pData->InstParam().m_dSlitWidth = model == Model::Q4710 ? 0 : pData->InstParam().m_dSlitWidth;
        for (int i = 0; const char* pExtension : {"UDS", "UDA", "UDC", "UDD"})
        {
            Open(Write(QString("glass%1.%2").arg(int(model)).arg(pExtension), *pData));
            auto* pSource = dynamic_cast<CReportSource*>(Frame().pGetLowerPane());
            const CServedItems record = FirstRecordOf(pSource ? *pSource : dynamic_cast<CReportSource&>(View()));
            EXPECT_EQ(record["SlitValue"], QString(slits[i++])) << int(model) << ' ' << pExtension;
        }
    }
}
} // namespace

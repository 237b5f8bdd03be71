// What the menus of the calculation windows offer beside those of a wavelength window.

#include "ColorDNAWindow.h"
#include "modes/appli/Install.h"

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
} // namespace

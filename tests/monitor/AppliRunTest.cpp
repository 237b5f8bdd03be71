#include "libs/method/CalcDataLoader.h"
#include "modes/appli/Install.h"
#include "modes/appli/UVAppliView.h"
#include "support/monitor/MonitorWindow.h"

#include <gmock/gmock.h>

#include <QDir>
#include <QFileInfo>

using testing::ElementsAre;

namespace
{
class AppliRun : public CMonitorWindow
{
protected:
    AppliRun() : CMonitorWindow({vInstallAppli}) {}

    CCells LastResults() const { return Table(*Results<CUVAppliDoc>().back()->pFindView<CUVAppliView>()); }

    /// Applied calculations on transmittances, whose runs are saved as sPath.
    static void vSaveAppliRuns(CUVMethod& method, const QString& sPath)
    {
        method.m_iOptionMode = OptionMode::Appli;
        method.m_instr.m_iDataMode = YMode::Transmittance;
        method.m_sample.m_sFilePath = sPath;
        method.m_sample.m_bAutoFile = true;
    }
};
} // namespace

TEST_F(AppliRun, IsCorrectedSavedBesideItsRawDataAndReflected)
{
    vAttach();
    vSetUp([](CUVMethod& method) {
        vSaveAppliRuns(method, TempPath("runs/filter"));
        method.m_instr.m_dStartWL = 780;
        method.m_instr.m_dEndWL = 380;
        method.m_process.m_steps = {{SMethodStep::Kind::Gaussian}};
        // The solar result lacks its range, of which nobody is warned during a series.
        method.m_appli.m_bDaylight = method.m_appli.m_bSolarGlass = true;
        method.m_appli.m_correction = {true, {{{500, 0.5}}}};
        QDir().mkpath(TempPath("runs"));
    });
    const CUVAppliCalcParam measured = Doc().Method().m_appli;
    bench->vInsert({SampleKind::NeutralFilter, std::log10(2.0)});
    vOperate(Command::StartSeries);

    ASSERT_EQ(Results<CUVAppliDoc>().size(), 1);
    EXPECT_NEAR(LastResults().at(0).at(1).section(' ', 0, 0).toDouble(), 25, 0.3);
    ASSERT_THAT(Files(TempPath("runs")), ElementsAre("filter.UDA", "filter.UDS"));
    for (const auto& [pName, dLevel] : {std::pair("runs/filter.UDA", 25), {"runs/filter.UDS", 50}})
    {
        CUVAppliDoc saved;
        saved.vLoadFile(TempPath(pName));
        EXPECT_NEAR(saved.AppliData(saved.DataAt(0)).dCalcDaylight(), dLevel, 0.5);
        // The printed and sent file name is that of the file itself.
        EXPECT_EQ(saved.DataAt(0).m_sFileName, QFileInfo(pName).fileName());
    }
    EXPECT_EQ(Results<CUVAppliDoc>().back()->DataAt(0).m_sFileName, "filter.UDA");

    vSetUp([](CUVMethod& method) {
        method.m_iOptionMode = OptionMode::None;
        method.m_appli = {};
    });
    Results<CUVAppliDoc>().back()->pGetFrame()->ActivateFrame();
    analyst.Run(Command::ReflectMethod, ExpectMessage("filter.UDA", "Yes"));
    vAwaitRest();
    EXPECT_EQ(Doc().Method().m_iOptionMode, OptionMode::Appli);
    EXPECT_TRUE(Doc().Method().m_appli == measured);
}

TEST_F(AppliRun, NamesEveryReplicateAfterItsOwnFile)
{
    vAttach();
    vSetUp([](CUVMethod& method) {
        vSaveAppliRuns(method, TempPath("filter"));
        method.m_instr.m_iReplicates = 2;
        method.m_appli.m_bDaylight = true;
    });
    bench->vInsert({SampleKind::NeutralFilter, std::log10(2.0)});
    vOperate(Command::StartSeries);

    const auto FileNames = [](const CUVSpectrumVector& spectra) {
        QStringList names;
        for (int i = 0; i < spectra.GetSize(); ++i)
            names << spectra.DataAt(i).m_sFileName;
        return names;
    };
    CUVAppliDoc saved;
    saved.vLoadFile(TempPath("filter.UDA"));
    EXPECT_THAT(FileNames(saved), ElementsAre("filter.UDA", "filter.UDA"));
    EXPECT_THAT(FileNames(*Results<CUVAppliDoc>().back()), ElementsAre("filter.UDA", "filter.UDA"));
}

TEST_F(AppliRun, WithABuiltInPaintMethodIsJudgedAndCannotBeProcessed)
{
    vAttach({.iModel = Model::QH3550});
    vSetUp([](CUVMethod& method) {
        const CUVInstrParameters attached = method.m_instr;
        method = CCalcDataLoader::SolarPaintMethod(attached.m_iModel, 0).value();
        method.vFitToInstrument(attached);
    });
    bench->vInsert(SampleKind::Paint);
    vOperate(Command::StartSeries);

    ASSERT_EQ(Results<CUVAppliDoc>().size(), 1);
    Picture(MainFrame(), "appli-paint-run");
    const CCells rows = LastResults();
    const auto dPercent = [&](int iRow) { return rows.at(iRow).at(1).section(' ', 0, 0).toDouble(); };
    // The simulated paint reflects 5 to 16 % of the visible light, and 52 to 72 % where the sun's infrared is strong.
    EXPECT_THAT(dPercent(2), testing::AllOf(testing::Gt(5), testing::Lt(20)));
    EXPECT_THAT(dPercent(3), testing::AllOf(testing::Gt(52), testing::Lt(72)));
    EXPECT_THAT(dPercent(1), testing::AllOf(testing::Gt(dPercent(2)), testing::Lt(dPercent(3))));
    EXPECT_EQ(rows.at(3).at(2), "Pass");
    for (const Command id : {Command::Smooth, Command::Derivative, Command::Arithmetic, Command::SpectrumCorrect})
        EXPECT_FALSE(CAnalyst::Enabled(id));
}

#include "framework/Profile.h"
#include "instrument/InstrumentStatusBar.h"
#include "libs/device/XYStageInstrument.h"
#include "modes/photometry/UVUnknownListView.h"
#include "monitor/UVMonitorFrame.h"
#include "support/PrivateBus.h"
#include "support/monitor/MonitorWindow.h"
#include "support/report/DataSystem.h"

#include <gmock/gmock.h>

namespace
{
class PhotometrySeries : public CMonitorWindow
{
protected:
    void vCalibrateWith(std::vector<double> concentrations, QuantType iType = QuantType::Wavelength)
    {
        vSetUp([&](CUVMethod& method) {
            method.vSetMeasurementType({{}, MeasMode::Photometry});
            method.m_instr.m_dStartWL = 420;
            method.m_instr.m_dEndWL = 300;
            CMethodQuantParam& quant = method.m_quant;
            quant.m_iQuantType = iType;
            quant.m_wavelengths = {350};
            quant.m_dPeakApex = 350;
            quant.m_dDerivWL = 385;
            quant.m_iDerivWindow = 41;
            quant.m_iCalibType = concentrations.empty() ? CalibType::None : CalibType::First;
            quant.m_standards.clear();
            for (const double dConc : concentrations)
                quant.m_standards.push_back({.m_dConc = dConc});
        });
    }
    /// Answers a prompt with that much dichromate in the beam.
    SStep Give(double dConc, const QString& sButton = "Yes")
    {
        return Inspect([=, this](QWidget& prompt) {
            bench->vInsert({SampleKind::Dichromate, dConc});
            Press(sButton).act(prompt);
        });
    }
    /// Two samples of two replicates each in cells 1 and 2, after the standards and with the blank in cell A.
    void vMeasureInCells(Model iModel)
    {
        vAttach({.iModel = iModel, .iAccessory = Accessory::SixCell});
        vCalibrateWith({0, 50});
        vSetUp([](CUVMethod& method) {
            method.m_quant.m_iSampleReplicates = 2;
            method.m_instr.m_multiCell.m_iCells = 2;
        });
        vUseTable({"a", "b"});
        const auto fill = [this](std::vector<double> cells) {
            return Inspect([=, this](QWidget&) {
                for (int iCell = 0; const double dConc : cells)
                    bench->vPutInCell(iCell++, {SampleKind::Dichromate, dConc});
            });
        };
        vOperate(Command::StartSeries, fill({0, 0, 50}), Press("Yes"), Press("OK"), fill({5, 25, 45}),
                 Press("Measure the blank sample?"), Press("Yes"), Press("OK"), Press("Yes"));
        vExpectConcentrations({0, 20, 40}, 0.05);
        EXPECT_NEAR(Samples().dGetResult(1, 1), 20, 1);
    }
    const CUVUnknownData& Samples() const { return Results<CUVPhotometryDoc>().back()->Run().m_unknowns; }
    void vExpectConcentrations(std::vector<double> expected, double dTolerance = 0.01) const
    {
        ASSERT_FALSE(Results<CUVPhotometryDoc>().empty());
        ASSERT_EQ(Samples().iGetNumSamp(), std::ssize(expected));
        for (int i = 0; i < Samples().iGetNumSamp(); ++i)
            EXPECT_NEAR(Samples().dGetResult(i, 0), expected[i], dTolerance * std::max(expected[i], 10.0))
                << "sample " << i;
    }
};

class PhotometryByBus : public PhotometrySeries
{
protected:
    CPrivateBus bus;
};
} // namespace

TEST_F(PhotometrySeries, FiveStandardsGiveTheTrueConcentrationsAndTheCurveServesAgain)
{
    vAttach();
    vCalibrateWith({0, 20, 40, 60, 80});
    vUseTable({"a", "b", "c"});
    vOperate(Command::StartSeries, Give(0), Give(20), Give(40), Give(60), Give(5), Press("Repeat the last measurement"),
             Give(80, "OK"), Press("OK"), Give(15), Give(33),
             Inspect([this](QWidget&) { Picture(MainFrame(), "monitor-photometry"); }), Give(70));
    vExpectConcentrations({15, 33, 70});

    vUseTable({"d"});
    vOperate(Command::StartSeries, Press("Go to measure samples."), Press("OK"), Give(50));
    vExpectConcentrations({50});
}

TEST_F(PhotometrySeries, ValuesTakenFromScansAreCalibratedToo)
{
    vAttach();
    vUseTable({"a"});
    for (const QuantType iType : {QuantType::PeakArea, QuantType::PeakHeight, QuantType::Derivative})
    {
        vCalibrateWith({30, 90}, iType);
        vOperate(Command::StartSeries, Give(30), Give(90), Press("OK"), Give(60));
        vExpectConcentrations({60}, 0.05);
    }
}

TEST_F(PhotometrySeries, APausedSeriesTakesBlankInterruptAndRemeasureUntilEnd)
{
    vAttach();
    vCalibrateWith({0, 50});
    vOperate(Command::StartSeries, Give(0), Give(50), Press("OK"), Give(99), Press("No"));
    EXPECT_THAT(Results<CUVPhotometryDoc>(), testing::IsEmpty());
    analyst.Run(Command::EditMethod, ExpectMessage("clicking End button"));
    analyst.Run(Command::Close, ExpectMessage("clicking End button"));

    vOperate(Command::Remeasure, Give(10, "OK"));
    vOperate(Command::Interrupt, Fill("Sample Number", "7"), Press("OK"), Give(20, "OK"));
    vOperate(Command::MeasureBlank, Give(5, "OK"));
    vOperate(Command::StartSeries, Give(35), Press("No"));
    vOperate(Command::EndSeries);

    vExpectConcentrations({10, 20, 0, 30});
    std::vector<int> numbers;
    for (const SPhotSample& sample : Samples().Series().m_samples)
        numbers.push_back(sample.m_iNumber);
    EXPECT_THAT(numbers, testing::ElementsAre(1, -7, SPhotSample::kBlank, 2));
}

TEST_F(PhotometrySeries, ThePanelNamesTheSampleThatThePromptAsksForAndThatItWaits)
{
    vAttach();
    vCalibrateWith({0, 50});
    vUseTable({"a", "b", "c"});
    QStringList shown;
    const auto note = Inspect([&](QWidget&) {
        CInstrumentStatusBar& bar = *static_cast<CUVMonitorFrame*>(View().GetParentFrame())->pGetStatusBar();
        const QString sKind = pFindControl(bar, "Standard") ? "Standard" : "Sample";
        shown << sKind + ' ' + sFieldText(bar, sKind);
        EXPECT_TRUE(sVisibleText(bar).contains("Waiting...")) << qPrintable(sVisibleText(bar));
    });
    vOperate(Command::StartSeries, note, Give(0), note, Give(50), Press("OK"), note, Give(10), note, Give(20), note,
             Give(30));
    EXPECT_THAT(shown, testing::ElementsAre("Standard 1", "Standard 2", "Sample 1", "Sample 2", "Sample 3"));
    EXPECT_TRUE(
        sVisibleText(*static_cast<CUVMonitorFrame*>(View().GetParentFrame())->pGetStatusBar()).contains("Ready"));
}

TEST_F(PhotometrySeries, ADeclinedSampleLeavesNoRowAndTheNextKeepsItsNumber)
{
    vAttach();
    vCalibrateWith({0, 50});
    vOperate(Command::StartSeries, Give(0), Give(50), Press("OK"), Press("No"));
    EXPECT_EQ(Doc().PhotometryRun().m_unknowns.iGetNumSamp(), 0);

    vOperate(Command::StartSeries, Press("No"));
    EXPECT_EQ(Doc().PhotometryRun().m_unknowns.iGetNumSamp(), 0);
    vOperate(Command::StartSeries, Give(20), Give(40), Press("No"));
    ASSERT_EQ(Doc().PhotometryRun().m_unknowns.iGetNumSamp(), 2);
    vOperate(Command::EndSeries);

    vExpectConcentrations({20, 40});
    std::vector<int> numbers;
    for (const SPhotSample& sample : Samples().Series().m_samples)
        numbers.push_back(sample.m_iNumber);
    EXPECT_THAT(numbers, testing::ElementsAre(1, 2));
}

TEST_F(PhotometrySeries, AStopAtThePromptLeavesNoRowForTheSampleItAskedFor)
{
    vAttach();
    vCalibrateWith({0, 50});
    const SStep stop = Inspect([this](QWidget&) { View().OnStopCommand(); });
    vOperate(Command::StartSeries, Give(0), Give(50), Press("OK"), stop);
    EXPECT_EQ(Doc().PhotometryRun().m_unknowns.iGetNumSamp(), 0);
    vOperate(Command::StartSeries, Press("Go to measure samples."), Press("OK"), Give(20), stop);
    EXPECT_EQ(Doc().PhotometryRun().m_unknowns.iGetNumSamp(), 1);
}

TEST_F(PhotometrySeries, PathCorrectionGivesTheAbsorbanceOfATenMillimetreCell)
{
    vAttach();
    vCalibrateWith({});
    vUseTable({"a"});
    const auto dMeasure = [this](bool bCorrect) {
        vSetUp([=](CUVMethod& method) {
            method.m_instr.m_dPathLength = 5;
            method.m_instr.m_bPathCorrect = bCorrect;
        });
        vOperate(Command::StartSeries, Give(40));
        return Samples().dGetValue(0, 0);
    };
    const double dAsRead = dMeasure(false);
    ASSERT_GT(dAsRead, 0.2);
    EXPECT_NEAR(dMeasure(true), 2 * dAsRead, 0.01);
}

TEST_F(PhotometrySeries, RepeatAfterABlankMeasuresTheBlankAndLeavesTheSampleAlone)
{
    vAttach();
    vCalibrateWith({0, 50});
    vUseTable({"a", "b"});
    vOperate(Command::StartSeries, Give(0), Give(50), Press("OK"), Give(20), Press("Measure the blank sample?"),
             Press("Yes"), Give(9, "OK"), Press("Repeat the last measurement?"), Give(5), Give(35));
    vExpectConcentrations({20, 0, 30});
}

TEST_F(PhotometrySeries, TheReplicatesOfASampleStayInItsCellAndTheBlankIsInCellA)
{
    vMeasureInCells(Model::Q2600);
}

TEST_F(PhotometrySeries, ANewModelWithACellForTheBlankNeedsOnlyItsRow)
{
    SModel model = ModelInfo(Model::Q6400);
    model.iModel = static_cast<Model>(static_cast<int>(iHighestModelCode()) + 1);
    model.sName = "Q-1500 Spectrophotometer";
    model.sSettingsKey = "Q1500";
    model.sStartupFileKey = "Startup Q15 File";
    model.iNewMethodPlace = 0;
    model.aFeatures = {Feature::SixCell, Feature::BlankCell};
    const CAddedModel added(model);
    vMeasureInCells(model.iModel);
}

TEST_F(PhotometrySeries, APausedSeriesHoldsUpTheEndOfTheSessionAndIsSavedIfTheProgramEndsAnyway)
{
    vAttach();
    vCalibrateWith({0, 50});
    vOperate(Command::StartSeries, Give(0), Give(50), Press("OK"), Press("No"));
    analyst.Do([] { EXPECT_FALSE(theApp().SaveAllModified()); }, ExpectMessage("clicking End button"));
    vRestart();
    ASSERT_THAT(Files(), testing::ElementsAre("Sample.UDQ"));
    analyst.Open(sJoinPath(sFolder(Folder::Data), "Sample.UDQ"));
    EXPECT_TRUE(Results<CUVPhotometryDoc>().at(0)->Run().m_standards.bHasReadings());
}

TEST_F(PhotometrySeries, ALostLinkKeepsTheReplicatesAlreadyMeasuredAndMarksTheRunIncomplete)
{
    vAttach();
    vCalibrateWith({0, 50});
    vSetUp([](CUVMethod& method) { method.m_quant.m_iSampleReplicates = 2; });
    vUseTable({"a", "b", "c"});
    vOperate(Command::StartSeries, Give(0), Give(50), Press("OK"), Give(10), Give(11), Give(20),
             Inspect([this](QWidget&) { bench->vPullCable(); }), Press("Yes"), ExpectPlainMessage("is not responding"));
    vExpectConcentrations({10, 20});
    EXPECT_NEAR(Samples().dGetResult(0, 1), 11, 0.2);
    EXPECT_FALSE(Samples().bIsMeasured(1, 1));

    // The mark is in the window's title, the printed report, the file, the report text, the report record, every export
    // and the print of every pane.
    CUVPhotometryDoc& result = *Results<CUVPhotometryDoc>().back();
    EXPECT_EQ(result.GetTitle(), "Sample (incomplete)");
    UsePdfPrinter(TempPath("cut.pdf"));
    result.pGetSampleList()->vReportWithoutPreview();
    EXPECT_THAT(PdfPages(TempPath("cut.pdf")).value(0).toStdString(), testing::HasSubstr("(incomplete)"));
    ASSERT_TRUE(result.bSaveFileAs(TempPath("cut.UDQ")));
    result.vSaveRunText(TempPath("cut.TXT"));
    EXPECT_EQ(FirstRecordOf(*result.pGetSampleList()).value("FileName"), "cut.UDQ (incomplete)");
    EXPECT_THAT(Bytes(TempPath("cut.TXT")).toStdString(), testing::HasSubstr("cut.UDQ (incomplete)"));
    EXPECT_THAT(OutputsWithout(result, result.Views(), "(incomplete)"), testing::IsEmpty());
    analyst.Open(TempPath("cut.UDQ"));
    EXPECT_EQ(WindowTitles().back(), "cut.UDQ (incomplete)");
}

// Each measurement is on the disk before the next prompt, in the file that the run will have, which says that it is
// unfinished and is noted for the next start until the series ends.
TEST_F(PhotometrySeries, EachMeasurementIsOnTheDiskBeforeTheNextPrompt)
{
    vAttach();
    vCalibrateWith({0, 50});
    vUseTable({"a", "b"});
    const QString sFile = sJoinPath(sFolder(Folder::Data), "Sample.UDQ");
    const auto onDisk = [&](int iStandards, int iSamples) {
        return Inspect([=](QWidget&) {
            CUVPhotometryDoc kept;
            kept.vLoadFile(sFile);
            const CPhotometryRun& run = kept.Run();
            EXPECT_FALSE(run.m_settings.m_bComplete);
            const auto iMeasured = [](const CUVPhotometryData& series) {
                int iCount = 0;
                for (int i = 0; i < series.iGetNumSamp(); ++i)
                    iCount += series.bIsSampleMeasured(i);
                return iCount;
            };
            EXPECT_EQ(iMeasured(run.m_standards), iStandards);
            EXPECT_EQ(iMeasured(run.m_unknowns), iSamples);
            EXPECT_THAT(CVantrel::UnfinishedRuns(), testing::ElementsAre(sFile));
        });
    };
    vOperate(Command::StartSeries, Give(0), onDisk(1, 0), Give(50), onDisk(2, 0), Press("OK"), Give(10), onDisk(2, 1),
             Give(20));
    vExpectConcentrations({10, 20});
    EXPECT_EQ(Results<CUVPhotometryDoc>().back()->GetTitle(), "Sample");
    EXPECT_THAT(CVantrel::UnfinishedRuns(), testing::IsEmpty());
}

// A run has no JCAMP-DX form, and a metafile only of a calibration graph.
TEST_F(PhotometrySeries, ARunWritesTheExportsThatItsOptionsAskForAndThatItHas)
{
    vAttach();
    vUseTable({"a"});
    for (const auto& [sName, standards, expected] :
         {std::tuple<QString, std::vector<double>, QStringList>{
              "graph", {0, 50}, {"graph(UDQ).TXT", "graph(UDQ).WMF", "graph.UDQ"}},
          {"none", {}, {"none(UDQ).TXT", "none.UDQ"}}})
    {
        SCOPED_TRACE(sName.toStdString());
        vCalibrateWith(standards);
        vSetUp([&](CUVMethod& method) {
            method.m_sample.m_sFilePath = TempPath(sName + "/" + sName);
            method.m_sample.m_bAutoFile = method.m_sample.m_bAutoJcamp = method.m_sample.m_bAutoMeta =
                method.m_sample.m_bAutoText = true;
        });
        QDir().mkpath(TempPath(sName));
        if (standards.empty())
            vOperate(Command::StartSeries, Give(20));
        else
            vOperate(Command::StartSeries, Give(0), Give(50), Press("OK"), Give(20));
        EXPECT_EQ(Files(TempPath(sName)), expected);
    }
}

TEST_F(PhotometrySeries, UnsavedStandardsAreAskedAboutAndASavedCurveCanBeLoaded)
{
    vAttach();
    vCalibrateWith({0, 50});
    vUseTable({"a"});
    vOperate(Command::StartSeries, Give(0), Give(50), Press("OK"), Press("No"));
    vOperate(Command::EditMethod, Press("Measure samples and save Standard data."), Press("OK"), Give(25));
    vExpectConcentrations({25});
    ASSERT_TRUE(Results<CUVPhotometryDoc>().back()->bSaveFileAs(TempPath("curve.UDQ")));

    vCalibrateWith({});
    vOperate(Command::LoadCurve, ChooseFile(TempPath("curve.UDQ")));
    vOperate(Command::StartSeries, Press("Go to measure samples."), Press("OK"), Give(40));
    vExpectConcentrations({40});
}

// Standards that the analyst deletes take the file that kept them along, and are not offered at the next start.
TEST_F(PhotometrySeries, DeletedStandardsTakeTheirFileAlong)
{
    vAttach();
    vCalibrateWith({0, 50});
    vUseTable({"a"});
    vOperate(Command::StartSeries, Give(0), Give(50), Press("OK"), Press("No"));
    EXPECT_THAT(Files(), testing::ElementsAre("Sample.UDQ"));
    vOperate(Command::EditMethod, Press("Delete Standard data and set up Method."), Press("OK"), Press("Cancel"));
    EXPECT_THAT(Files(), testing::IsEmpty());
    EXPECT_THAT(CVantrel::UnfinishedRuns(), testing::IsEmpty());
}

TEST_F(PhotometrySeries, TheAutosamplerWorksThroughItsRackUnasked)
{
    vAttach({.iModel = Model::Q9100, .bAutoSampler = true});
    vCalibrateWith({10, 50});
    vUseTable({"a", "b"});
    vSetUp([](CUVMethod& method) { method.m_instr.m_rt900.m_iFirstVial = 5; });
    for (int iVial = 5; const double dConc : {10, 50, 22, 44})
        bench->vPutInVial(iVial++, {SampleKind::Dichromate, dConc});
    vOperate(Command::StartSeries);
    vExpectConcentrations({22, 44});
}

TEST_F(PhotometrySeries, TheStageVisitsEveryPointOfASample)
{
    vAttach({.iModel = Model::QH3550, .bXYStage = true});
    ASSERT_EQ(Doc().Method().m_instr.m_iSamplingDevice, SamplingDevice::XYStage);
    vSetUp([](CUVMethod& method) { method.vSetMeasurementType({{}, MeasMode::XYPhotometry}); });
    vUseTable({"wafer"});
    analyst.Run(Command::StartSeries, Press("OK"), ExpectMessage("No positions"));
    const SSamplefolder holder = CXYStageParam::GetSamplefolder(0);
    const CDoublePt first{holder.rangeX.dLow, holder.rangeY.dLow};
    const CDoublePt second{first.x + 5, first.y + 2};
    vSetUp([&](CUVMethod& method) { method.vSetXYStageParam({0, {first, second}}); });
    vOperate(Command::StartSeries, Insert({SampleKind::NeutralFilter, 0.5}), Press("Yes"), Press("OK"));
    ASSERT_EQ(Samples().iGetNumMeasurements(), 2);
    EXPECT_NEAR(Samples().dGetAbs(0, 1, 0), 0.5, 0.05); // The simulated sample is not even.
    EXPECT_EQ(theApp().m_pXYStage->Status().Position(), second);
}

TEST_F(PhotometryByBus, AnOpenSeriesIsNotIdleUntilItsRunIsHandedOver)
{
    vAttach();
    vCalibrateWith({0, 50});
    CBusClient client;
    const auto isIdle = [&] { return client.Call<bool>("/UVOle", "IsIdle"); };
    vOperate(Command::StartSeries, Give(0), Press("No"));
    EXPECT_FALSE(isIdle()) << "after No at the second standard";

    analyst.Do([&] { client.Call("/UVOle", "StartSeries"); }, Give(50), Press("OK"), Give(20), Press("No"));
    vAwaitRest();
    EXPECT_FALSE(isIdle()) << "after No at the second sample";
    EXPECT_THAT(Results<CUVPhotometryDoc>(), testing::IsEmpty());

    client.Call("/UVOle", "StopSeries");
    analyst.WaitUntil(isIdle);
    client.Call("/UVOle", "SaveData", {TempPath("run.UDQ")});
    vExpectConcentrations({20});
    EXPECT_TRUE(bIsSameFile(Results<CUVPhotometryDoc>().back()->GetPathName(), TempPath("run.UDQ")));
}

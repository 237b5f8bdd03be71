#include "instrument/OnTheBench.h"

#include "libs/device/AutoSamplerInstrument.h"
#include "libs/device/XYStageInstrument.h"

using Attachment = OnTheBench;

TEST_F(Attachment, AnAutosamplerOnALaterPortIsPairedIfItIsWanted)
{
    bench.emplace(SBenchSetup{.iModel = Model::Q9100, .bAutoSampler = true});
    settings.vSet("ConnectCOM", bench->sPort());
    vStart();
    ASSERT_EQ(theApp().m_aAutoSamplers.size(), 1);
    EXPECT_EQ(Instrument().m_pAutoSampler, theApp().m_aAutoSamplers[0].get());
    EXPECT_EQ(Monitor().m_method.m_instr.iGetSamplingDevice(), SamplingDevice::AutoSampler);

    Monitor().OnCloseDocument();
    EXPECT_TRUE(theApp().m_aInstruments.empty());
    EXPECT_EQ(theApp().m_aAutoSamplers[0]->m_pInstrument, nullptr);

    settings.vSet("StartRT900", 0);
    vRestart();
    EXPECT_TRUE(theApp().m_aAutoSamplers.empty());
    EXPECT_EQ(Monitor().m_method.m_instr.iGetSamplingDevice(), SamplingDevice::None);
}

TEST_F(Attachment, AnAutosamplerFoundFirstWaitsForASlowInstrument)
{
    bench.emplace(SBenchSetup{.iModel = Model::Q4710, .bAutoSampler = true});
    settings.vSet("ConnectCOM", bench->sPort(BenchUnit::AutoSampler));
    vStart();
    EXPECT_EQ(Instrument().iGetSamplingDevice(), SamplingDevice::AutoSampler);
}

TEST_F(Attachment, ADeadConfiguredPortFallsBackToUsb)
{
    settings.vSet("ConnectCOM", TempPath("ttyDead"));
    vStartWith({.iModel = Model::Q8800});
    EXPECT_EQ(WindowTitles(), QStringList{"Q-8800 Spectrophotometer on USB"});
    EXPECT_FALSE(analyst.Enabled(Command::Instruments));
    analyst.Run(Command::Options, Tab("Startup"), ExpectAvailable({"Auto Parameter File"}), Escape());

    theApp().vConnectInstruments();
    EXPECT_EQ(WindowTitles().size(), 1);
}

TEST_F(Attachment, ANewModelIsFoundAtTheSpeedOfItsRow)
{
    SModel model = ModelInfo(Model::Q6901);
    model.iModel = static_cast<Model>(static_cast<int>(iHighestModelCode()) + 1);
    model.sName = "Q-1500 Spectrophotometer";
    model.aTypeNames.clear();
    model.iBaudRate = 9600;
    const CAddedModel added(model);
    vStartWith({.iModel = model.iModel});
    EXPECT_EQ(WindowTitles(), QStringList{"Q-1500 Spectrophotometer on " + bench->sPort()});
}

TEST_F(Attachment, AnInstrumentOnUsbEndsTheSearch)
{
    vStartWith({.iModel = Model::Q9100, .bUsb = true, .bAutoSampler = true});
    EXPECT_EQ(Instrument().GetComPorNumber(), "USB");
    EXPECT_TRUE(theApp().m_aAutoSamplers.empty());
}

TEST_F(Attachment, TheStageIsBoundOrElseEnded)
{
    vStartWith({.iModel = Model::Q8800, .bXYStage = true});
    EXPECT_EQ(Instrument().iGetSamplingDevice(), SamplingDevice::XYStage);
    Monitor().OnCloseDocument();
    EXPECT_FALSE(theApp().m_pXYStage);

    bench->vSetDefects({.iRefusal = Reason::Hardware}, BenchUnit::XYStage);
    analyst.Do([] { theApp().vConnectInstruments(); }, ExpectMessage("XY stage has refused"));
    EXPECT_FALSE(theApp().m_pXYStage);
    EXPECT_EQ(Instrument().iGetSamplingDevice(), SamplingDevice::None);

    vStartWith({.iModel = Model::Q2600, .bXYStage = true});
    EXPECT_FALSE(theApp().m_pXYStage);
    EXPECT_FALSE(analyst.Enabled(Command::GLPLog));
}

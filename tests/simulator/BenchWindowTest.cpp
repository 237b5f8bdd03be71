#include "simulator/BenchWindow.h"

#include "simulator/CommandLine.h"
#include "support/Analyst.h"
#include "support/device/Bench.h"

#include <gmock/gmock.h>

using namespace testing;

TEST(BenchWindow, WorksTheSampleTheKeysAndTheCable)
{
    CBench bench({.iAccessory = Accessory::Sipper});
    const auto pInstrument = bench.pConnect();
    CBenchWindow window(bench);
    window.show();

    Fill("Sample", "Potassium dichromate").act(window);
    EXPECT_EQ(bench.Sample(), SSample(SampleKind::Dichromate, 60));
    Fill("Concentration", "42.5").act(window);
    EXPECT_EQ(bench.Sample(), SSample(SampleKind::Dichromate, 42.5));
    Picture(window, "bench");

    Press("Start Key").act(window);
    Press("Sipper Lever").act(window);
    EXPECT_EQ(bench.Status().m_iStatusBits & StatusBit::Keys, StatusBit::StartKey | StatusBit::SipperLever);

    Tick("Cable plugged in", false).act(window);
    EXPECT_TRUE(bEventually([&] { return pInstrument->bIsCommBroken(); }));
    Tick("Cable plugged in").act(window);
    EXPECT_TRUE(bEventually([&] { return pInstrument->bIsCommunicating(); }));
}

TEST(SimulatorArguments, SetUpTheBench)
{
    const auto options = std::get<SSimulatorOptions>(ParseSimulatorArguments(
        QString("simulator --model q9100 --usb --sipper --thermostat --autosampler --speed 20 --sample dichromate "
                "--amount 40 --damage 1e-3")
            .split(' ')));
    EXPECT_EQ(options.setup.iModel, Model::Q9100);
    EXPECT_EQ(options.setup.bUsb, true);
    EXPECT_EQ(options.setup.iAccessory, Accessory::ThermostattedSipper);
    EXPECT_TRUE(options.setup.bAutoSampler);
    EXPECT_EQ(options.dSpeed, 20);
    EXPECT_EQ(options.sample, SSample(SampleKind::Dichromate, 40));
    EXPECT_EQ(options.line.dDamaged, 1e-3);

    EXPECT_EQ(std::get<SSimulatorOptions>(ParseSimulatorArguments({"simulator", "--model", "11"})).setup.iModel,
              Model::Q3800);
}

TEST(SimulatorArguments, RefuseWhatCannotBe)
{
    for (const QString sArguments :
         {"--model 14", "--model 3 --xy-stage", "--autosampler", "--sipper --six-cell", "--thermostat", "--speed 0",
          "--sample tea", "--amount x", "--damage 2", "--colour", "stray"})
    {
        const auto parsed = ParseSimulatorArguments(("simulator " + sArguments).split(' '));
        const SUsage* pUsage = std::get_if<SUsage>(&parsed);
        EXPECT_TRUE(pUsage && pUsage->bIsError) << qPrintable(sArguments);
    }
}

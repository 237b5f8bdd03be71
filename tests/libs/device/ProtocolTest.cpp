#include "libs/device/Protocol.h"

#include "libs/device/Models.h"

#include <gmock/gmock.h>
#include <random>

using namespace testing;

namespace
{

/// The number and the readings are full of the bytes that frame and escape.
const SFrame<SReport> kReport{0x7E7D,
                              {.iPhase = SReport::Phase::Running,
                               .aRatios = {std::bit_cast<double>(0x3F7E7D7E7D5E5D7EULL), 0.25},
                               .status = CInstrStatus{.m_iStatusBits = 0x7E7E7E}}};

} // namespace

TEST(Frames, ArriveWholeWhereverTheStreamIsCut)
{
    const QByteArray wire = EncodeFrame(kReport);
    for (qsizetype iCut = 0; iCut < wire.size(); ++iCut)
    {
        CFrameReader<SReport> reader;
        EXPECT_THAT(reader.Feed(wire.first(iCut)), IsEmpty());
        const auto aFrames = reader.Feed(wire.sliced(iCut) + wire);
        ASSERT_THAT(aFrames, SizeIs(2));
        EXPECT_EQ(aFrames[0].iSequence, 0x7E7D);
        EXPECT_EQ(aFrames[0].message.aRatios, kReport.message.aRatios);
        EXPECT_EQ(aFrames[0].message.status, kReport.message.status);
    }
}

TEST(Frames, DamageCostsOnlyTheFrameThatItHits)
{
    const QByteArray wire = EncodeFrame(kReport);
    CFrameReader<SReport> reader;
    for (qsizetype iBit = 8; iBit < 8 * wire.size(); ++iBit)
    {
        QByteArray damaged = wire;
        damaged[iBit / 8] = char(damaged[iBit / 8] ^ (1 << iBit % 8));
        ASSERT_THAT(reader.Feed(damaged + wire), SizeIs(1)) << iBit;
        ASSERT_TRUE(reader.bTakeDamage()) << iBit;
    }
    reader.Feed(wire);
    EXPECT_FALSE(reader.bTakeDamage()) << "frames that meet at their flags are no damage";

    std::mt19937 random(1);
    QByteArray noise(1 << 20, 0);
    std::ranges::generate(noise, [&] { return char(random()); });
    EXPECT_THAT(reader.Feed(noise), IsEmpty());
    EXPECT_THAT(reader.Feed(QByteArray(1 << 20, 'R')), IsEmpty());
    EXPECT_THAT(reader.Feed(wire), SizeIs(1));
}

TEST(Parts, MakeTheWholeCommandWhateverIsRepeatedOrLost)
{
    SCommand scan{Operation::Scan, 7};
    scan.params = CQ9100InstrParameters();
    const QByteArray message = EncodeMessage(scan);
    ASSERT_GT(message.size(), 400);
    const auto part = [&](int iFirst, int iLength, std::uint32_t iRequest = 7) {
        SCommand piece{Operation::Part, iRequest, iFirst, 16};
        piece.part = message.mid(iFirst, iLength);
        piece.iWholeLength = int(message.size());
        return piece;
    };
    SCommand wanted = scan;
    wanted.iMaxReadings = 16; // The completing part's.

    CPartsAssembly assembly;
    EXPECT_FALSE(assembly.Add(part(100, 100))) << "it follows on nothing";
    EXPECT_EQ(assembly.iHeld(), 0);
    EXPECT_FALSE(assembly.Add(part(0, 100)));
    EXPECT_FALSE(assembly.Add(part(0, 100))) << "sent again";
    EXPECT_FALSE(assembly.Add(part(200, 50))) << "one between was lost";
    EXPECT_EQ(assembly.iHeld(), 100);
    EXPECT_FALSE(assembly.Add(part(100, 50)));
    for (int iTry = 0; iTry < 2; ++iTry)
    {
        const std::optional<SCommand> whole = assembly.Add(part(150, int(message.size())));
        ASSERT_TRUE(whole) << iTry;
        EXPECT_EQ(EncodeMessage(*whole), EncodeMessage(wanted));
    }

    EXPECT_FALSE(assembly.Add(part(10, 10, 8))) << "another request begins at its start";
    EXPECT_TRUE(assembly.Add(part(150, 10))) << "so this one is still whole";
    EXPECT_FALSE(assembly.Add(part(0, 10, 8)));
    EXPECT_EQ(assembly.iHeld(), 10);
    SCommand overlong = part(0, 10, 9);
    overlong.iWholeLength = 1 << 20;
    EXPECT_FALSE(assembly.Add(overlong));
    EXPECT_EQ(assembly.iHeld(), 10);

    // Bytes that are no command, or a part within a part, are forgotten.
    SCommand garbage{Operation::Part, 10, 0};
    garbage.part = "\xFF\xFF";
    garbage.iWholeLength = 2;
    EXPECT_FALSE(assembly.Add(garbage));
    EXPECT_EQ(assembly.iHeld(), 0);
}

TEST(Frames, AnEchoOrAnUnknownPhaseIsNoReport)
{
    CFrameReader<SReport> reader;
    EXPECT_THAT(reader.Feed(EncodeFrame(SFrame<SCommand>{})), IsEmpty());
    EXPECT_FALSE(reader.bTakeDamage()) << "an echo is no damage, after which an answer may still come";
    EXPECT_THAT(reader.Feed(EncodeFrame(SFrame<SReport>{1, {.iPhase = SReport::Phase{9}}})), IsEmpty());
    // A reading that is no number is carried soundly; the link refuses it, and says why.
    EXPECT_THAT(reader.Feed(EncodeFrame(SFrame<SReport>{1, {.aRatios = {std::nan("")}}})), SizeIs(1));
}

TEST(StatusText, NamesEachConditionInTheModelsOwnWords)
{
    EXPECT_EQ(sStatusToText(Model::Q8800, 0), "");
    EXPECT_EQ(sStatusToText(Model::Q8800, Reason::LampOff | 0x40001),
              "A lamp that is needed is not lit.\nThe D2 lamp does not light.\nEEPROM (4) error.");
    EXPECT_EQ(sStatusToText(Model::Q2600, 0x40001), "The Xe lamp does not flash.\nThe serial number is damaged.");
    EXPECT_EQ(sStatusToText(Model::Q9100, 0x40000), "Error 40000.");
}

TEST(Frames, AnIdentityNamesNoInstrumentAModelOfTheTableOrTheAutosampler)
{
    const auto bAccepted = [](int iCode) {
        const SFrame<SReport> frame{1, {.identity = SIdentity{.iModel = static_cast<Model>(iCode)}}};
        return !CFrameReader<SReport>().Feed(EncodeFrame(frame)).empty();
    };
    // Codes 1-13 are the spectrophotometers, 14 the autosampler; a model added to the table raises the highest.
    const int iHighest = static_cast<int>(iHighestModelCode());
    for (const int iCode : {0, 1, 13, 14, iHighest})
        EXPECT_TRUE(bAccepted(iCode)) << iCode;
    for (const int iCode : {-1, iHighest + 1, iHighest + 6})
        EXPECT_FALSE(bAccepted(iCode)) << iCode;

    // A row added a few codes above the highest is reported; the codes between the table's last and it still name
    // nothing.
    const int iAdded = iHighest + 6;
    const CAddedModel added({.iModel = static_cast<Model>(iAdded), .sName = "Q-2000 Spectrophotometer"});
    EXPECT_TRUE(bAccepted(iAdded));
    for (const int iCode : {iHighest + 1, iHighest + 3, iHighest + 5, iHighest + 7})
        EXPECT_FALSE(bAccepted(iCode)) << iCode;
}

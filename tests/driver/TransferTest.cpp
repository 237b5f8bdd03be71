#include "FakeBus.h"

using namespace testing;
using enum IoStatus;

TEST_F(UsbDevice, PipeNamesHoldTwoNumbersInRange)
{
    iStart();
    const std::pair<QString, int> aCases[] = {
        {"\\0\\1", 0x02}, {"if1-pipe0.x7", 0x11}, {"00 00", 0x01}, {"\\1\\1", 0},         {"\\2\\0", 0},
        {"\\01", 0},      {"\\0\\", 0},           {"pipe", 0},     {"\\4294967296\\0", 0}};
    for (const auto& [sName, iEndpoint] : aCases)
    {
        SCOPED_TRACE(qPrintable(sName));
        const SOpenResult opened = pDevice->DispatchCreate(sName);
        ASSERT_EQ(opened.iStatus, iEndpoint != 0 ? Success : InvalidParameter);
        if (opened.pHandle)
        {
            opened.pHandle->DispatchRead(1, Keep());
            EXPECT_EQ(pBus->aSeen.back().iEndpoint, iEndpoint);
        }
    }
}

TEST_F(UsbDevice, APipeAndTheDeviceOpenOnceOnly)
{
    for (const QString sName : {"\\0\\1", ""})
    {
        auto pFirst = pOpen(sName);
        EXPECT_EQ(pDevice->DispatchCreate(sName).iStatus, InvalidParameter);
        EXPECT_EQ(pDevice->DispatchCreate(sName).iStatus, InvalidParameter) << "a refusal must not free it";
        EXPECT_EQ(pDevice->DispatchCreate("\\0\\0").iStatus, Success);
        pFirst.reset();
        EXPECT_EQ(pDevice->DispatchCreate(sName).iStatus, Success);
    }
    pOpen("")->DispatchRead(1, Keep());
    EXPECT_THAT(aResults, ElementsAre(SIoResult{InvalidHandle}));
}

TEST_F(UsbDevice, LongTransfersGoInStages)
{
    const std::pair<int, std::vector<int>> aCases[] = {
        {0, {0}}, {15360, {15360}}, {15361, {15360, 1}}, {46080, {15360, 15360, 15360}}};
    for (const auto& [iLength, aStages] : aCases)
    {
        pBus->aTransfers.clear();
        pOpen()->DispatchRead(iLength, Keep());
        EXPECT_EQ(pBus->Lengths(), aStages);
        EXPECT_EQ(pBus->aSeen.back().iFlags, 3U);
    }

    pOpen()->DispatchWrite(QByteArray(15360, 'a') + "bc", Keep());
    ASSERT_THAT(pBus->aSeen, SizeIs(2));
    EXPECT_EQ(pBus->aSeen[1].data, "bc");
    EXPECT_EQ(pBus->aSeen[1].iFlags, 2U);
}

TEST_F(UsbDevice, ShortStagesAreClosedUpInWhateverOrderTheyEnd)
{
    const auto pPipe = pOpen();
    pPipe->DispatchRead(40000, Keep());
    pBus->vComplete(2, "three");
    pBus->vComplete(0, "one");
    EXPECT_THAT(aResults, IsEmpty());
    EXPECT_GT(pDevice->iGetIoCount(), 1);
    pBus->vComplete(1, "two");
    EXPECT_THAT(aResults, ElementsAre(SIoResult{Success, 11, "onetwothree"}));
    EXPECT_EQ(pDevice->iGetIoCount(), 1);
}

TEST_F(UsbDevice, AFailureGivesItsErrorAndTheBytesBeforeIt)
{
    const auto pPipe = pOpen();
    pPipe->DispatchRead(50000, Keep());
    pBus->vComplete(2, "late");
    pBus->vComplete(1, {}, DeviceDataError); // The fourth stage is cancelled by this.
    pBus->vComplete(0, "one");
    pPipe->DispatchRead(10, Keep());
    pBus->vComplete(4, {}, Unsuccessful);
    EXPECT_THAT(aResults, ElementsAre(SIoResult{DeviceDataError, 3, "one"}, SIoResult{Unsuccessful}));
}

TEST_F(UsbDevice, AStageThatCannotBeSentResetsThePipeAndIfNeedBeThePort)
{
    using enum UrbFunction;
    const auto pPipe = pOpen();
    pBus->iRefusedTransfer = 1;
    pPipe->DispatchRead(40000, Keep());
    pBus->vComplete(0, "one");
    EXPECT_THAT(pBus->Functions(),
                ElementsAre(BulkOrInterruptTransfer, BulkOrInterruptTransfer, ResetPipeAndClearStall));

    pBus->aSeen.clear();
    pBus->failures[ResetPipeAndClearStall] = Unsuccessful;
    pPipe->DispatchRead(40000, Keep());
    EXPECT_THAT(pBus->Functions(), ElementsAre(BulkOrInterruptTransfer, ResetPipeAndClearStall, ResetPort));
    EXPECT_THAT(aResults, ElementsAre(SIoResult{InsufficientResources, 3, "one"}, SIoResult{InsufficientResources}));
}

TEST_F(UsbDevice, ASecondSplitRequestWaitsForTheFirst)
{
    auto pPipe = pOpen();
    for (const int iLength : {15361, 15362, 7})
        pPipe->DispatchRead(iLength, Keep());
    pBus->vComplete(0, "a");
    EXPECT_THAT(pBus->Lengths(), ElementsAre(15360, 1));
    pBus->vComplete(1, "b");
    EXPECT_THAT(pBus->Lengths(), ElementsAre(15360, 1, 15360, 2));

    pBus->vComplete(2, "c");
    pPipe.reset();
    EXPECT_THAT(aResults, ElementsAre(SIoResult{Success, 2, "ab"}, SIoResult{Cancelled, 1, "c"}, SIoResult{Cancelled}));
    EXPECT_THAT(pBus->Lengths(), SizeIs(4));
    EXPECT_EQ(pDevice->iGetIoCount(), 1);
}

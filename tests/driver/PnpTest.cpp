#include "FakeBus.h"

#include <random>

using namespace testing;
using enum IoStatus;
using enum DevicePower;

TEST_F(UsbDevice, StartReadsALongConfigurationAgainAndStopsAtAMissingInterface)
{
    pBus->configuration = CFakeBus::Configuration(3, {{0, 1}, {2, 1}}, 3);
    ASSERT_EQ(iStart(), Success);
    EXPECT_THAT(pBus->aSeen, ElementsAre(Field(&SUrb::iLength, 18), Field(&SUrb::iLength, 521),
                                         Field(&SUrb::iLength, pBus->configuration.size()), Field(&SUrb::iValue, 7)));
    EXPECT_EQ(pDevice->DispatchCreate("0 0").iStatus, Success);
    EXPECT_EQ(pDevice->DispatchCreate("1 0").iStatus, InvalidParameter);
    EXPECT_EQ(pDevice->DispatchCreate("2 0").iStatus, InvalidParameter);
}

TEST_F(UsbDevice, ADeviceThatDoesNotStartIsNotUsable)
{
    for (const UrbFunction iFailing : {UrbFunction::GetDescriptorFromDevice, UrbFunction::SelectConfiguration})
    {
        pBus->failures = {{iFailing, DeviceDataError}};
        EXPECT_EQ(iStart(), DeviceDataError);
        EXPECT_EQ(pDevice->DispatchCreate().iStatus, DeletePending);
    }
    pBus->failures.clear();
    pBus->configuration = CFakeBus::Configuration(1, {{1, 1}});
    EXPECT_EQ(iStart(), InsufficientResources);
}

TEST_F(UsbDevice, DamagedDescriptorsStartOrFailCleanly)
{
    const QByteArray sound = pBus->configuration;
    std::mt19937 random(5);
    for (int i = 0; i < 2000; ++i)
    {
        pBus->configuration = sound.left(1 + random() % (2 * sound.size()));
        pBus->configuration[qsizetype(random() % pBus->configuration.size())] = char(random());
        ASSERT_THAT(iStart(), AnyOf(Success, InsufficientResources));
    }
}

TEST_F(UsbDevice, QueriesAreRefusedWhileTransfersRunAndTheDeviceKeepsWorking)
{
    const auto pPipe = pOpen();
    pPipe->DispatchRead(20000, Keep());
    EXPECT_EQ(pDevice->DispatchPnp(PnpRequest::QueryStop), Unsuccessful);
    EXPECT_EQ(pDevice->DispatchPnp(PnpRequest::QueryRemove), Unsuccessful);
    EXPECT_TRUE(pDevice->IsDeviceUsable());
    EXPECT_THAT(pBus->aPnp, ElementsAre(PnpRequest::Start));
    pBus->vComplete(0, "a");
    pBus->vComplete(1, "b");
    EXPECT_THAT(aResults, ElementsAre(SIoResult{Success, 2, "ab"}));

    for (const auto& [iQuery, iCancel] : {std::pair{PnpRequest::QueryStop, PnpRequest::CancelStop},
                                          {PnpRequest::QueryRemove, PnpRequest::CancelRemove}})
    {
        EXPECT_EQ(pDevice->DispatchPnp(iQuery), Success);
        pPipe->DispatchRead(1, Keep());
        EXPECT_EQ(aResults.back().iStatus, DeletePending);
        pDevice->DispatchPnp(iCancel);
        EXPECT_TRUE(pDevice->IsDeviceUsable());
    }
}

TEST_F(UsbDevice, HandlesFromBeforeAStopFailCleanly)
{
    auto pStale = pOpen();
    pStale->DispatchRead(5, Keep());
    pDevice->DispatchPnp(PnpRequest::Stop);
    EXPECT_THAT(pBus->Functions(), ElementsAre(UrbFunction::BulkOrInterruptTransfer, UrbFunction::AbortPipe,
                                               UrbFunction::SelectConfiguration));
    EXPECT_EQ(pBus->aSeen.back().iValue, 0);
    pStale->DispatchRead(5, Keep());
    pDevice->DispatchPnp(PnpRequest::Start);
    pStale->DispatchRead(5, Keep());
    EXPECT_THAT(aResults, ElementsAre(SIoResult{Cancelled}, SIoResult{DeletePending}, SIoResult{InvalidHandle}));
    EXPECT_EQ(pStale->DispatchDeviceControl(ControlCode::ResetPipe).iStatus, InvalidHandle);

    auto pFresh = pOpen();
    pStale.reset();
    EXPECT_EQ(pDevice->DispatchCreate("\\0\\1").iStatus, InvalidParameter);
    EXPECT_THAT(pBus->aPower, ElementsAre(D0));
    pFresh.reset();
    EXPECT_THAT(pBus->aPower, ElementsAre(D0, D2));
}

TEST_F(UsbDevice, RemovalEndsARunningReadAndWithdrawsTheInterface)
{
    const auto pPipe = pOpen();
    const auto pOther = driver.AddDevice(std::make_shared<CFakeBus>());
    EXPECT_THAT(driver.InterfaceNames(), ElementsAre(pDevice->sGetInterfaceName(), Ne(pDevice->sGetInterfaceName())));

    pPipe->DispatchRead(40000, Keep());
    pBus->vComplete(0, "kept");
    pDevice->DispatchPnp(PnpRequest::SurpriseRemoval);
    EXPECT_THAT(aResults, IsEmpty());
    EXPECT_EQ(pDevice->DispatchPnp(PnpRequest::Remove), Success);
    EXPECT_THAT(aResults, ElementsAre(SIoResult{Cancelled, 4, "kept"}));
    EXPECT_THAT(pBus->aPnp, ElementsAre(PnpRequest::Start, PnpRequest::SurpriseRemoval, PnpRequest::Remove));
    EXPECT_EQ(pDevice->iGetIoCount(), 0);
    EXPECT_EQ(pDevice->DispatchCreate().iStatus, DeletePending);
    EXPECT_THAT(driver.InterfaceNames(), ElementsAre(pOther->sGetInterfaceName()));
}

TEST_F(UsbDevice, PowerIsFullWhileAnythingIsOpen)
{
    auto pPipe = pOpen();
    auto pWhole = pOpen("");
    pPipe.reset();
    EXPECT_THAT(pBus->aPower, ElementsAre(D0));
    pWhole.reset();
    EXPECT_THAT(pBus->aPower, ElementsAre(D0, D2)) << "the deepest sleep state above D3";

    pBus->iPowerResult = Unsuccessful;
    EXPECT_EQ(pDevice->DispatchCreate("\\0\\1").iStatus, Unsuccessful);
    pBus->iPowerResult = Success;
    pOpen();
    EXPECT_THAT(pBus->aPower, ElementsAre(D0, D2, D0, D0, D2));

    pBus->aPower.clear();
    pBus->capabilities.aDeviceStates.fill(D3);
    iStart();
    pOpen();
    EXPECT_THAT(pBus->aPower, IsEmpty());
}

TEST_F(UsbDevice, SystemSleepGoesToD3UnlessTheDeviceMayWakeIt)
{
    const auto sleep = [this](SystemPower iState) {
        return pDevice->DispatchPower({.iKind = SPowerRequest::Kind::SetSystem, .iSystem = iState});
    };
    auto pPipe = pOpen();
    auto pSecond = pDevice->DispatchCreate().pHandle;
    sleep(SystemPower::S1);
    pSecond.reset();
    EXPECT_THAT(pBus->aPower, ElementsAre(D0, D3)) << "a close does not wake the device";
    sleep(SystemPower::S2);
    sleep(SystemPower::Working);
    EXPECT_THAT(pBus->aPower, ElementsAre(D0, D3, D0));
    EXPECT_EQ(pDevice->DispatchPower({SPowerRequest::Kind::WaitWake}), InvalidDeviceState);

    pBus->aPower.clear();
    pPipe.reset();
    pBus->whileWaitingToWake = [&] { sleep(SystemPower::S2); };
    EXPECT_EQ(pDevice->DispatchPower({SPowerRequest::Kind::WaitWake}), Success);
    EXPECT_THAT(pBus->aPower, ElementsAre(D1, D2)) << "idle is now the wake state, and nothing is open";
    EXPECT_EQ(pDevice->DispatchSystemControl(), Success);
}

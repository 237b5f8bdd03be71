#include "FakeBus.h"

using namespace testing;
using enum IoStatus;

namespace
{

SIoResult Control(CUsbHandle& handle, std::uint32_t iCode, const char* pHex = "", int iOutLength = 0)
{
    return handle.DispatchDeviceControl(ControlCode(iCode), QByteArray::fromHex(pHex), iOutLength);
}

constexpr auto kVendorHeader = "1800 ffff ffffffff 05 a1 3412 7856 ffff";

} // namespace

TEST_F(UsbDevice, ControlCodesRefuseMalformedRequests)
{
    const auto pHandle = pOpen("");
    const std::tuple<std::uint32_t, const char*, int> aCases[] = {
        {0x220000, "", int(pBus->configuration.size()) - 1},
        {0x220008, "", 0},
        {0x22000C, "1700 0000 00000000 00 00 0000 0000 00", 8},
        {0x22000C, "0b00 0000 00000000 00 00 0000 0000 0000", 8},
        {0x220010, "1e00 0000 00000000 00 00 0000 0000 0000", 0},
        {0x220014, "010000", 18},
        {0x220014, "0100000000", 18},
        {0x220018, "", 8},
        {0x22001C, "", 4},
        {0x220020, "00000000", 4},
        {0x220020, "0000", 2},
        {0x220024, "", 0}};
    for (const auto& [iCode, pInput, iOutLength] : aCases)
        EXPECT_EQ(Control(*pHandle, iCode, pInput, iOutLength), SIoResult{InvalidParameter}) << std::hex << iCode;
    EXPECT_THAT(pBus->aSeen, IsEmpty());
}

TEST_F(UsbDevice, ControlCodesAnsweredByTheDriverItself)
{
    const auto pHandle = pOpen("");
    const int iLength = int(pBus->configuration.size());
    EXPECT_EQ(Control(*pHandle, 0x220000, "", iLength), (SIoResult{Success, iLength, pBus->configuration}));
    EXPECT_EQ(Control(*pHandle, 0x220018, "", 4), (SIoResult{Success, 4, QByteArray::fromHex("01000000")}));
    pDevice->DispatchPnp(PnpRequest::QueryStop);
    EXPECT_EQ(Control(*pHandle, 0x220018, "", 4), SIoResult{DeletePending});
}

TEST_F(UsbDevice, VendorRequestsCarryTheirHeaderAndReportTheTrueCount)
{
    const auto pHandle = pOpen("");
    EXPECT_EQ(Control(*pHandle, 0x22000C, kVendorHeader, 64), (SIoResult{Success, 3, "abc"}));
    EXPECT_THAT(pBus->aSeen.back(),
                FieldsAre(UrbFunction::VendorInterface, 0, 3U, 0x05, 0xA1, 0x1234, 0x5678, 64U, QByteArray(), _, _));

    const QByteArray input = QByteArray::fromHex(kVendorHeader) + "12345";
    EXPECT_EQ(pHandle->DispatchDeviceControl(ControlCode(0x220010), input), (SIoResult{Success, 3}));
    EXPECT_THAT(pBus->aSeen.back(), FieldsAre(UrbFunction::VendorInterface, 0, 2U, 0x05, 0xA1, 0x1234, 0x5678, 5U,
                                              QByteArray("12345"), _, _));

    pBus->failures[UrbFunction::VendorInterface] = Unsuccessful;
    EXPECT_EQ(pHandle->DispatchDeviceControl(ControlCode(0x220010), input), SIoResult{Unsuccessful});
}

TEST_F(UsbDevice, DescriptorAndStatusRequestsReachTheBus)
{
    const auto pHandle = pOpen("");
    const std::tuple<std::uint32_t, const char*, int, int, int> aCases[] = {
        {0x220014, "03 02 0904", 0x0B, 0x0302, 0x0409},
        {0x220014, "01 00 0904", 0x0B, 0x0100, 0},
        {0x220020, "0000 0000", 0x13, 0, 0},
        {0x220020, "0100 0100", 0x14, 0, 1},
        {0x220020, "0200 8200", 0x15, 0, 0x82},
        {0x220020, "0700 0300", 0x21, 0, 3}};
    for (const auto& [iCode, pInput, iFunction, iValue, iIndex] : aCases)
    {
        EXPECT_EQ(Control(*pHandle, iCode, pInput, 2), (SIoResult{Success, 2, "ab"}));
        const SUrb& urb = pBus->aSeen.back();
        EXPECT_THAT(std::tuple(int(urb.iFunction), urb.iValue, urb.iIndex), FieldsAre(iFunction, iValue, iIndex));
    }
}

TEST_F(UsbDevice, ResetsReportTheirTrueStatus)
{
    const auto pPipe = pOpen();
    for (const auto& [iCode, iFunction] :
         {std::pair{0x220004U, UrbFunction::ResetPort}, {0x220008U, UrbFunction::ResetPipeAndClearStall}})
    {
        EXPECT_EQ(Control(*pPipe, iCode), SIoResult{Success});
        pBus->failures = {{iFunction, DeviceDataError}};
        EXPECT_EQ(Control(*pPipe, iCode), SIoResult{DeviceDataError});
    }
    EXPECT_EQ(pBus->aSeen.back().iEndpoint, 2);
}

#pragma once

// The bus below the driver: what a request block holds, and what a device on the bus can be asked.

#include <QByteArray>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

enum class IoStatus : std::uint32_t
{
    Success = 0,
    Pending = 0x103,
    Unsuccessful = 0xC0000001,
    InvalidHandle = 0xC0000008,
    InvalidParameter = 0xC000000D,
    DeletePending = 0xC0000056,
    InsufficientResources = 0xC000009A,
    DeviceDataError = 0xC000009C,
    DeviceNotConnected = 0xC000009D,
    Timeout = 0xC00000B5,
    NotSupported = 0xC00000BB,
    Cancelled = 0xC0000120,
    InvalidDeviceState = 0xC0000184,
};

enum class UrbFunction : std::uint16_t
{
    SelectConfiguration = 0x00,
    AbortPipe = 0x02,
    BulkOrInterruptTransfer = 0x09,
    GetDescriptorFromDevice = 0x0B,
    GetStatusFromDevice = 0x13,
    GetStatusFromInterface = 0x14,
    GetStatusFromEndpoint = 0x15,
    VendorDevice = 0x17,
    VendorInterface = 0x18,
    VendorEndpoint = 0x19,
    ClassDevice = 0x1A,
    ClassInterface = 0x1B,
    ClassEndpoint = 0x1C,
    ResetPipeAndClearStall = 0x1E,
    ClassOther = 0x1F,
    VendorOther = 0x20,
    GetStatusFromOther = 0x21,
    ResetPort = 0x100,
};

enum class DescriptorType : std::uint8_t
{
    Device = 1,
    Configuration = 2,
    String = 3,
    Interface = 4,
    Endpoint = 5,
};

/// A USB request block. The bus fills in the status, the count and, for the inward direction, the data.
struct SUrb
{
    static constexpr std::uint32_t kDirectionIn = 0x1;
    static constexpr std::uint32_t kShortTransferOk = 0x2;

    UrbFunction iFunction = UrbFunction::BulkOrInterruptTransfer;
    std::uint8_t iEndpoint = 0;
    std::uint32_t iFlags = 0;
    std::uint8_t iReservedBits = 0;
    std::uint8_t iRequest = 0;
    std::uint16_t iValue = 0; ///< Of a descriptor, its type and index; of a configuration, its number (0 for none).
    std::uint16_t iIndex = 0; ///< Of a descriptor, its language.
    std::uint32_t iLength = 0;
    QByteArray data;

    IoStatus iStatus = IoStatus::Pending;
    std::uint32_t iTransferred = 0; ///< Never more than iLength.

    bool bIsInward() const { return (iFlags & kDirectionIn) != 0; }
};

using UrbPtr = std::shared_ptr<SUrb>;

/// A smaller number draws more power.
enum class DevicePower
{
    Unspecified = 0,
    D0 = 1,
    D1 = 2,
    D2 = 3,
    D3 = 4,
};

enum class SystemPower
{
    Unspecified = 0,
    Working = 1,
    S1 = 2,
    S2 = 3,
    S3 = 4,
    Hibernate = 5,
    Shutdown = 6,
};

struct SCapabilities
{
    std::array<DevicePower, 7> aDeviceStates{}; ///< By system state.
    DevicePower iDeviceWake = DevicePower::Unspecified;

    DevicePower iStateIn(SystemPower iState) const { return aDeviceStates.at(static_cast<std::size_t>(iState)); }
};

enum class PnpRequest
{
    Start = 0x00,
    QueryRemove = 0x01,
    Remove = 0x02,
    CancelRemove = 0x03,
    Stop = 0x04,
    QueryStop = 0x05,
    CancelStop = 0x06,
    SurpriseRemoval = 0x17,
};

struct SPowerRequest
{
    enum class Kind
    {
        SetDevice,
        SetSystem,
        WaitWake, ///< Returns when the device signals, or is removed.
        Query,
    };

    Kind iKind = Kind::Query;
    DevicePower iDevice = DevicePower::Unspecified;
    SystemPower iSystem = SystemPower::Unspecified;
};

/// One device as the bus presents it to its driver. Every operation may be called from any thread.
class CBusDevice
{
public:
    virtual ~CBusDevice() = default;

    /// Pending means that the block was taken: onDone is then called exactly once, on any thread and perhaps before
    /// this returns, and may submit and cancel in its turn. Any other answer is an error, and onDone is not called.
    virtual IoStatus iSubmit(UrbPtr pUrb, std::function<void()> onDone) = 0;

    /// Completes the block as cancelled, unless it is complete already.
    virtual void vCancel(const UrbPtr& pUrb) = 0;

    virtual SCapabilities QueryCapabilities() = 0;
    virtual IoStatus iPnp(PnpRequest iRequest) = 0;
    virtual IoStatus iPower(const SPowerRequest& request) = 0;
    virtual IoStatus iSystemControl() { return IoStatus::Success; }
};

#pragma once

#include "driver/Descriptors.h"
#include "driver/IoCount.h"
#include "driver/UsbBus.h"

#include <QString>
#include <atomic>
#include <deque>
#include <optional>

class CUsbHandle;

/// How a request ended. Nothing is reported as done that was not: after a failure the count and the data are what was
/// transferred before it.
struct SIoResult
{
    IoStatus iStatus = IoStatus::Success;
    qsizetype iCount = 0;
    QByteArray data; ///< What came in.

    bool operator==(const SIoResult&) const = default;
};

/// Is called exactly once, on any thread. It must not wait for the device.
using IoCompletion = std::function<void(SIoResult)>;

/// The layouts of their input and output are in docs/protocol.md.
enum class ControlCode : std::uint32_t
{
    GetConfigurationDescriptor = 0x220000,
    ResetPort = 0x220004,
    ResetPipe = 0x220008,
    VendorClassIn = 0x22000C,
    VendorClassOut = 0x220010,
    GetDescriptor = 0x220014,
    IsDeviceUsable = 0x220018,
    GetStatus = 0x220020,
};

struct SOpenResult
{
    IoStatus iStatus = IoStatus::Success;
    std::unique_ptr<CUsbHandle> pHandle;
};

/// The driver's object for one instrument interface on the bus. Every operation may be called from any thread.
///
/// It is usable between a start and a stop, unless a stop or a removal is pending; at other times opens, transfers and
/// control codes fail with DeletePending. It is at full power while a handle is open, and in its idle state otherwise.
class CUsbDevice : public std::enable_shared_from_this<CUsbDevice>
{
public:
    /// The largest single transfer. A longer one goes in stages, which are on the bus together.
    static constexpr qsizetype kStageSize = 15360;

    /// Made by CUsbDriver::AddDevice. The mutex orders the power changes of all devices.
    CUsbDevice(std::shared_ptr<CBusDevice> pLower, QString sInterfaceName, std::shared_ptr<std::mutex> pPowerMutex);

    const QString& sGetInterfaceName() const { return m_sInterfaceName; }
    bool IsDeviceUsable() const;
    bool bIsRemoved() const { return m_bRemoved; }
    int iGetIoCount() const { return m_ioCount.iGetCount(); }

    /// Opens the device itself, or with a name such as "\0\1" pipe 1 of interface 0. Each can be open once at a time.
    SOpenResult DispatchCreate(const QString& sName = {});

    IoStatus DispatchPnp(PnpRequest iRequest);
    IoStatus DispatchPower(const SPowerRequest& request);
    IoStatus DispatchSystemControl();

private:
    friend class CUsbHandle;

    struct STransfer;
    using TransferPtr = std::shared_ptr<STransfer>;

    struct SPipe
    {
        SPipeInfo info;
        bool bOpen = false;
        bool bStale = false;   ///< The device was stopped; only a handle keeps the record alive.
        bool bSending = false; ///< A thread is putting the waiting transfers on the bus.
        std::deque<TransferPtr> aWaiting;
        std::vector<TransferPtr> aRunning;

        bool bHasSplitRequest() const;
    };
    using PipePtr = std::shared_ptr<SPipe>; ///< Null stands for the device itself.

    // UsbDevice.cpp
    PipePtr ParsePipeName(const QString& sName) const;
    void DispatchClose(const PipePtr& pPipe);
    void vRelease(const PipePtr& pPipe);
    SIoResult SubmitUrbSync(SUrb urb);
    IoStatus ResetParentPort();
    IoStatus ResetPipe(const SPipeInfo& pipe);

    // UsbDeviceTransfer.cpp
    void ReadWritePipe(const PipePtr& pPipe, SUrb whole, IoCompletion onDone);
    void vSendWaiting(const PipePtr& pPipe);
    void vSendStages(const TransferPtr& pTransfer);
    void vRecoverPipe(const TransferPtr& pTransfer);
    void StageCompletion(const TransferPtr& pTransfer, std::size_t iStage);
    void vLeave(const TransferPtr& pTransfer);
    void vCancelTransfers(const PipePtr& pPipe);

    // UsbDeviceControl.cpp
    SIoResult DispatchDeviceControl(const PipePtr& pPipe, ControlCode iCode, const QByteArray& input, int iOutLength);
    SIoResult GetConfigurationDescriptor(int iOutLength) const;

    // UsbDevicePnp.cpp
    IoStatus StartDevice();
    SIoResult ReadConfigurationDescriptor();
    IoStatus SelectConfiguration(const QByteArray& descriptor);
    void StopDevice();
    IoStatus iQueryStop();
    IoStatus iQueryRemove();
    IoStatus iRemove();
    IoStatus SetIdlePower(bool bIdle);
    IoStatus iSetDevicePower(DevicePower iState);
    IoStatus iSetSystemPower(const SPowerRequest& request);
    IoStatus iWaitWake(const SPowerRequest& request);

    const std::shared_ptr<CBusDevice> m_pLower;
    const QString m_sInterfaceName;
    const SCapabilities m_capabilities;
    CIoCount m_ioCount;

    std::atomic<bool> m_bStarted = false;
    std::atomic<bool> m_bStopPending = false;
    std::atomic<bool> m_bRemovePending = false;
    std::atomic<bool> m_bRemoved = false;

    const std::shared_ptr<std::mutex> m_pPowerMutex;
    std::atomic<DevicePower> m_iPower = DevicePower::Unspecified;
    std::atomic<DevicePower> m_iIdlePower = DevicePower::Unspecified;
    std::atomic<bool> m_bWaitWakePending = false;

    /// Guards what follows, the pipe records and the transfers. It is never held during a call to the bus.
    mutable std::mutex m_mutex;
    std::condition_variable m_transferEnded;
    QByteArray m_configurationDescriptor;
    std::vector<std::vector<PipePtr>> m_aInterfaces;
    bool m_bDeviceOpen = false;
    int m_iOpenPipes = 0;
};

/// An open handle on a device or on one of its pipes. Closing it cancels its transfers and waits for their end. A pipe
/// handle that has lived through a stop of the device fails with InvalidHandle from then on.
class CUsbHandle
{
public:
    CUsbHandle(std::shared_ptr<CUsbDevice> pDevice, CUsbDevice::PipePtr pPipe);
    ~CUsbHandle();
    CUsbHandle(const CUsbHandle&) = delete;
    CUsbHandle& operator=(const CUsbHandle&) = delete;

    /// The transfers of a pipe go on the bus in the order given, and a staged one has the pipe to itself. Fewer bytes
    /// than were asked for is no error.
    void DispatchRead(int iLength, IoCompletion onDone);
    void DispatchWrite(const QByteArray& data, IoCompletion onDone);

    SIoResult DispatchDeviceControl(ControlCode iCode, const QByteArray& input = {}, int iOutLength = 0);

private:
    const std::shared_ptr<CUsbDevice> m_pDevice;
    const CUsbDevice::PipePtr m_pPipe;
};

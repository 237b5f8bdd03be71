// Starting, stopping and removing the device, and its power states.

#include "driver/UsbDevice.h"

#include <algorithm>
#include <ranges>

namespace
{

constexpr int kDeviceDescriptorLength = 18;
constexpr int kFirstConfigurationLength = 521;

/// How long a query-remove waits for the requests in progress. A read may be pending for ever.
constexpr std::chrono::milliseconds kQueryRemoveWait{500};

SUrb DescriptorUrb(DescriptorType iType, int iLength)
{
    return {.iFunction = UrbFunction::GetDescriptorFromDevice,
            .iFlags = SUrb::kDirectionIn,
            .iValue = std::uint16_t(static_cast<int>(iType) << 8),
            .iLength = std::uint32_t(iLength)};
}

} // namespace

IoStatus CUsbDevice::DispatchPnp(PnpRequest iRequest)
{
    // These two wait for the other requests, so they do not count as one.
    if (iRequest == PnpRequest::QueryRemove && m_bStarted)
        return iQueryRemove();
    if (iRequest == PnpRequest::Remove)
        return iRemove();

    const CIoCount::CHold hold(m_ioCount);
    switch (iRequest)
    {
    case PnpRequest::Start: {
        const IoStatus iStatus = m_pLower->iPnp(iRequest);
        return iStatus == IoStatus::Success ? StartDevice() : iStatus;
    }
    case PnpRequest::QueryStop: return iQueryStop();
    case PnpRequest::Stop: StopDevice(); break;
    case PnpRequest::CancelStop: m_bStopPending = false; break;
    case PnpRequest::CancelRemove: m_bRemovePending = false; break;
    default: break;
    }
    return m_pLower->iPnp(iRequest);
}

IoStatus CUsbDevice::StartDevice()
{
    if (m_bRemoved || m_bStarted)
        return m_bRemoved ? IoStatus::DeletePending : IoStatus::Success;

    SIoResult read = SubmitUrbSync(DescriptorUrb(DescriptorType::Device, kDeviceDescriptorLength));
    if (read.iStatus == IoStatus::Success)
        read = ReadConfigurationDescriptor();
    const IoStatus iStatus = read.iStatus == IoStatus::Success ? SelectConfiguration(read.data) : read.iStatus;
    m_bStarted = iStatus == IoStatus::Success;
    return iStatus;
}

SIoResult CUsbDevice::ReadConfigurationDescriptor()
{
    // The length only grows, and has 16 bits, so this ends whatever the device claims.
    for (int iLength = kFirstConfigurationLength;;)
    {
        SIoResult read = SubmitUrbSync(DescriptorUrb(DescriptorType::Configuration, iLength));
        const int iTotal = iTotalLength(read.data);
        if (read.iStatus != IoStatus::Success || iTotal <= iLength)
        {
            read.data.truncate(iTotal);
            return read;
        }
        iLength = iTotal;
    }
}

IoStatus CUsbDevice::SelectConfiguration(const QByteArray& descriptor)
{
    const std::vector<std::vector<SPipeInfo>> aInterfaces = ParseInterfaces(descriptor);
    if (aInterfaces.empty())
        return IoStatus::InsufficientResources;
    const IoStatus iStatus =
        SubmitUrbSync({.iFunction = UrbFunction::SelectConfiguration, .iValue = iConfigurationValue(descriptor)})
            .iStatus;
    if (iStatus != IoStatus::Success)
        return iStatus;

    const std::scoped_lock lock(m_mutex);
    m_configurationDescriptor = descriptor;
    for (const std::vector<SPipeInfo>& aPipes : aInterfaces)
    {
        std::vector<PipePtr>& aRecords = m_aInterfaces.emplace_back();
        for (const SPipeInfo& info : aPipes)
            aRecords.push_back(std::make_shared<SPipe>(SPipe{info}));
    }
    return iStatus;
}

void CUsbDevice::StopDevice()
{
    std::vector<PipePtr> aOpenPipes;
    {
        const std::scoped_lock lock(m_mutex);
        m_bStopPending = false;
        if (!m_bStarted.exchange(false))
            return;
        for (const PipePtr& pPipe : m_aInterfaces | std::views::join)
        {
            pPipe->bStale = true;
            if (std::exchange(pPipe->bOpen, false))
                aOpenPipes.push_back(pPipe);
        }
        m_iOpenPipes = 0;
        m_aInterfaces.clear();
        m_configurationDescriptor.clear();
    }

    for (const PipePtr& pPipe : aOpenPipes)
    {
        vCancelTransfers(pPipe);
        SubmitUrbSync({.iFunction = UrbFunction::AbortPipe, .iEndpoint = pPipe->info.iEndpoint});
    }
    SubmitUrbSync({.iFunction = UrbFunction::SelectConfiguration});
}

IoStatus CUsbDevice::iQueryStop()
{
    {
        const std::scoped_lock lock(m_mutex);
        if (std::ranges::any_of(m_aInterfaces | std::views::join, &SPipe::bHasSplitRequest))
            return IoStatus::Unsuccessful;
        m_bStopPending = m_bStarted.load();
    }
    return m_pLower->iPnp(PnpRequest::QueryStop);
}

IoStatus CUsbDevice::iQueryRemove()
{
    m_bRemovePending = true;
    if (!m_ioCount.bWaitUntilIdle(kQueryRemoveWait))
    {
        m_bRemovePending = false;
        return IoStatus::Unsuccessful;
    }
    const CIoCount::CHold hold(m_ioCount);
    return m_pLower->iPnp(PnpRequest::QueryRemove);
}

IoStatus CUsbDevice::iRemove()
{
    if (m_bRemoved.exchange(true))
        return IoStatus::DeletePending;
    StopDevice();
    const IoStatus iStatus = m_pLower->iPnp(PnpRequest::Remove);
    m_ioCount.vDrain();
    return iStatus;
}

// The handles are counted under the power mutex, so that an open that races with the last close still ends at D0.
IoStatus CUsbDevice::SetIdlePower(bool bIdle)
{
    const std::scoped_lock powerLock(*m_pPowerMutex);
    if (!IsDeviceUsable())
        return IoStatus::DeletePending;
    const DevicePower iIdle = m_iIdlePower;
    if (iIdle <= DevicePower::D0)
        return IoStatus::Success;

    std::unique_lock lock(m_mutex);
    const bool bOpen = m_bDeviceOpen || m_iOpenPipes > 0;
    lock.unlock();
    if (bIdle == bOpen)
        return IoStatus::Success;
    const DevicePower iTarget = bIdle ? iIdle : DevicePower::D0;
    return iTarget == m_iPower ? IoStatus::Success : iSetDevicePower(iTarget);
}

IoStatus CUsbDevice::DispatchPower(const SPowerRequest& request)
{
    const CIoCount::CHold hold(m_ioCount);
    switch (request.iKind)
    {
    case SPowerRequest::Kind::SetDevice: return iSetDevicePower(request.iDevice);
    case SPowerRequest::Kind::SetSystem: return iSetSystemPower(request);
    case SPowerRequest::Kind::WaitWake: return iWaitWake(request);
    case SPowerRequest::Kind::Query: break;
    }
    return m_pLower->iPower(request);
}

// A device counts as powered down before the bus is told, and as powered up only after the bus has done it.
IoStatus CUsbDevice::iSetDevicePower(DevicePower iState)
{
    if (iState > DevicePower::D0)
        m_iPower = iState;
    const IoStatus iStatus = m_pLower->iPower({.iKind = SPowerRequest::Kind::SetDevice, .iDevice = iState});
    if (iState == DevicePower::D0 && iStatus == IoStatus::Success)
        m_iPower = iState;
    return iStatus;
}

IoStatus CUsbDevice::iSetSystemPower(const SPowerRequest& request)
{
    const std::scoped_lock powerLock(*m_pPowerMutex);
    DevicePower iTarget = DevicePower::D0;
    if (request.iSystem != SystemPower::Working)
        iTarget = m_bWaitWakePending ? m_capabilities.iStateIn(request.iSystem) : DevicePower::D3;
    if (iTarget != m_iPower)
        iSetDevicePower(iTarget); // The system changes its state whether the device follows or not.
    return m_pLower->iPower(request);
}

IoStatus CUsbDevice::iWaitWake(const SPowerRequest& request)
{
    m_iIdlePower = m_capabilities.iDeviceWake;
    if (m_iPower == DevicePower::D0 || m_iPower < m_capabilities.iDeviceWake)
        return IoStatus::InvalidDeviceState;

    m_bWaitWakePending = true;
    const IoStatus iStatus = m_pLower->iPower(request);
    SetIdlePower(false);
    m_bWaitWakePending = false;
    return iStatus;
}

IoStatus CUsbDevice::DispatchSystemControl()
{
    const CIoCount::CHold hold(m_ioCount);
    return m_pLower->iSystemControl();
}

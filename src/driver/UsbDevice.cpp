#include "driver/UsbDevice.h"

#include <QRegularExpression>
#include <future>

namespace
{

/// The longest that a device may take over a control request.
constexpr std::chrono::seconds kControlTimeout{5};

DevicePower iIdleStateOf(const SCapabilities& capabilities)
{
    DevicePower iIdle = DevicePower::Unspecified;
    for (const SystemPower iSleep : {SystemPower::S1, SystemPower::S2, SystemPower::S3})
    {
        if (capabilities.iStateIn(iSleep) < DevicePower::D3)
            iIdle = capabilities.iStateIn(iSleep);
    }
    return iIdle;
}

} // namespace

CUsbDevice::CUsbDevice(std::shared_ptr<CBusDevice> pLower, QString sInterfaceName,
                       std::shared_ptr<std::mutex> pPowerMutex)
    : m_pLower(std::move(pLower)), m_sInterfaceName(std::move(sInterfaceName)),
      m_capabilities(m_pLower->QueryCapabilities()), m_pPowerMutex(std::move(pPowerMutex)),
      m_iIdlePower(iIdleStateOf(m_capabilities))
{
}

bool CUsbDevice::IsDeviceUsable() const
{
    return m_bStarted && !m_bRemoved && !m_bRemovePending && !m_bStopPending;
}

SOpenResult CUsbDevice::DispatchCreate(const QString& sName)
{
    const CIoCount::CHold hold(m_ioCount);
    PipePtr pPipe;
    {
        const std::scoped_lock lock(m_mutex);
        if (!IsDeviceUsable())
            return {IoStatus::DeletePending};
        if (!sName.isEmpty() && !(pPipe = ParsePipeName(sName)))
            return {IoStatus::InvalidParameter};
        if (std::exchange(pPipe ? pPipe->bOpen : m_bDeviceOpen, true))
            return {IoStatus::InvalidParameter};
        if (pPipe)
            ++m_iOpenPipes;
    }

    if (const IoStatus iStatus = SetIdlePower(false); iStatus != IoStatus::Success)
    {
        vRelease(pPipe);
        return {iStatus};
    }
    return {IoStatus::Success, std::make_unique<CUsbHandle>(shared_from_this(), pPipe)};
}

CUsbDevice::PipePtr CUsbDevice::ParsePipeName(const QString& sName) const
{
    const QRegularExpressionMatch match = QRegularExpression("^[^0-9]*([0-9]+)[^0-9]+([0-9]+)").match(sName);
    bool bInterfaceRead = false;
    bool bPipeRead = false;
    const uint iInterface = match.captured(1).toUInt(&bInterfaceRead);
    const uint iPipe = match.captured(2).toUInt(&bPipeRead);
    if (!bInterfaceRead || !bPipeRead || iInterface >= m_aInterfaces.size() ||
        iPipe >= m_aInterfaces[iInterface].size())
        return nullptr;
    return m_aInterfaces[iInterface][iPipe];
}

void CUsbDevice::DispatchClose(const PipePtr& pPipe)
{
    const CIoCount::CHold hold(m_ioCount);
    if (pPipe)
        vCancelTransfers(pPipe);
    vRelease(pPipe);
    SetIdlePower(true);
}

void CUsbDevice::vRelease(const PipePtr& pPipe)
{
    const std::scoped_lock lock(m_mutex);
    if (!pPipe)
        m_bDeviceOpen = false;
    else if (std::exchange(pPipe->bOpen, false))
        --m_iOpenPipes;
}

SIoResult CUsbDevice::SubmitUrbSync(SUrb urb)
{
    const auto pUrb = std::make_shared<SUrb>(std::move(urb));
    const auto pDone = std::make_shared<std::promise<void>>();
    const std::future<void> done = pDone->get_future();
    if (const IoStatus iStatus = m_pLower->iSubmit(pUrb, [pDone] { pDone->set_value(); }); iStatus != IoStatus::Pending)
        return {iStatus};

    if (done.wait_for(kControlTimeout) == std::future_status::timeout)
    {
        m_pLower->vCancel(pUrb);
        done.wait();
        if (pUrb->iStatus == IoStatus::Cancelled)
            return {IoStatus::Timeout};
    }
    return {pUrb->iStatus, pUrb->iTransferred, pUrb->bIsInward() ? pUrb->data : QByteArray()};
}

IoStatus CUsbDevice::ResetParentPort()
{
    return SubmitUrbSync({.iFunction = UrbFunction::ResetPort}).iStatus;
}

IoStatus CUsbDevice::ResetPipe(const SPipeInfo& pipe)
{
    return SubmitUrbSync({.iFunction = UrbFunction::ResetPipeAndClearStall, .iEndpoint = pipe.iEndpoint}).iStatus;
}

CUsbHandle::CUsbHandle(std::shared_ptr<CUsbDevice> pDevice, CUsbDevice::PipePtr pPipe)
    : m_pDevice(std::move(pDevice)), m_pPipe(std::move(pPipe))
{
}

CUsbHandle::~CUsbHandle()
{
    m_pDevice->DispatchClose(m_pPipe);
}

void CUsbHandle::DispatchRead(int iLength, IoCompletion onDone)
{
    m_pDevice->ReadWritePipe(
        m_pPipe,
        {.iFlags = SUrb::kDirectionIn | SUrb::kShortTransferOk, .iLength = std::uint32_t(std::max(iLength, 0))},
        std::move(onDone));
}

void CUsbHandle::DispatchWrite(const QByteArray& data, IoCompletion onDone)
{
    m_pDevice->ReadWritePipe(m_pPipe,
                             {.iFlags = SUrb::kShortTransferOk, .iLength = std::uint32_t(data.size()), .data = data},
                             std::move(onDone));
}

SIoResult CUsbHandle::DispatchDeviceControl(ControlCode iCode, const QByteArray& input, int iOutLength)
{
    return m_pDevice->DispatchDeviceControl(m_pPipe, iCode, input, std::max(iOutLength, 0));
}

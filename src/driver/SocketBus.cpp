#include "driver/SocketBus.h"

#include <algorithm>

CSocketBusDevice::CSocketBusDevice(CBusSocket socket)
    : m_socket(std::move(socket)), m_receiver(&CSocketBusDevice::vReceive, this)
{
}

CSocketBusDevice::~CSocketBusDevice()
{
    vDisconnect();
}

IoStatus CSocketBusDevice::iSubmit(UrbPtr pUrb, std::function<void()> onDone)
{
    std::unique_lock lock(m_mutex);
    if (!m_bPresent)
        return IoStatus::DeviceNotConnected;
    const SBusMessage message{.iId = ++m_iLastId, .urb = *pUrb};
    m_pending[message.iId] = {std::move(pUrb), std::move(onDone)};
    lock.unlock();

    if (!m_socket.bSend(message))
        m_socket.vShutDown(); // The receiver then fails what is pending.
    return IoStatus::Pending;
}

void CSocketBusDevice::vCancel(const UrbPtr& pUrb)
{
    std::unique_lock lock(m_mutex);
    const auto it = std::ranges::find(m_pending, pUrb, [](const auto& entry) { return entry.second.pUrb; });
    if (it == m_pending.end())
        return;
    const std::uint32_t iId = it->first;
    lock.unlock();

    m_socket.bSend({.iId = iId, .bCancel = true});
    vComplete(iId, {.iStatus = IoStatus::Cancelled});
}

SCapabilities CSocketBusDevice::QueryCapabilities()
{
    using enum DevicePower;
    return {.aDeviceStates = {Unspecified, D0, D2, D2, D2, D3, D3}};
}

IoStatus CSocketBusDevice::iPnp(PnpRequest iRequest)
{
    // Waiting for the receiver here means that its completions never hold the last reference to this object.
    if (iRequest == PnpRequest::Remove)
        vDisconnect();
    return iRequest == PnpRequest::Start && !m_bPresent ? IoStatus::DeviceNotConnected : IoStatus::Success;
}

// The instruments have their own power supply and cannot wake the computer.
IoStatus CSocketBusDevice::iPower(const SPowerRequest& request)
{
    if (!m_bPresent)
        return IoStatus::DeviceNotConnected;
    return request.iKind == SPowerRequest::Kind::WaitWake ? IoStatus::NotSupported : IoStatus::Success;
}

void CSocketBusDevice::vReceive()
{
    while (const std::optional<SBusMessage> message = m_socket.Receive())
        vComplete(message->iId, message->urb);

    std::unique_lock lock(m_mutex);
    m_bPresent = false;
    while (!m_pending.empty())
    {
        const std::uint32_t iId = m_pending.begin()->first;
        lock.unlock();
        vComplete(iId, {.iStatus = IoStatus::DeviceNotConnected});
        lock.lock();
    }
}

void CSocketBusDevice::vComplete(std::uint32_t iId, const SUrb& answer)
{
    std::unique_lock lock(m_mutex);
    const auto entry = m_pending.extract(iId);
    lock.unlock();
    if (!entry)
        return;

    SUrb& urb = *entry.mapped().pUrb;
    urb.iStatus = answer.iStatus == IoStatus::Pending ? IoStatus::DeviceDataError : answer.iStatus;
    if (urb.bIsInward())
        urb.data = answer.data.left(urb.iLength);
    urb.iTransferred = urb.bIsInward() ? std::uint32_t(urb.data.size()) : std::min(answer.iTransferred, urb.iLength);
    entry.mapped().onDone();
}

void CSocketBusDevice::vDisconnect()
{
    m_socket.vShutDown();
    if (m_receiver.joinable())
        m_receiver.join();
}

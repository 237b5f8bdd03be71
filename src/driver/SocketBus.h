#pragma once

#include "driver/BusSocket.h"

#include <atomic>
#include <map>
#include <mutex>
#include <thread>

/// A device at the other end of a socket. When the socket closes the device is unplugged: what is pending fails with
/// DeviceNotConnected, and so does all that follows. It must be told of its removal before it is destroyed.
class CSocketBusDevice : public CBusDevice
{
public:
    explicit CSocketBusDevice(CBusSocket socket);
    ~CSocketBusDevice() override;

    bool bIsPresent() const { return m_bPresent; }

    IoStatus iSubmit(UrbPtr pUrb, std::function<void()> onDone) override;
    void vCancel(const UrbPtr& pUrb) override;
    SCapabilities QueryCapabilities() override;
    IoStatus iPnp(PnpRequest iRequest) override;
    IoStatus iPower(const SPowerRequest& request) override;

private:
    struct SPending
    {
        UrbPtr pUrb;
        std::function<void()> onDone;
    };

    void vReceive();
    void vComplete(std::uint32_t iId, const SUrb& answer);
    void vDisconnect();

    const CBusSocket m_socket;
    std::mutex m_mutex;
    std::atomic<bool> m_bPresent = true;
    std::uint32_t m_iLastId = 0;
    std::map<std::uint32_t, SPending> m_pending;
    std::thread m_receiver;
};

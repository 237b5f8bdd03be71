#pragma once

#include "driver/UsbBus.h"

#include <QString>
#include <optional>
#include <utility>

/// What travels on the bus's socket: a request block on its way to the device or back.
struct SBusMessage
{
    std::uint32_t iId = 0;
    bool bCancel = false; ///< The host no longer waits for the block with this number.
    SUrb urb;
};

/// An owned file descriptor.
class CDescriptor
{
public:
    explicit CDescriptor(int iDescriptor = -1) : m_iDescriptor(iDescriptor) {}
    CDescriptor(CDescriptor&& other) noexcept : m_iDescriptor(std::exchange(other.m_iDescriptor, -1)) {}
    CDescriptor& operator=(CDescriptor other) noexcept
    {
        std::swap(m_iDescriptor, other.m_iDescriptor);
        return *this;
    }
    ~CDescriptor();

    int iGet() const { return m_iDescriptor; }
    bool bIsOpen() const { return m_iDescriptor >= 0; }

private:
    int m_iDescriptor;
};

/// An end of the cable: a local socket that carries one message per packet. What fails gives a socket that is not open.
class CBusSocket : public CDescriptor
{
public:
    using CDescriptor::CDescriptor;

    static CBusSocket Connect(const QString& sPath);
    static CBusSocket Listen(const QString& sPath);
    CBusSocket Accept() const;

    bool bSend(const SBusMessage& message) const;

    /// Waits for a message; nothing when the other end has gone or sent something that is no message.
    std::optional<SBusMessage> Receive() const;

    /// Ends the connection, and with it another thread's wait.
    void vShutDown() const;
};

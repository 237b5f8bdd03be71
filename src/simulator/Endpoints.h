#pragma once

// The instruments' connectors. Each has a thread that hands what arrives to a responder and sends back its answer.
// Their constructors throw std::system_error when the connector cannot be made.

#include "driver/BusSocket.h"

#include <deque>
#include <thread>

/// Gives the bytes to send back; nothing when the cable is out.
using Responder = std::function<std::optional<QByteArray>(const QByteArray& received)>;

/// A pseudo-terminal, reached through a symbolic link. It understands the host only at its own speed.
class CSerialEndpoint
{
public:
    CSerialEndpoint(const QString& sPath, int iBaudRate, Responder respond);
    ~CSerialEndpoint();

private:
    void vServe(std::stop_token stop);

    const QString m_sPath;
    const int m_iBaudRate;
    const Responder m_respond;
    CDescriptor m_master;
    CDescriptor m_slave; ///< Held so that the terminal outlives each of its users.
    std::jthread m_thread;
};

/// A device on the USB bus, with one bulk pipe in each direction. It is plugged in for as long as it exists, or until
/// the responder says that the cable is out.
class CUsbEndpoint
{
public:
    CUsbEndpoint(const QString& sPath, Responder respond);
    ~CUsbEndpoint();

private:
    void vServe(std::stop_token stop);
    bool bHandle(const CBusSocket& host, SBusMessage message);

    const QString m_sPath;
    const Responder m_respond;
    CBusSocket m_listener;
    std::deque<SBusMessage> m_aPendingReads;
    QByteArray m_unsent;
    std::jthread m_thread;
};

#pragma once

#include "libs/device/Protocol.h"
#include "libs/device/Transport.h"

#include <stop_token>

/// The host's side of the conversation on one port. It belongs to one thread, and waits on real time.
class CSession
{
public:
    CSession(QString sPort, int iBaudRate);

    /// Opens the port if need be and asks who is there; nothing after a short silence. The report has an identity.
    std::optional<SReport> Greet(std::stop_token stop = {});

    /// Repeats the command until it is answered; nothing when the instrument stays silent or the port fails.
    std::optional<SReport> Exchange(SCommand command, std::stop_token stop);

    /// Sends the command once and waits only a moment.
    void vSendLast(const SCommand& command);

private:
    std::optional<SReport> Repeat(const SCommand& command, std::chrono::milliseconds patience, std::stop_token stop);
    std::optional<SReport> AwaitReport(std::chrono::milliseconds wait, std::stop_token stop);

    const QString m_sPort;
    const int m_iBaudRate;
    std::unique_ptr<CTransport> m_pTransport;
    CFrameReader<SReport> m_reader;
    std::uint16_t m_iSequence;
};

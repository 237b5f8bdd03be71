#pragma once

#include "libs/device/Protocol.h"
#include "libs/device/Transport.h"

#include <stop_token>

/// The host's side of the conversation on one port. It belongs to one thread, and waits on real time.
///
/// On a noisy line a long frame is seldom whole. What a frame may carry is therefore a piece that is halved after
/// every try that brings no good answer and doubled after each good one, within the transport's batch: a request asks
/// for that many readings at once, and a command longer than the piece goes in parts, from the first byte that the
/// instrument lacks.
class CSession
{
public:
    CSession(QString sPort, int iBaudRate);

    /// Opens the port if need be and asks who is there; nothing after a short silence. The report has an identity.
    std::optional<SReport> Greet(std::stop_token stop = {});

    /// Repeats the command until it is answered; nothing when no good answer comes in time, or the port fails.
    std::optional<SReport> Exchange(const SCommand& command, std::stop_token stop);

    /// Sends the command once and waits only a moment.
    void vSendLast(const SCommand& command);

private:
    /// What each try sends, for the piece that the line is thought to carry.
    using Shape = std::function<SCommand(int iPieceBytes)>;

    struct SHeard
    {
        std::optional<SReport> report;
        bool bDamaged = false; ///< Something came, but not whole.
        qsizetype iBytes = 0;
    };

    std::optional<SReport> Repeat(const Shape& shape, std::chrono::milliseconds patience, std::stop_token stop);
    SHeard AwaitReport(std::chrono::milliseconds wait, std::stop_token stop);
    int iLargestPiece() const;

    const QString m_sPort;
    const int m_iBaudRate;
    std::unique_ptr<CTransport> m_pTransport;
    CFrameReader<SReport> m_reader;
    std::uint16_t m_iSequence;
    int m_iPieceBytes = 0;
    bool m_bTakesParts = false;
};

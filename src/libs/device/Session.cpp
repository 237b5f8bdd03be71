#include "libs/device/Session.h"

#include "libs/device/Ports.h"

#include <QRandomGenerator>

using namespace std::chrono_literals;
using std::chrono::milliseconds;

namespace
{

constexpr milliseconds kAnswerTime = 200ms;    ///< After which a command is repeated.
constexpr milliseconds kProbeTime = 600ms;     ///< After which a serial port counts as empty.
constexpr milliseconds kLossTime = 2000ms;     ///< After which the link counts as lost.
constexpr milliseconds kLongestFrame = 1500ms; ///< For which arriving bytes can prolong the wait.
constexpr milliseconds kSlice = 25ms;
constexpr int kSmallestPiece = 128; ///< Sixteen readings; below that the report's own fields outweigh them.

int iReadingsIn(int iPieceBytes)
{
    return std::max(iPieceBytes / int(sizeof(double)), 1);
}

} // namespace

// The first number is random, so that a late answer to an earlier session does not fit.
CSession::CSession(QString sPort, int iBaudRate)
    : m_sPort(std::move(sPort)), m_iBaudRate(iBaudRate), m_iSequence(QRandomGenerator::global()->generate() & 0xFFFF)
{
}

std::optional<SReport> CSession::Greet(std::stop_token stop)
{
    if (!m_pTransport)
    {
        m_pTransport = CTransport::pOpen(m_sPort, m_iBaudRate);
        m_iPieceBytes = iLargestPiece();
    }
    // On USB the bus has already shown that an instrument is there.
    std::optional<SReport> report =
        Repeat([](int) { return SCommand{Operation::Hello}; }, m_sPort == kUsbPort ? kLossTime : kProbeTime, stop);
    if (!report || !report->identity)
        return std::nullopt;
    m_bTakesParts = report->identity->bTakesParts;
    return report;
}

std::optional<SReport> CSession::Exchange(const SCommand& command, std::stop_token stop)
{
    const bool bRequest = command.iOperation >= Operation::Initialize;
    const QByteArray message = m_bTakesParts && bRequest ? EncodeMessage(command) : QByteArray();
    int iHeld = 0;
    for (bool bWhole = true;;)
    {
        std::optional<SReport> report = Repeat(
            [&](int iPieceBytes) {
                bWhole = iHeld == 0 && message.size() <= iPieceBytes;
                SCommand sent = bWhole ? command : SCommand{Operation::Part, command.iRequest, iHeld};
                if (!bWhole)
                {
                    sent.part = message.sliced(iHeld, std::min<qsizetype>(iPieceBytes, message.size() - iHeld));
                    sent.iWholeLength = int(message.size());
                }
                if (command.iRequest != 0)
                    sent.iMaxReadings = std::min(iReadingsIn(iPieceBytes), m_pTransport->iGetBatchSize());
                return sent;
            },
            kLossTime, stop);
        // A part that brings the command no further shows an instrument that has forgotten it; the report says so.
        if (!report || bWhole || report->iPartsHeld == message.size() || report->iPartsHeld <= iHeld)
            return report;
        iHeld = report->iPartsHeld;
    }
}

void CSession::vSendLast(const SCommand& command)
{
    Repeat([&](int) { return command; }, kAnswerTime, {});
}

int CSession::iLargestPiece() const
{
    return m_pTransport ? std::max(m_pTransport->iGetBatchSize() * int(sizeof(double)), kSmallestPiece) : 0;
}

// Patience is counted in the time that the line takes, not read from a clock: a host that was held up has not given
// the instrument its time. A try that brings only a damaged answer is made again at once, and costs what came.
std::optional<SReport> CSession::Repeat(const Shape& shape, milliseconds patience, std::stop_token stop)
{
    QByteArray sent;
    while (patience > 0ms && m_pTransport && !stop.stop_requested())
    {
        // The same number for the same command, so that a late answer to an earlier try still counts.
        const SCommand command = shape(m_iPieceBytes);
        QByteArray frame = EncodeFrame(SFrame<SCommand>{m_iSequence, command});
        if (frame != sent)
            frame = EncodeFrame(SFrame<SCommand>{++m_iSequence, command});
        sent = frame;

        m_pTransport->vWrite(frame);
        const milliseconds sending = m_pTransport->WireTime(frame.size());
        SHeard heard = AwaitReport(kAnswerTime + sending, stop);
        if (heard.report)
        {
            m_iPieceBytes = std::min(2 * m_iPieceBytes, iLargestPiece());
            return std::move(heard.report);
        }
        m_iPieceBytes = std::max(m_iPieceBytes / 2, kSmallestPiece);
        // Even the longest command is tried twice.
        const milliseconds lineTime = std::min(sending, kLossTime / 2 - kAnswerTime);
        patience -=
            heard.bDamaged ? std::max(lineTime + m_pTransport->WireTime(heard.iBytes), kSlice) : kAnswerTime + lineTime;
    }
    if (!m_pTransport)
        m_iPieceBytes = 0;
    return std::nullopt;
}

CSession::SHeard CSession::AwaitReport(milliseconds wait, std::stop_token stop)
{
    const auto start = std::chrono::steady_clock::now();
    SHeard heard;
    do
    {
        const std::optional<QByteArray> bytes = m_pTransport->Read(kSlice);
        if (!bytes)
        {
            m_pTransport.reset();
            break;
        }
        heard.iBytes += bytes->size();
        for (SFrame<SReport>& frame : m_reader.Feed(*bytes))
        {
            if (frame.iSequence == m_iSequence)
            {
                heard.report = std::move(frame.message);
                return heard;
            }
        }
        if (m_reader.bTakeDamage())
        {
            heard.bDamaged = true;
            break;
        }
    } while (!stop.stop_requested() && std::chrono::steady_clock::now() - start <
                                           wait + std::min(m_pTransport->WireTime(heard.iBytes), kLongestFrame));
    return heard;
}

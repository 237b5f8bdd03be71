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

} // namespace

// The first number is random, so that a late answer to an earlier session does not fit.
CSession::CSession(QString sPort, int iBaudRate)
    : m_sPort(std::move(sPort)), m_iBaudRate(iBaudRate), m_iSequence(QRandomGenerator::global()->generate() & 0xFFFF)
{
}

std::optional<SReport> CSession::Greet(std::stop_token stop)
{
    if (!m_pTransport)
        m_pTransport = CTransport::pOpen(m_sPort, m_iBaudRate);
    // On USB the bus has already shown that an instrument is there.
    std::optional<SReport> report = Repeat({Operation::Hello}, m_sPort == kUsbPort ? kLossTime : kProbeTime, stop);
    return report && report->identity ? report : std::nullopt;
}

std::optional<SReport> CSession::Exchange(SCommand command, std::stop_token stop)
{
    if (m_pTransport && command.iRequest != 0)
        command.iMaxReadings = m_pTransport->iGetBatchSize();
    return Repeat(command, kLossTime, stop);
}

void CSession::vSendLast(const SCommand& command)
{
    Repeat(command, kAnswerTime, {});
}

// Patience is counted in tries, not read from a clock: a host that was held up has not given the instrument its time.
std::optional<SReport> CSession::Repeat(const SCommand& command, milliseconds patience, std::stop_token stop)
{
    const QByteArray frame = EncodeFrame(SFrame<SCommand>{++m_iSequence, command});
    for (; patience > 0ms && m_pTransport && !stop.stop_requested(); patience -= kAnswerTime)
    {
        m_pTransport->vWrite(frame);
        const milliseconds sending = m_pTransport->WireTime(frame.size());
        if (std::optional<SReport> report = AwaitReport(kAnswerTime + sending, stop))
            return report;
        patience -= std::min(sending, kLossTime / 2 - kAnswerTime); // Even the longest command is tried twice.
    }
    return std::nullopt;
}

std::optional<SReport> CSession::AwaitReport(milliseconds wait, std::stop_token stop)
{
    const auto start = std::chrono::steady_clock::now();
    qsizetype iReceived = 0;
    do
    {
        const std::optional<QByteArray> bytes = m_pTransport->Read(kSlice);
        if (!bytes)
        {
            m_pTransport.reset();
            break;
        }
        iReceived += bytes->size();
        for (SFrame<SReport>& frame : m_reader.Feed(*bytes))
        {
            if (frame.iSequence == m_iSequence)
                return std::move(frame.message);
        }
    } while (!stop.stop_requested() && std::chrono::steady_clock::now() - start <
                                           wait + std::min(m_pTransport->WireTime(iReceived), kLongestFrame));
    return std::nullopt;
}

#include "libs/device/LinkThread.h"

#include "framework/Event.h"
#include "libs/device/Readings.h"

#include <QRandomGenerator>

using namespace std::chrono_literals;
using std::chrono::milliseconds;

namespace
{

constexpr milliseconds kIdlePause = 100ms;
constexpr milliseconds kBusyPause = 40ms; ///< The polls of a request start at once and slow down to this.
constexpr milliseconds kReconnectPause = 200ms;

} // namespace

CLinkThread::CLinkThread()
{
    m_online.request_stop();
}

CLinkThread::~CLinkThread()
{
    vTerminate();
}

bool CLinkThread::bStart(const QString& sPort, int iBaudRate, SListener listener)
{
    m_listener = std::move(listener);
    m_state.sPort = sPort;
    m_iLastRequest = QRandomGenerator::global()->bounded(1 << 30);

    std::promise<bool> connected;
    std::future<bool> answer = connected.get_future();
    std::promise<void> ended;
    m_ended = ended.get_future();
    // A QThread, so that the serial port can have its notifiers.
    m_pThread.reset(
        QThread::create([this, sPort, iBaudRate, connected = std::move(connected), ended = std::move(ended)]() mutable {
            vRun(sPort, iBaudRate, std::move(connected));
            ended.set_value();
        }));
    m_pThread->start();
    const bool bConnected = answer.get();
    if (!bConnected)
        vJoin();
    return bConnected;
}

void CLinkThread::vTerminate()
{
    m_termination.request_stop();
    const std::scoped_lock lock(m_joinMutex);
    if (m_pThread)
        vJoin();
}

void CLinkThread::vJoin()
{
    // QThread::wait orders the thread's work before ours with a lock that only Qt can see; the future does so for all.
    m_ended.wait();
    m_pThread->wait();
}

CLinkThread::SState CLinkThread::State() const
{
    const std::scoped_lock lock(m_mutex);
    return m_state;
}

std::stop_token CLinkThread::OnlineToken() const
{
    const std::scoped_lock lock(m_mutex);
    return m_online.get_token();
}

RequestStatus CLinkThread::iRequest(CEvent& done, SCommand command, ReportSink sink)
{
    std::unique_lock lock(m_mutex);
    if (!m_state.bOnline)
        return Reason::NotResponding;
    if (m_pRequest)
        return Reason::Busy;

    command.iRequest = ++m_iLastRequest;
    m_pRequest = std::make_unique<SRequest>(SRequest{&done, std::move(command), std::move(sink)});
    std::future<RequestStatus> answer = m_pRequest->answer.get_future();
    m_wake.notify_all();
    lock.unlock();
    return answer.get();
}

void CLinkThread::vRequestStop()
{
    const std::scoped_lock lock(m_mutex);
    if (m_pRequest)
        m_pRequest->bStopWanted = true;
    m_wake.notify_all();
}

void CLinkThread::vRun(const QString& sPort, int iBaudRate, std::promise<bool> connected)
{
    CSession session(sPort, iBaudRate);
    const std::optional<SReport> greeting = session.Greet();
    if (!greeting || !m_listener.accepts(*greeting->identity))
    {
        connected.set_value(false);
        return;
    }
    {
        const std::scoped_lock lock(m_mutex);
        m_state.identity = *greeting->identity;
        m_state.bOnline = true;
        m_online = {};
    }
    m_listener.onReport(*greeting);
    connected.set_value(true);

    do
        vServe(session);
    while (bReconnect(session));
}

// Returns when the link is lost or terminated.
void CLinkThread::vServe(CSession& session)
{
    const std::stop_token stop = m_termination.get_token();
    for (milliseconds pause = kIdlePause;;)
    {
        std::unique_lock lock(m_mutex);
        m_wake.wait_for(lock, stop, pause,
                        [this] { return m_pRequest && (!m_pRequest->bTaken || m_pRequest->bStopWanted); });
        SCommand command;
        if (m_pRequest && !m_pRequest->bTaken)
            command = m_pRequest->command;
        else if (m_pRequest)
        {
            command = {m_pRequest->bStopWanted ? Operation::Stop : Operation::Poll, m_pRequest->command.iRequest,
                       m_pRequest->iReceived};
        }
        lock.unlock();

        std::optional<SReport> report = session.Exchange(command, stop);
        if (!report)
        {
            if (stop.stop_requested() && command.iRequest != 0)
                session.vSendLast({Operation::Stop, command.iRequest});
            vGoOffline(stop.stop_requested() ? SOutcome::Terminated : SOutcome::LinkLost);
            return;
        }
        if (report->identity)
        {
            const std::scoped_lock identityLock(m_mutex);
            m_state.identity = *report->identity;
        }
        m_listener.onReport(*report);
        pause = command.iRequest == 0 ? kIdlePause : Follow(command, std::move(*report), pause);
    }
}

// Takes a report on the present request, and answers how long to pause before the next poll.
milliseconds CLinkThread::Follow(const SCommand& sent, SReport report, milliseconds pause)
{
    using enum SReport::Phase;
    SRequest& request = *m_pRequest;
    if (report.iPhase == Unknown || report.iPhase == Refused)
    {
        const bool bExplained = report.iPhase == Refused && report.iStatus != 0;
        vEndRequest({SOutcome::Failed, bExplained ? report.iStatus : Reason::Restarted});
        return kIdlePause;
    }
    if (!request.bTaken)
    {
        const std::scoped_lock lock(m_mutex);
        m_state.dExpectedMs = report.dExpectedMs;
        m_state.dElapsedMs = report.dElapsedMs;
        request.bTaken = true;
        request.answer.set_value(0);
        pause = 0ms;
    }
    else
    {
        const std::scoped_lock lock(m_mutex);
        m_state.dElapsedMs = report.dElapsedMs;
    }

    const int iWanted = request.command.iReadings();
    if (report.iFirstReading != request.iReceived || std::ssize(report.aRatios) > iWanted - request.iReceived)
    {
        vEndRequest({SOutcome::Failed, Reason::Hardware});
        return kIdlePause;
    }
    // What came before them stays.
    if (!std::ranges::all_of(report.aRatios, bIsPossibleRatio))
    {
        vEndRequest({SOutcome::Failed, Reason::ImpossibleReading});
        return kIdlePause;
    }
    request.iReceived += int(report.aRatios.size());
    if (request.sink)
        request.sink(report);

    if (request.iReceived < report.iReadingsTaken && !report.aRatios.empty())
        return 0ms;
    if (report.iPhase == Running && sent.iOperation != Operation::Stop)
        return std::min(2 * pause + 1ms, kBusyPause);

    if (report.iPhase != Ended)
        vEndRequest({SOutcome::Stopped});
    else if (report.iStatus == 0 && request.iReceived == iWanted)
        vEndRequest({SOutcome::Done});
    else
        vEndRequest({SOutcome::Failed, report.iStatus != 0 ? report.iStatus : Reason::Hardware});
    return kIdlePause;
}

void CLinkThread::vEndRequest(SOutcome outcome)
{
    std::unique_lock lock(m_mutex);
    const std::unique_ptr<SRequest> pRequest = std::move(m_pRequest);
    if (pRequest && pRequest->bTaken)
        m_state.outcome = outcome;
    lock.unlock();

    if (pRequest && pRequest->bTaken)
        pRequest->pDone->SetEvent();
    else if (pRequest)
        pRequest->answer.set_value(outcome.iStatus);
}

void CLinkThread::vGoOffline(SOutcome::Result iWhy)
{
    // Before the link reads as down, so that whoever finds it down finds the token triggered too. Without the lock,
    // which the token's callbacks may take; only this thread replaces the source.
    m_online.request_stop();
    {
        const std::scoped_lock lock(m_mutex);
        m_state.bOnline = false;
    }
    if (iWhy == SOutcome::LinkLost)
        m_listener.onLinkChanged(false);
    vEndRequest({iWhy, Reason::NotResponding});
}

// False when the link was terminated first.
bool CLinkThread::bReconnect(CSession& session)
{
    const std::stop_token stop = m_termination.get_token();
    const SIdentity known = State().identity;
    while (!stop.stop_requested())
    {
        const std::optional<SReport> greeting = session.Greet(stop);
        std::unique_lock lock(m_mutex);
        if (greeting && greeting->identity->iModel == known.iModel && greeting->identity->bIsStage == known.bIsStage &&
            greeting->identity->sSerialNumber == known.sSerialNumber)
        {
            lock.unlock();
            m_listener.onReport(*greeting);
            lock.lock();
            m_state.bOnline = true;
            m_online = {};
            lock.unlock();
            m_listener.onLinkChanged(true);
            return true;
        }
        m_wake.wait_for(lock, stop, kReconnectPause, [] { return false; });
    }
    return false;
}

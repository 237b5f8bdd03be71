#pragma once

#include "libs/device/Session.h"

#include <QThread>
#include <condition_variable>
#include <future>
#include <stop_token>

class CEvent;

/// The thread behind a CInstrLink: it sends the requests, polls the instrument, and seeks a lost link again.
class CLinkThread
{
public:
    using ReportSink = std::function<void(const SReport&)>;

    /// All are called on the thread, with no lock held.
    struct SListener
    {
        std::function<bool(const SIdentity&)> accepts;
        ReportSink onReport;
        std::function<void(bool bOnline)> onLinkChanged;
    };

    /// What other threads may know of the link.
    struct SState
    {
        QString sPort;
        SIdentity identity;
        bool bOnline = false;
        SOutcome outcome;
        double dExpectedMs = 0;
        std::optional<double> dElapsedMs;
    };

    CLinkThread();
    ~CLinkThread();

    /// Returns when an acceptable instrument has answered; or with false, and may then be called again.
    bool bStart(const QString& sPort, int iBaudRate, SListener listener);
    void vTerminate();

    SState State() const;
    /// Triggered when the link as it stands is lost or terminated; already when it is down.
    std::stop_token OnlineToken() const;
    RequestStatus iRequest(CEvent& done, SCommand command, ReportSink sink);
    void vRequestStop();

private:
    struct SRequest
    {
        CEvent* pDone;
        SCommand command;
        ReportSink sink;
        std::promise<RequestStatus> answer;
        bool bTaken = false;
        bool bStopWanted = false;
        int iReceived = 0;
    };

    void vRun(const QString& sPort, int iBaudRate, std::promise<bool> connected);
    void vServe(CSession& session);
    bool bReconnect(CSession& session);
    std::chrono::milliseconds Follow(const SCommand& sent, SReport report, std::chrono::milliseconds pause);
    void vEndRequest(SOutcome outcome);
    void vGoOffline(SOutcome::Result iWhy);
    void vJoin();

    SListener m_listener;
    std::stop_source m_termination;
    std::mutex m_joinMutex;
    std::unique_ptr<QThread> m_pThread;
    std::future<void> m_ended;

    mutable std::mutex m_mutex;
    std::condition_variable_any m_wake;
    SState m_state;
    /// One for each time the link is up, triggered as it goes down.
    std::stop_source m_online;
    std::uint32_t m_iLastRequest = 0;
    /// Any thread sets it while it is null and may set its bStopWanted; the rest is the link's thread's alone.
    std::unique_ptr<SRequest> m_pRequest;
};

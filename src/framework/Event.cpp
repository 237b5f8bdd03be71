#include "framework/Event.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QThread>
#include <QTimer>

#include <condition_variable>
#include <mutex>

using namespace std::chrono_literals;

namespace
{
// One lock and one condition serve all events. Signals are rare, and it makes waiting for any of several events, for a
// stop and for a change of the clock the same simple loop.
std::mutex g_mutex;
std::condition_variable g_changed;
int g_iUiWaits = 0;

void vNotifyLocked()
{
    g_changed.notify_all();
    if (g_iUiWaits > 0)
        QAbstractEventDispatcher::instance(QCoreApplication::instance()->thread())->wakeUp();
}

void vDispatchFor(CClock::Duration realTime)
{
    // Bounded, because a loop nested in one of the dispatched events can swallow the wake-up.
    QTimer limit;
    limit.start(std::chrono::ceil<std::chrono::milliseconds>(std::min<CClock::Duration>(realTime, 50ms)));
    QEventLoop::ProcessEventsFlags flags = QEventLoop::WaitForMoreEvents;
    flags.setFlag(QEventLoop::ExcludeUserInputEvents, !QApplication::activeModalWidget());
    QCoreApplication::processEvents(flags);
}
} // namespace

void CEvent::SetEvent()
{
    const std::scoped_lock lock(g_mutex);
    m_bSignalled = true;
    vNotifyLocked();
}

bool CEvent::bWait(CTimeout timeout, std::stop_token stop)
{
    return WaitAny({this}, timeout, std::move(stop)).has_value();
}

std::optional<int> WaitAny(const std::vector<CEvent*>& events, CTimeout timeout, std::stop_token stop)
{
    const CClock::TimePoint start = CClock::Now();
    const std::stop_callback wakeOnStop(stop, vWakeWaits);
    std::unique_lock lock(g_mutex);
    for (;;)
    {
        for (int i = 0; i < std::ssize(events); ++i)
            if (std::exchange(events[i]->m_bSignalled, false))
                return i;
        const CClock::Duration elapsed = CClock::Now() - start;
        if (stop.stop_requested() || (timeout && elapsed >= *timeout))
            return std::nullopt;

        CClock::Duration realTime = 1h;
        if (const double dRate = CClock::dGetRate(); timeout && dRate > 0)
            realTime = std::min(realTime, (*timeout - elapsed) / dRate);
        if (!bIsUiThread())
        {
            g_changed.wait_for(lock, realTime);
            continue;
        }
        ++g_iUiWaits;
        lock.unlock();
        vDispatchFor(realTime);
        lock.lock();
        --g_iUiWaits;
    }
}

bool bSleep(CClock::Duration duration, std::stop_token stop)
{
    WaitAny({}, duration, stop);
    return !stop.stop_requested();
}

bool bIsUiThread()
{
    const QCoreApplication* pApplication = QCoreApplication::instance();
    return pApplication && pApplication->thread() == QThread::currentThread();
}

void vWakeWaits()
{
    const std::scoped_lock lock(g_mutex);
    vNotifyLocked();
}

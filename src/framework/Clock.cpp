#include "framework/Clock.h"

#include "framework/Event.h"

#include <mutex>

namespace
{
CClock::Duration RealTime()
{
    return std::chrono::steady_clock::now().time_since_epoch();
}

struct SClock
{
    std::mutex mutex;
    double dRate = 1;
    CClock::Duration realBase = RealTime(); ///< When the rate was last set,
    CClock::Duration base = realBase;       ///< and what the clock showed then.
    CClock::Duration calendarShift{};

    CClock::Duration Lead() const
    {
        const CClock::Duration real = RealTime();
        return At(real) - real;
    }
    CClock::Duration At(CClock::Duration real) const { return base + (real - realBase) * dRate; }
};

SClock& TheClock()
{
    static SClock clock;
    return clock;
}

auto WithClock(auto operation)
{
    SClock& clock = TheClock();
    const std::scoped_lock lock(clock.mutex);
    return operation(clock);
}
} // namespace

CClock::TimePoint CClock::Now()
{
    return TimePoint(WithClock([](const SClock& clock) { return clock.At(RealTime()); }));
}

QDateTime CClock::LocalTime()
{
    const Duration shift = WithClock([](const SClock& clock) { return clock.Lead() + clock.calendarShift; });
    return QDateTime::currentDateTime().addMSecs(std::chrono::round<std::chrono::milliseconds>(shift).count());
}

void CClock::vSetRate(double dRate)
{
    WithClock([dRate](SClock& clock) {
        const Duration real = RealTime();
        clock.base = clock.At(real);
        clock.realBase = real;
        clock.dRate = dRate;
    });
    vWakeWaits();
}

double CClock::dGetRate()
{
    return WithClock([](const SClock& clock) { return clock.dRate; });
}

void CClock::vAdvance(Duration duration)
{
    WithClock([duration](SClock& clock) { clock.base += duration; });
    vWakeWaits();
}

void CClock::vSetLocalTime(const QDateTime& time)
{
    // The margin keeps a stopped clock from showing the second before, as milliseconds are truncated.
    const std::chrono::milliseconds ahead(QDateTime::currentDateTime().msecsTo(time) + 2);
    WithClock([ahead](SClock& clock) { clock.calendarShift = ahead - clock.Lead(); });
}

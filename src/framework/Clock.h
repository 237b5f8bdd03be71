#pragma once

#include <QDateTime>

#include <chrono>

/// The clock of everything that waits or tells the time. It follows real time unless a test or the simulator makes it
/// run faster or jump; waits under way follow the change. Usable from any thread.
class CClock
{
public:
    using Duration = std::chrono::duration<double>;
    using TimePoint = std::chrono::time_point<CClock, Duration>;

    /// Steady: it never goes back.
    static TimePoint Now();
    static QDateTime LocalTime();

    /// Clock seconds per real second; 0 stops the clock.
    static void vSetRate(double dRate);
    static double dGetRate();
    static void vAdvance(Duration duration);
    /// Makes LocalTime go on from the given time.
    static void vSetLocalTime(const QDateTime& time);
};

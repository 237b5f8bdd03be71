#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

/// The outstanding-I/O count of a device: 1 for the device itself, and one more for each request in progress.
class CIoCount
{
public:
    /// Counts one request for as long as it lives.
    class CHold
    {
    public:
        explicit CHold(CIoCount& count) : m_count(count) { m_count.IncrementIoCount(); }
        ~CHold() { m_count.DecrementIoCount(); }
        CHold(const CHold&) = delete;
        CHold& operator=(const CHold&) = delete;

    private:
        CIoCount& m_count;
    };

    void IncrementIoCount()
    {
        const std::scoped_lock lock(m_mutex);
        ++m_iCount;
    }

    void DecrementIoCount()
    {
        const std::scoped_lock lock(m_mutex);
        --m_iCount;
        m_fallen.notify_all();
    }

    int iGetCount() const
    {
        const std::scoped_lock lock(m_mutex);
        return m_iCount;
    }

    /// Waits until no request is in progress; false when the time ran out first.
    bool bWaitUntilIdle(std::chrono::milliseconds limit) const
    {
        std::unique_lock lock(m_mutex);
        return m_fallen.wait_for(lock, limit, [this] { return m_iCount <= 1; });
    }

    /// Drops the device's own count, and waits for the last request.
    void vDrain()
    {
        std::unique_lock lock(m_mutex);
        --m_iCount;
        m_fallen.wait(lock, [this] { return m_iCount <= 0; });
    }

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_fallen;
    int m_iCount = 1;
};

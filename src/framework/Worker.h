#pragma once

#include "framework/Event.h"

#include <atomic>
#include <thread>

/// A thread that its owner can stop and wait for without freezing the windows. Declare it after what its job uses: the
/// destructor stops and joins it.
class CWorker
{
public:
    CWorker() = default;
    ~CWorker();

    /// Starts the job, unless one is running: false then. bIsRunning is true from here on.
    bool bStart(std::function<void(std::stop_token)> job);
    /// Any thread may ask.
    bool bIsRunning() const { return m_bRunning; }
    void vRequestStop();
    /// Waits for the job's end; see Event.h for what goes on meanwhile.
    void vJoin();

private:
    std::atomic<bool> m_bRunning = false;
    CEvent m_ended;
    std::jthread m_thread;
};

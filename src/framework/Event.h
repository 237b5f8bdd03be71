#pragma once

#include "framework/Clock.h"

#include <functional>
#include <optional>
#include <stop_token>
#include <vector>

// Every wait here runs on CClock and ends when its stop token is triggered. On the user-interface thread it keeps
// dispatching, so windows paint and workers get their calls through; the mouse and keys reach only modal dialogs.

using CTimeout = std::optional<CClock::Duration>;
inline constexpr CTimeout kForever;

/// An auto-reset event: each signal releases one wait, and signals do not add up.
class CEvent
{
public:
    CEvent() = default;
    CEvent(const CEvent&) = delete;
    CEvent& operator=(const CEvent&) = delete;

    /// Whoever is released may destroy the event at once.
    void SetEvent();
    /// False on time-out or stop. A signal that is already there wins over both.
    bool bWait(CTimeout timeout = kForever, std::stop_token stop = {});

private:
    friend std::optional<int> WaitAny(const std::vector<CEvent*>&, CTimeout, std::stop_token);
    bool m_bSignalled = false;
};

/// The index of the first signalled event, which is reset; nothing on time-out or stop.
std::optional<int> WaitAny(const std::vector<CEvent*>& events, CTimeout timeout = kForever, std::stop_token stop = {});

/// False when it was stopped.
bool bSleep(CClock::Duration duration, std::stop_token stop = {});

bool bIsUiThread();

/// Makes all waits look at the clock again.
void vWakeWaits();

#pragma once

#include "framework/Clock.h"
#include "libs/device/Protocol.h"

#include <variant>

/// An instrument's side of the protocol. It has no thread: whenever it is spoken to, it catches up with the clock.
class CSimulatedDevice
{
public:
    virtual ~CSimulatedDevice() = default;

    SReport Answer(const SCommand& command);
    void vCatchUp();

    /// Forgets its request, as after a power cut.
    void vForget();

    /// The requests that it has taken, oldest first.
    const std::vector<SCommand>& Requests() const { return m_aRequests; }

    RequestStatus m_iRefusal = 0; ///< Every request is refused with this,
    RequestStatus m_iFailure = 0; ///< or fails with this at its end.

protected:
    /// What a request does and how long it takes. Times are in seconds from its start; every member may be left out.
    struct SPlan
    {
        double dSeconds = 0;
        InstrState iState = InstrState::Moving;
        std::function<RequestStatus()> finish;
        std::function<void(double dElapsed)> progress;
        std::vector<double> aDue; ///< When each reading is taken.
        std::function<double(int iReading)> read;
    };
    using Decision = std::variant<SPlan, RequestStatus>;

    virtual SIdentity Identity() const = 0;
    virtual void vDescribe(SReport&) {}

    /// A plan, or the reason for a refusal.
    virtual Decision Decide(const SCommand& request) = 0;

    /// After a request, however it ended.
    virtual void OnEnded(InstrState) {}

    InstrState iGetState() const;

    /// A plan that does something when its time is over, and cannot fail.
    static SPlan After(double dSeconds, std::function<void()> action, InstrState iState = InstrState::Moving);

private:
    struct SJob
    {
        std::uint32_t iRequest;
        SReport::Phase iPhase;
        RequestStatus iStatus = 0;
        SPlan plan;
        CClock::TimePoint start = CClock::Now();
        std::vector<double> aRatios;
    };

    void vTake(const SCommand& request);
    void vStop();

    std::optional<SJob> m_job;
    std::vector<SCommand> m_aRequests;
    CPartsAssembly m_parts;
};

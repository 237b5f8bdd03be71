#include "simulator/SimulatedDevice.h"

using Phase = SReport::Phase;

namespace
{

/// On a fast clock a whole scan is due at once; it is worked off in parts so that every poll is answered soon.
constexpr std::size_t kReadingsPerTurn = 2000;

} // namespace

SReport CSimulatedDevice::Answer(const SCommand& command)
{
    if (command.iOperation == Operation::Part)
    {
        const std::optional<SCommand> whole = m_parts.Add(command);
        SReport report = whole ? Answer(*whole) : SReport{};
        report.iPartsHeld = m_parts.iHeld();
        return report;
    }

    vCatchUp();
    const bool bKnown = m_job && m_job->iRequest == command.iRequest;
    if (command.iOperation == Operation::Hello || (command.iOperation == Operation::Stop && bKnown))
        vStop();
    else if (command.iOperation >= Operation::Initialize && !bKnown)
        vTake(command);

    SReport report;
    if (m_job && m_job->iRequest == command.iRequest)
    {
        const int iTaken = int(m_job->aRatios.size());
        const int iFirst = std::clamp(command.iFirstReading, 0, iTaken);
        const auto first = m_job->aRatios.begin() + iFirst;
        const double dElapsed = std::min((CClock::Now() - m_job->start).count(), m_job->plan.dSeconds);
        report = {m_job->iPhase,
                  m_job->iStatus,
                  1000 * m_job->plan.dSeconds,
                  1000 * dElapsed,
                  iFirst,
                  iTaken,
                  {first, first + std::clamp(command.iMaxReadings, 0, iTaken - iFirst)}};
    }
    if (command.iOperation == Operation::Hello || command.iOperation == Operation::SerialNumber)
    {
        report.identity = Identity();
        report.identity->bTakesParts = true;
    }
    vDescribe(report);
    return report;
}

void CSimulatedDevice::vTake(const SCommand& request)
{
    vStop(); // The host has given up the request before.
    Decision decision = m_iRefusal != 0 ? Decision(m_iRefusal) : Decide(request);
    if (SPlan* pPlan = std::get_if<SPlan>(&decision))
    {
        m_job = SJob{request.iRequest, Phase::Running, 0, std::move(*pPlan)};
        m_aRequests.push_back(request);
        vCatchUp();
    }
    else
        m_job = SJob{request.iRequest, Phase::Refused, std::get<RequestStatus>(decision)};
}

void CSimulatedDevice::vCatchUp()
{
    if (!m_job || m_job->iPhase != Phase::Running)
        return;
    const SPlan& plan = m_job->plan;
    std::vector<double>& aRatios = m_job->aRatios;
    const double dElapsed = std::min((CClock::Now() - m_job->start).count(), plan.dSeconds);

    const std::size_t iLast = std::min(plan.aDue.size(), aRatios.size() + kReadingsPerTurn);
    while (aRatios.size() < iLast && plan.aDue[aRatios.size()] <= dElapsed)
        aRatios.push_back(plan.read(int(aRatios.size())));
    if (plan.progress)
        plan.progress(dElapsed);

    if (dElapsed >= plan.dSeconds && aRatios.size() == plan.aDue.size())
    {
        m_job->iStatus = m_iFailure != 0 || !plan.finish ? m_iFailure : plan.finish();
        m_job->iPhase = Phase::Ended;
        OnEnded(plan.iState);
    }
}

void CSimulatedDevice::vStop()
{
    if (m_job && m_job->iPhase == Phase::Running)
    {
        m_job->iPhase = Phase::Stopped;
        OnEnded(m_job->plan.iState);
    }
}

InstrState CSimulatedDevice::iGetState() const
{
    return m_job && m_job->iPhase == Phase::Running ? m_job->plan.iState : InstrState::Idle;
}

CSimulatedDevice::SPlan CSimulatedDevice::After(double dSeconds, std::function<void()> action, InstrState iState)
{
    return {dSeconds, iState, [action] {
                action();
                return RequestStatus{};
            }};
}

void CSimulatedDevice::vForget()
{
    vStop();
    m_job.reset();
    m_parts = {};
}

#include "simulator/SimulatedAccessories.h"

#include "framework/Numbers.h"
#include "libs/device/XYStageInstrument.h"

namespace
{

constexpr double kStageSpeed = 50; ///< In mm/s.

} // namespace

SSample& CSimulatedAutoSampler::SampleInVial(int iVial)
{
    return m_vials.try_emplace(iVial, SampleKind::Dichromate, 10.0 * iVial).first->second;
}

SIdentity CSimulatedAutoSampler::Identity() const
{
    return {.iModel = Model::RT900, .bSimulated = true, .sSerialNumber = "SIM14-00001"};
}

CSimulatedDevice::Decision CSimulatedAutoSampler::Decide(const SCommand& request)
{
    if (request.iOperation == Operation::Initialize)
        return SPlan{3};
    if (request.iOperation != Operation::Sample)
        return Reason::NotSupported;
    const int iVial = request.iNumber;
    if (!request.rt900 || !request.rt900->bIsValid() || iVial < 1 || iVial > CRT900Parameters::kVials)
        return Reason::BadParameter;

    const CRT900Parameters& params = *request.rt900;
    const double dSeconds =
        2 + params.m_iNeedleWashings + params.m_iPortWashings + params.m_dVolume / (250 * (1 + params.m_iSyringeSpeed));
    return After(dSeconds, [=, this] {
        m_instrument.vCatchUp();
        m_instrument.Sample() = SampleInVial(iVial);
        m_instrument.vPress(StatusBit::SamplerReady);
    });
}

CSimulatedStage::CSimulatedStage(CSimulatedSpectrophotometer& instrument, bool bInitialized)
    : m_instrument(instrument), m_status{.m_bInitialized = bInitialized}
{
}

SIdentity CSimulatedStage::Identity() const
{
    return {.bIsStage = true, .bSimulated = true, .sSerialNumber = "SIMXY-00001"};
}

CSimulatedDevice::Decision CSimulatedStage::Decide(const SCommand& request)
{
    const std::vector<double>& aTarget = request.aValues;
    switch (request.iOperation)
    {
    case Operation::Bind: return SPlan{};
    case Operation::Initialize: {
        SPlan plan = MoveTo({});
        plan.finish = After(0, [this] { m_status.m_bInitialized = true; }).finish;
        return plan;
    }
    case Operation::Origin: return m_status.m_bInitialized ? Decision(MoveTo({})) : Reason::NotInitialized;
    case Operation::Move:
        if (!m_status.m_bInitialized)
            return Reason::NotInitialized;
        if (aTarget.size() != 2 || !CXYStageInstrument::kTravel.bContains(aTarget[0]) ||
            !CXYStageInstrument::kTravel.bContains(aTarget[1]))
            return Reason::BadParameter;
        return MoveTo({aTarget[0], aTarget[1]});
    default: return Reason::NotSupported;
    }
}

CSimulatedDevice::SPlan CSimulatedStage::MoveTo(CDoublePt target)
{
    const CDoublePt from = m_status.Position();
    const double dSeconds = 0.2 + std::hypot(target.x - from.x, target.y - from.y) / kStageSpeed;
    return {.dSeconds = dSeconds, .progress = [=, this](double dElapsed) {
                const double dDone = dElapsed / dSeconds;
                m_status.m_iX = iRoundHalfAway(std::lerp(from.x, target.x, dDone) * CDeviceStatus::kStepsPerMm);
                m_status.m_iY = iRoundHalfAway(std::lerp(from.y, target.y, dDone) * CDeviceStatus::kStepsPerMm);
                m_instrument.m_dThickness = 1 + m_status.Position().x / 1000 + m_status.Position().y / 2000;
            }};
}

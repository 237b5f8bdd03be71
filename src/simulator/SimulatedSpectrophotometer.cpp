// The status and the requests that move or switch something. SimulatedMeasuring.cpp has those that need light.

#include "simulator/SimulatedSpectrophotometer.h"

#include "libs/device/UVInstrument.h"

namespace
{

constexpr double kSelfTestSeconds = 8;
constexpr double kSlewSpeed = 400; ///< In nm/s.
constexpr double kFullScale = 6;   ///< 600 %T.
constexpr int kNoCell = -1;

/// A request of the vacuum system leads from a state through another to a third, where it leaves these pressures.
struct SVacuumStep
{
    VacuumOperation iOperation;
    std::vector<int> aFrom;
    int iThrough;
    int iTo;
    double dInstrumentPressure;
    double dSamplePressure;
};

constexpr double kAir = CUVInstrParameters::kNoPressure;
constexpr double kVacuumSeconds = 10;
const SVacuumStep kVacuumSteps[] = {
    {VacuumOperation::OpenInstrument, {2, 12}, 1, 12, kAir, kAir},
    {VacuumOperation::SwitchSample, {4, 6}, 7, 5, 2.5e-3, 4.0e-2},
    {VacuumOperation::SwitchSample, {5}, 8, 4, 2.5e-3, kAir},
    {VacuumOperation::SwitchPumps, {2, 12}, 3, 4, 2.5e-3, kAir},
    {VacuumOperation::SwitchPumps, {4, 5, 6}, 9, 2, 12, kAir},
};

} // namespace

CSimulatedSpectrophotometer::CSimulatedSpectrophotometer(Model iModel, Accessory iAccessory, bool bInitialized,
                                                         unsigned iSeed)
    : m_identity{.iModel = iModel,
                 .bSimulated = true,
                 .sSerialNumber = QString("SIM%1-00001").arg(static_cast<int>(iModel), 2, 10, QChar('0')),
                 .sRomVersion = "SIM 1.0",
                 .iRevision = 3,
                 .iInstType = iModel == Model::Q4710 ? 2 : 0,
                 .bHasD2Lamp = !bModelHas(iModel, Feature::XenonLamp),
                 .bHasMipLamp = bModelHas(iModel, Feature::Vacuum)},
      m_optics(iModel), m_noise(iSeed), m_displayNoise(~iSeed)
{
    m_status.m_bInitialized = bInitialized;
    m_status.m_iAccessory = iAccessory;
    m_status.m_dWavelength = Parameters().m_dTimeWL;
    m_status.m_iCell = iCells() > 0 ? iFirstCell() : kNoCell;
    m_status.m_iXeFlashes = bHas(Feature::XenonLamp) ? 96000 : 0;
    m_status.m_iSampleNumber = 1;
    if (iAccessory == Accessory::ThermostattedSipper || iAccessory == Accessory::ThermostattedSixCell)
        m_status.m_dTemperature = 25;
    if (bHas(Feature::Vacuum))
    {
        const SVacuumStep& evacuated = kVacuumSteps[1];
        m_status.m_iVacuumState = evacuated.iTo;
        m_status.m_dInstrumentPressure = evacuated.dInstrumentPressure;
        m_status.m_dSamplePressure = evacuated.dSamplePressure;
    }

    for (int i = 1; i < iCells(); ++i)
        SampleInCell(iFirstCell() + i) = {SampleKind::Dichromate, 10.0 * i};
    Sample() = SampleKind::Holmium;
}

int CSimulatedSpectrophotometer::iCells() const
{
    CUVInstrParameters params;
    params.m_iSamplingDevice = iSamplingDeviceOf(m_status.m_iAccessory);
    return params.iGetCellCount();
}

SSample& CSimulatedSpectrophotometer::Sample()
{
    return SampleInCell(m_status.m_iCell);
}

void CSimulatedSpectrophotometer::vAgeLamps()
{
    const CClock::TimePoint now = CClock::Now();
    const double dHours = (now - std::exchange(m_agedAt, now)).count() / 3600;
    m_aLampHours[0] += m_optics.bIsD2Lit() ? dHours : 0;
    m_aLampHours[1] += m_optics.bIsWILit() ? dHours : 0;
}

CInstrStatus CSimulatedSpectrophotometer::Status()
{
    vAgeLamps();
    const SDefects& defects = m_optics.m_defects;
    const double dWL = m_status.m_dWavelength;
    const bool bXenon = bHas(Feature::XenonLamp);
    const double dAgeUnits = bHas(Feature::LampMinutes) ? 60 : 1;

    CInstrStatus status = m_status;
    status.m_iState = iGetState();
    status.m_iAttenuator = Parameters().iGetAttenuatorAt(dWL);
    status.m_bXeLampLit = bXenon && status.m_iState == InstrState::Measuring;
    status.m_bD2LampLit = !bXenon && m_optics.bIsD2Lit();
    status.m_bWILampLit = !bXenon && m_optics.bIsWILit();
    status.m_bRSReversed = bHas(Feature::Reversible) && (defects.bRSReversed || Parameters().m_bRSReverse);
    status.m_bReadingValid = status.m_bInitialized && status.m_iState != InstrState::Initializing;
    status.m_dSlit = m_optics.dSlitAt(dWL);
    status.m_dRatio = m_optics.dRead(View(m_dReactionTime), dWL, m_displayNoise);
    status.m_iD2Age = int(m_aLampHours[0] * dAgeUnits);
    status.m_iWIAge = int(m_aLampHours[1] * dAgeUnits);
    status.m_iErrorBits = defects.iErrorBits;

    const std::pair<bool, std::uint32_t> aBits[] = {
        {!bXenon && m_optics.bUsesD2At(dWL), StatusBit::D2InUse},
        {m_identity.bHasMipLamp && status.m_bWILampLit, StatusBit::MipLampLit},
        {status.m_dRatio > kFullScale, StatusBit::OverRange},
        {!m_optics.bHasLightAt(dWL) && !bIsEnergyMode(Parameters().m_iDataMode), StatusBit::NoReading},
    };
    status.m_iStatusBits = defects.iStatusBits | m_iKeys | m_optics.iWarnings();
    for (const auto& [bSet, iBit] : aBits)
        status.m_iStatusBits |= bSet ? iBit : 0;
    return status;
}

CSimulatedDevice::Decision CSimulatedSpectrophotometer::Decide(const SCommand& request)
{
    vAgeLamps();
    switch (request.iOperation)
    {
    case Operation::Initialize: return Initialize();
    case Operation::Lamps: return SwitchLamps(request.iNumber);
    case Operation::Sleep: return bHas(Feature::Vacuum) ? SwitchLamps(0) : Reason::NotSupported;
    case Operation::LampAges: return SPlan{};
    case Operation::ResetLampAge: return ResetLampAge(request.iNumber);
    case Operation::Vacuum: return OperateVacuum(request.iNumber);
    case Operation::SerialNumber: return SetSerialNumber(request);
    case Operation::ClearKeys: return After(0, [this] { m_iKeys = 0; });
    default: break;
    }

    if (!m_status.m_bInitialized)
        return Reason::NotInitialized;
    switch (request.iOperation)
    {
    case Operation::Parameters: return SetParameters(request);
    case Operation::GoToWavelength: return GoTo(request.dNumber);
    case Operation::Cell: return MoveToCell(request.iNumber);
    case Operation::Sip: return Sip(request);
    case Operation::AutoZero: return AutoZero();
    case Operation::ScanZero:
    case Operation::Baseline:
    case Operation::Attenuator: return Correct(request);
    case Operation::Scan:
    case Operation::TimeScan:
    case Operation::Photometry: return Measure(request);
    default: return Reason::NotSupported;
    }
}

void CSimulatedSpectrophotometer::OnEnded(InstrState iState)
{
    m_status.m_iSamplingPhase = SamplingPhase::None;
    if (m_finishVacuum)
        std::exchange(m_finishVacuum, {})();
    if (iState == InstrState::Measuring || iState == InstrState::Sampling)
        m_iKeys = 0;
}

CSimulatedDevice::Decision CSimulatedSpectrophotometer::Initialize()
{
    m_status.m_bInitialized = false;
    return SPlan{kSelfTestSeconds, InstrState::Initializing, [this] {
                     m_status.m_bInitialized = true;
                     m_optics.m_params.m_bD2Lamp = m_optics.m_params.m_bWILamp = true;
                     return RequestStatus{Defects().iErrorBits};
                 }};
}

RequestStatus CSimulatedSpectrophotometer::iAdopt(const std::optional<CUVInstrParameters>& params)
{
    if (!params || params->m_iModel != m_identity.iModel || params->Check())
        return Reason::BadParameter;
    m_optics.m_params = *params;
    if (m_status.m_iAccessory == Accessory::ThermostattedSixCell)
        m_status.m_dTemperature = params->m_multiCell.m_dTemperature;
    else if (m_status.m_iAccessory == Accessory::ThermostattedSipper && params->m_sipper.m_iTemperature >= 0)
        m_status.m_dTemperature = params->m_sipper.GetTemperatureTxt(params->m_sipper.m_iTemperature).toDouble();
    return 0;
}

CSimulatedDevice::Decision CSimulatedSpectrophotometer::SetParameters(const SCommand& request)
{
    const RequestStatus iRefusal = iAdopt(request.params);
    return iRefusal != 0 ? Decision(iRefusal) : SPlan{0.1};
}

CSimulatedDevice::Decision CSimulatedSpectrophotometer::GoTo(double dWL)
{
    // The vacuum model can turn its grating to the zero order, for alignment.
    if (!Parameters().Info().wavelengths.bContains(dWL) && !(dWL == 0 && bHas(Feature::Vacuum)))
        return Reason::BadParameter;
    const double dFrom = m_status.m_dWavelength;
    const double dSeconds = 0.1 + std::abs(dWL - dFrom) / kSlewSpeed;
    return SPlan{.dSeconds = dSeconds, .progress = [=, this](double dElapsed) {
                     m_status.m_dWavelength = std::lerp(dFrom, dWL, dElapsed / dSeconds);
                 }};
}

CSimulatedDevice::Decision CSimulatedSpectrophotometer::SwitchLamps(int iLamps)
{
    if (bHas(Feature::XenonLamp))
        return Reason::NotSupported;
    m_optics.m_params.m_bD2Lamp = (iLamps & SCommand::kD2LampBit) != 0;
    m_optics.m_params.m_bWILamp = (iLamps & SCommand::kWILampBit) != 0;
    return SPlan{0.2};
}

CSimulatedDevice::Decision CSimulatedSpectrophotometer::ResetLampAge(int iLamp)
{
    if (bHas(Feature::XenonLamp))
        return Reason::NotSupported;
    if (iLamp < 0 || iLamp >= std::ssize(m_aLampHours))
        return Reason::BadParameter;
    return After(0, [=, this] { m_aLampHours[iLamp] = 0; });
}

CSimulatedDevice::Decision CSimulatedSpectrophotometer::MoveToCell(int iCell)
{
    if (iCells() == 0)
        return Reason::NotSupported;
    if (iCell < iFirstCell() || iCell >= iFirstCell() + iCells())
        return Reason::BadParameter;
    return After(0.3 * std::abs(iCell - m_status.m_iCell), [=, this] { m_status.m_iCell = iCell; });
}

CSimulatedDevice::Decision CSimulatedSpectrophotometer::Sip(const SCommand& request)
{
    if (iSamplingDeviceOf(m_status.m_iAccessory) != SamplingDevice::Sipper)
        return Reason::NotSupported;
    if (!request.sipper || !request.sipper->bIsValid())
        return Reason::BadParameter;
    const double dPurged = request.sipper->m_dAirPurgeTime;
    const double dSipped = dPurged + request.sipper->m_dSippingTime;
    return SPlan{.dSeconds = dSipped + request.sipper->m_dWaitTime,
                 .iState = InstrState::Sampling,
                 .progress = [=, this](double dElapsed) {
                     using enum SamplingPhase;
                     m_status.m_iSamplingPhase = dElapsed < dPurged ? Purging : dElapsed < dSipped ? Sipping : Waiting;
                 }};
}

CSimulatedDevice::Decision CSimulatedSpectrophotometer::OperateVacuum(int iOperation)
{
    if (!bHas(Feature::Vacuum))
        return Reason::NotSupported;
    const auto pStep = std::ranges::find_if(kVacuumSteps, [&](const SVacuumStep& step) {
        return step.iOperation == VacuumOperation{iOperation} &&
               std::ranges::count(step.aFrom, m_status.m_iVacuumState);
    });
    if (pStep == std::end(kVacuumSteps))
        return Reason::NoVacuum;

    // The valves finish their sequence even when the host stops waiting for it.
    m_finishVacuum = [=, this] {
        m_status.m_iVacuumState = pStep->iTo;
        m_status.m_dInstrumentPressure = pStep->dInstrumentPressure;
        m_status.m_dSamplePressure = pStep->dSamplePressure;
    };
    const CInstrStatus before = m_status;
    m_status.m_iVacuumState = pStep->iThrough;
    return SPlan{.dSeconds = kVacuumSeconds, .progress = [=, this](double dElapsed) {
                     const auto between = [&](double dFrom, double dTo) {
                         return dFrom * std::pow(dTo / dFrom, dElapsed / kVacuumSeconds);
                     };
                     m_status.m_dInstrumentPressure = between(before.m_dInstrumentPressure, pStep->dInstrumentPressure);
                     m_status.m_dSamplePressure = between(before.m_dSamplePressure, pStep->dSamplePressure);
                 }};
}

CSimulatedDevice::Decision CSimulatedSpectrophotometer::SetSerialNumber(const SCommand& request)
{
    if (!bHas(Feature::OwnSerialNumber))
        return Reason::NotSupported;
    if (request.sText.isEmpty())
        return Reason::BadParameter;
    return After(0, [=, this] {
        m_identity.sSerialNumber = request.sText;
        m_identity.iInstType = request.iNumber;
    });
}

// The requests that need light: the corrections and the three measurements.

#include "simulator/SimulatedSpectrophotometer.h"

namespace
{

constexpr double kAirIsOpaqueBelow = 185;
constexpr int kEvacuated = 5;
constexpr int kMaxAttenuator = 4;
constexpr int kMaxWavelengths = 100;
constexpr CDoubleRange kIntegrationTimes{0, 1000};
constexpr double kSettlingSeconds = 0.5; ///< For each wavelength of a photometry.

} // namespace

COptics::SView CSimulatedSpectrophotometer::View(double dSeconds)
{
    return {Sample(), dSeconds, m_dThickness};
}

RequestStatus CSimulatedSpectrophotometer::iCheckLight(std::span<const double> aWavelengths) const
{
    for (const double dWL : aWavelengths)
    {
        if (!Parameters().Info().wavelengths.bContains(dWL))
            return Reason::BadParameter;
        if (dWL < kAirIsOpaqueBelow && m_status.m_iVacuumState != kEvacuated)
            return Reason::NoVacuum;
        if (!m_optics.bHasLightAt(dWL) && !bIsEnergyMode(Parameters().m_iDataMode))
            return Reason::LampOff;
    }
    return 0;
}

CSimulatedDevice::Decision CSimulatedSpectrophotometer::AutoZero()
{
    if (const RequestStatus iRefusal = iCheckLight(std::array{m_status.m_dWavelength}))
        return iRefusal;
    return SPlan{1, InstrState::Correcting, [this] {
                     return m_optics.bAutoZero(View(), m_status.m_dWavelength) ? RequestStatus{} : Reason::NoLight;
                 }};
}

std::vector<double> CSimulatedSpectrophotometer::ScanTimes() const
{
    SCommand scan{.iOperation = Operation::Scan, .params = Parameters()};
    scan.params->m_iMeasMode = MeasMode::WavelengthScan;

    // The speed changes at a few wavelengths only, so it is looked up once for every whole nanometre.
    std::vector<double> aDue(std::max(scan.iReadings(), 1));
    double dSpeed = 0;
    double dLookedUpAt = std::numeric_limits<double>::infinity();
    for (int i = 1; i < std::ssize(aDue); ++i)
    {
        if (const double dWL = scan.dX(i); dLookedUpAt - dWL >= 1)
            dSpeed = Parameters().dGetScanSpeedAt(dLookedUpAt = dWL);
        aDue[i] = aDue[i - 1] + 60 * Parameters().m_dSampleInt / dSpeed;
    }
    return aDue;
}

CSimulatedDevice::Decision CSimulatedSpectrophotometer::Correct(const SCommand& request)
{
    const CUVInstrParameters& params = Parameters();
    const int iNumber = request.iNumber;
    const int iBaselines = bHas(Feature::UserBaselines) ? params.iGetNoBaselineCode() : 1;
    if ((request.iOperation == Operation::Baseline && (iNumber < 0 || iNumber >= iBaselines)) ||
        (request.iOperation == Operation::Attenuator && (iNumber < 1 || iNumber > kMaxAttenuator)))
        return Reason::BadParameter;
    if (const RequestStatus iRefusal = iCheckLight(std::array{params.m_dStartWL, params.m_dEndWL}))
        return iRefusal;

    const double dSeconds = std::max(ScanTimes().back(), 1.0);
    const auto finish = [iOperation = request.iOperation, iNumber, this]() -> RequestStatus {
        if (iOperation == Operation::Baseline)
            return m_optics.bRecordBaseline(iNumber, Sample()) ? 0 : Reason::NoLight;
        if (iOperation == Operation::Attenuator)
            m_optics.vMeasureAttenuator(iNumber);
        else if (static_cast<Beam>(iNumber) == Beam::Sample)
            m_optics.vMeasureDetectorZero();
        return 0;
    };
    return SPlan{dSeconds, InstrState::Correcting, finish, [dSeconds, this](double dElapsed) {
                     m_status.m_dWavelength =
                         std::lerp(Parameters().m_dStartWL, Parameters().m_dEndWL, dElapsed / dSeconds);
                 }};
}

RequestStatus CSimulatedSpectrophotometer::iCheckMeasurement(const SCommand& request) const
{
    const CUVInstrParameters& params = Parameters();
    std::vector aWavelengths{params.m_dStartWL, params.m_dEndWL};
    if (request.iOperation == Operation::TimeScan)
        aWavelengths = {params.m_dTimeWL};
    else if (request.iOperation == Operation::Photometry)
        aWavelengths = request.aValues;

    if (aWavelengths.empty() || aWavelengths.size() > kMaxWavelengths || !kIntegrationTimes.bContains(request.dNumber))
        return Reason::BadParameter;
    if (params.bIsMultiCellTimeScan() && request.iCurves() > iCells())
        return Reason::NotSupported;
    return iCheckLight(aWavelengths);
}

CSimulatedDevice::Decision CSimulatedSpectrophotometer::Measure(const SCommand& request)
{
    const CUVInstrParameters former = Parameters();
    RequestStatus iRefusal = iAdopt(request.params);
    if (iRefusal == 0)
        iRefusal = iCheckMeasurement(request);
    if (iRefusal != 0)
    {
        iAdopt(former);
        return iRefusal;
    }

    m_iKeys = 0;
    m_status.m_iXeFlashes += bHas(Feature::XenonLamp) ? request.iReadings() : 0;
    SPlan plan = request.iOperation == Operation::Scan       ? Scan(request)
                 : request.iOperation == Operation::TimeScan ? TimeScan(request)
                                                             : Photometry(request);
    plan.iState = InstrState::Measuring;
    plan.dSeconds = plan.aDue.empty() ? 0 : plan.aDue.back();
    return plan;
}

CSimulatedDevice::SPlan CSimulatedSpectrophotometer::Scan(const SCommand& request)
{
    m_optics.vStartScan();
    return {.aDue = ScanTimes(), .read = [request, this](int i) {
                m_status.m_dWavelength = request.dX(i);
                return m_optics.dRead(View(m_dReactionTime), m_status.m_dWavelength, m_noise);
            }};
}

CSimulatedDevice::SPlan CSimulatedSpectrophotometer::TimeScan(const SCommand& request)
{
    const CUVInstrParameters& params = *request.params;
    const int iCurves = request.iCurves();
    const bool bVisitsCells = params.bIsMultiCellTimeScan();
    const bool bZeroEachCycle = bVisitsCells && params.m_multiCell.m_iZeroMode == CMultiCellParam::ZeroMode::EachCycle;
    m_status.m_dWavelength = params.m_dTimeWL;

    std::vector<double> aDue(request.iReadings());
    for (int i = 0; i < std::ssize(aDue); ++i)
        aDue[i] = request.dX(i) + i % iCurves * params.m_multiCell.m_dDwellTime;

    // Each cell's reaction counts from the first look at it.
    return {.aDue = std::move(aDue), .read = [=, this](int i) {
                m_dReactionTime = request.dX(i);
                if (bVisitsCells)
                    m_status.m_iCell = iFirstCell() + i % iCurves;
                if (bZeroEachCycle && i % iCurves == 0)
                    m_optics.bAutoZero(View(m_dReactionTime), m_status.m_dWavelength);
                return m_optics.dRead(View(m_dReactionTime), m_status.m_dWavelength, m_noise);
            }};
}

CSimulatedDevice::SPlan CSimulatedSpectrophotometer::Photometry(const SCommand& request)
{
    std::vector<double> aDue;
    for (int i = 1; i <= request.iReadings(); ++i)
        aDue.push_back(i * (kSettlingSeconds + request.dNumber));
    return {.aDue = std::move(aDue), .read = [request, this](int i) {
                m_status.m_dWavelength = request.dX(i);
                return m_optics.dRead(View(m_dReactionTime), m_status.m_dWavelength, m_noise);
            }};
}

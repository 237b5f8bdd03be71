// The values of the parameters and what follows from them. InstrSettings.cpp tells what each model allows.

#include "libs/device/InstrParameters.h"

#include "framework/Fields.h"
#include "framework/Numbers.h"

namespace
{

constexpr double kMaxAbsorbance = 10;
constexpr double kStandardPathLength = 10;

/// The "Auto" speed crosses this many slit widths in a minute.
constexpr double kAutoSlitWidthsPerMinute = 150;

constexpr std::array kAutoWavelengthIntervals{0.01, 0.02, 0.05, 0.1, 0.2, 0.5, 1.0, 2.0};
constexpr std::array kAutoTimeIntervals{0.1, 0.2, 0.5, 1.0, 2.0, 5.0, 10.0, 20.0, 50.0, 100.0};
constexpr double kAutoReadingsPerMinute = 1200;
constexpr double kAutoTimePoints = 1000;

double dFirstAtLeast(std::span<const double> aSteps, double dWanted)
{
    const auto it = std::ranges::lower_bound(aSteps, dWanted - 1e-9);
    return it == aSteps.end() ? aSteps.back() : *it;
}

const SScanSegment* pSegmentAt(const CUVInstrParameters& params, double dWL)
{
    if (!params.bIsMultiScan())
        return nullptr;
    const SScanSegment* pFound = nullptr;
    for (const SScanSegment& segment : params.m_aMultiScan)
    {
        if (dWL <= segment.dFromWL)
            pFound = &segment;
    }
    return pFound;
}

/// The number that a choice's text shows; "Auto", and an index that is out of range, give the automatic speed.
double dSpeedOf(const CUVInstrParameters& params, Setting iSetting, int iIndex)
{
    const double dSpeed = params.sChoiceText(iSetting, iIndex).toDouble();
    return dSpeed > 0 ? dSpeed : kAutoSlitWidthsPerMinute * params.dGetSlitWidth();
}

} // namespace

void SScanSegment::vFields(CFields& f)
{
    f("From", dFromWL);
    f("ScanSpeed", iScanSpeed);
    f("Attenuator", iAttenuator);
}

CUVInstrParameters::CUVInstrParameters(Model iModel)
    : m_iModel(bIsSpectrophotometer(iModel) ? iModel : Model::Q4710), m_iDataMode(YMode::Absorbance)
{
    const SModel& model = Info();
    m_iScanSpeed = iNearestChoice(model.aScanSpeeds, 3000);
    m_iUVScanSpeed = iNearestChoice(model.aScanSpeeds, 300);
    m_iNirScanSpeed = int(Choices(Setting::NirScanSpeed).indexOf("3000"));
    m_dSlitWidth = model.slitWidths.dClamp(m_dSlitWidth);
    if (bHas(Feature::SlitList))
        m_iSlit = iNearestChoice(model.aSlitWidths, m_dSlitWidth);
    if (bHas(Feature::Vacuum))
    {
        m_dStartWL = 380;
        m_dEndWL = 180;
        m_dTimeWL = m_dZeroWL = 250;
        m_dLampChangeWL = 160;
    }
    vCalculateNumberOfSamples();
}

void CUVInstrParameters::vFields(CFields& f)
{
    f("Model", m_iModel, bIsSpectrophotometer);
    f("InstType", m_iInstType);
    f("Revision", m_iRevision);
    f("MeasurementSystem", m_iMeasurementSystem);
    f("CanUse12Cell", m_bCanUse12Cell);

    f("MeasMode", m_iMeasMode, MeasMode::WavelengthScan, MeasMode::XYPhotometry);
    f("DataMode", m_iDataMode, YMode::Transmittance, YMode::Reflectance);
    f("StartWL", m_dStartWL);
    f("EndWL", m_dEndWL);
    f("ScanSpeed", m_iScanSpeed);
    f("AutoInterval", m_bAutoInterval);
    f("SampleInt", m_dSampleInt);
    f("TimeWL", m_dTimeWL);
    f("ScanTime", m_iScanTime);
    f("TimeInterval", m_dTimeInterval);
    f("Delay", m_iDelay);
    f("CycleTime", m_dCycleTime);
    f("Replicates", m_iReplicates);
    f("ZeroInst", m_bZeroInst);
    f("ZeroWL", m_dZeroWL);

    f("Slit", m_iSlit);
    f("SlitWidth", m_dSlitWidth);
    f("AutoSlit", m_bAutoSlit);
    f("AutoPMT", m_bAutoPMT);
    f("PMTVoltage", m_iPMTVoltage);
    f("LampChange", m_iLampChange);
    f("LampChangeWL", m_dLampChangeWL);
    f("D2Lamp", m_bD2Lamp);
    f("WILamp", m_bWILamp);
    f("RSReverse", m_bRSReverse);
    f("Baseline", m_iBaseline);
    f("Smoothing", m_iSmoothing);
    f("Attenuator", m_iAttenuator);

    f("PathCorrect", m_bPathCorrect);
    f("ShowPathLength", m_bShowPathLength);
    f("PathLength", m_dPathLength);

    f("PbsZero", m_iPbsZero);
    f("NirScanSpeed", m_iNirScanSpeed);
    f("AutoNirSlit", m_bAutoNirSlit);
    f("NirSlitWidth", m_dNirSlitWidth);
    f("PbsGain", m_iPbsGain);
    f("NirCorrect", m_iNirCorrect);
    f("DetectorChangeWL", m_dDetectorChangeWL);
    f("NirLampMode", m_iNirLampMode);
    f("MultiScan", m_bMultiScan);
    f("MultiScanSegments", m_aMultiScan);
    f("ExtendRange", m_bExtendRange);

    f("UVSpeedChange", m_bUVSpeedChange);
    f("SpeedChangeWL", m_dSpeedChangeWL);
    f("UVScanSpeed", m_iUVScanSpeed);
    f("DataInterval", m_iDataInterval);

    f("LampChangeEndWL", m_dLampChangeEndWL);
    f("SeparatePMT", m_bSeparatePMT);
    f("PMTVoltageS", m_iPMTVoltageS);
    f("PMTVoltageR", m_iPMTVoltageR);
    f("SamplingMode", m_iSamplingMode);
    f("InstrumentNumbering", m_bInstrumentNumbering);
    f("InstrumentPressure", m_dInstrumentPressure);
    f("SamplePressure", m_dSamplePressure);

    f("SamplingDevice", m_iSamplingDevice, SamplingDevice::None, SamplingDevice::XYStage);
    f("UseSampleTable", m_bUseSampleTable);
    f("SampleHolder", m_iSampleHolder);
    f("Sipper", m_sipper);
    f("RT900", m_rt900);
    f("MultiCell", m_multiCell);
    f("AbsUnit", m_sAbsUnit);
    f("OlderScanSpeed", m_dOlderScanSpeed);
}

int CUVInstrParameters::iGetMeasurementSystem() const
{
    return bHas(Setting::MeasurementSystem) ? m_iMeasurementSystem : -1;
}

QString CUVInstrParameters::GetSlitValuesTxt(int iIndex) const
{
    return bHas(Feature::SlitList) ? sChoiceText(Setting::Slit, iIndex) : sFixed(m_dSlitWidth, 1);
}

double CUVInstrParameters::dGetSlitWidth() const
{
    return bHas(Feature::SlitList) ? GetSlitValuesTxt().toDouble() : m_dSlitWidth;
}

double CUVInstrParameters::dGetScanSpeed() const
{
    return dSpeedOf(*this, Setting::ScanSpeed, kCurrent);
}

double CUVInstrParameters::dGetScanSpeedAt(double dWL) const
{
    if (const SScanSegment* pSegment = pSegmentAt(*this, dWL))
        return dSpeedOf(*this, Setting::ScanSpeed, pSegment->iScanSpeed);
    if (bHas(Setting::NirScanSpeed) && dWL > m_dDetectorChangeWL)
        return dSpeedOf(*this, Setting::NirScanSpeed, kCurrent);
    if (bHas(Setting::UVSpeedChange) && m_bUVSpeedChange && dWL < m_dSpeedChangeWL)
        return dSpeedOf(*this, Setting::UVScanSpeed, kCurrent);
    return dGetScanSpeed();
}

int CUVInstrParameters::iGetAttenuatorAt(double dWL) const
{
    const SScanSegment* pSegment = pSegmentAt(*this, dWL);
    return pSegment ? pSegment->iAttenuator : m_iAttenuator;
}

double CUVInstrParameters::dGetSampleInt() const
{
    return m_iMeasMode == MeasMode::TimeScan ? m_dTimeInterval : m_dSampleInt;
}

int CUVInstrParameters::iGetCellCount() const
{
    if (m_iSamplingDevice == SamplingDevice::SixCell)
        return 6;
    return m_iSamplingDevice == SamplingDevice::TwelveCell ? 12 : 0;
}

bool CUVInstrParameters::bIsMultiScan() const
{
    return m_bMultiScan && bHas(Setting::MultiScan);
}

bool CUVInstrParameters::bIsMultiCellTimeScan() const
{
    return m_iMeasMode == MeasMode::TimeScan && m_multiCell.m_bTimeScan && iGetCellCount() > 0;
}

bool CUVInstrParameters::bHasTemperature() const
{
    if (m_iSamplingDevice == SamplingDevice::Sipper)
        return m_sipper.m_iTemperature >= 0;
    return m_iSamplingDevice == SamplingDevice::SixCell &&
           m_multiCell.m_iCellType == CMultiCellParam::CellType::Thermostatted;
}

void CUVInstrParameters::vCalculateNumberOfSamples()
{
    if (!m_bAutoInterval)
        return;

    const double dCoarsest = bHas(Setting::DataInterval) && m_iDataInterval > 0 ? 0.1 : 0.5;
    const double dFinest = std::max(Limits(Setting::SampleInt).range.dLow, (m_dStartWL - m_dEndWL) / (kMaxPoints - 1));
    const double dForSpeed = std::min(dGetScanSpeed() / kAutoReadingsPerMinute, dCoarsest);
    m_dSampleInt = dFirstAtLeast(kAutoWavelengthIntervals, std::max(dFinest, dForSpeed));

    m_dTimeInterval = dFirstAtLeast(kAutoTimeIntervals, m_iScanTime / kAutoTimePoints);
    if (bIsMultiCellTimeScan())
        m_dTimeInterval = std::max(m_dTimeInterval, std::ceil(m_multiCell.m_iCells * m_multiCell.m_dDwellTime));
}

int CUVInstrParameters::iGetNumberOfSamples() const
{
    const double dSpan = m_iMeasMode == MeasMode::TimeScan ? m_iScanTime : m_dStartWL - m_dEndWL;
    const double dSteps = std::floor(dSpan / dGetSampleInt() + 1e-6);
    return dSteps >= 0 ? int(std::min(dSteps, 1e9)) + 1 : 0;
}

double CUVInstrParameters::dToDataMode(double dRatio) const
{
    if (!m_bPathCorrect || !bHas(Setting::PathLength) || m_iDataMode != YMode::Absorbance)
        return dFromReading(dRatio, m_iDataMode, kMaxAbsorbance);
    return std::min(dFromReading(dRatio, m_iDataMode, kMaxAbsorbance) * kStandardPathLength / m_dPathLength,
                    kMaxAbsorbance);
}

QString CUVInstrParameters::GetVisSlitModeTxt() const
{
    return m_bAutoSlit ? "Auto change" : "Fixed";
}

QString CUVInstrParameters::GetNirSlitModeTxt() const
{
    return m_bAutoNirSlit ? "Auto change" : "Fixed";
}

QString CUVInstrParameters::GetPMTModeTxt() const
{
    return m_bAutoPMT ? "Auto" : "Fixed";
}

QString CUVInstrParameters::GetOptionName() const
{
    return (bHasTemperature() ? "Thermostatted " : "") + sSamplingDeviceName(m_iSamplingDevice);
}

QString CUVInstrParameters::sOptionText(const QString& sAccessory) const
{
    QString sText = GetOptionName();
    sText += (sText.isEmpty() || sAccessory.isEmpty() ? "" : " ") + sAccessory;
    if (m_iModel == Model::Q2600 && m_iSamplingDevice == SamplingDevice::SixCell)
        sText += " (" + Get6CellModeTxt() + ")";
    return sText;
}

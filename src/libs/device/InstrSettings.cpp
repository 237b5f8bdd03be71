// Which settings a model has, what they may hold, and the check of a whole set of parameters.

#include "libs/device/InstrParameters.h"

#include "framework/Numbers.h"
#include "framework/ResourceString.h"

namespace
{

using Params = CUVInstrParameters;

template <auto kField>
double dRead(const Params& params)
{
    return static_cast<double>(params.*kField);
}

struct SSetting
{
    Setting iSetting;
    const char* pCaption;
    double (*pValue)(const Params&);
};

constexpr SSetting kSettings[] = {
    {Setting::DataMode, "Data Mode", dRead<&Params::m_iDataMode>},
    {Setting::ScanSpeed, "Scan Speed", dRead<&Params::m_iScanSpeed>},
    {Setting::Slit, "Slit Width", dRead<&Params::m_iSlit>},
    {Setting::LampChange, "Lamp Change Mode", dRead<&Params::m_iLampChange>},
    {Setting::Baseline, "Baseline Correction", dRead<&Params::m_iBaseline>},
    {Setting::Smoothing, "Response", dRead<&Params::m_iSmoothing>},
    {Setting::Attenuator, "Attenuator", dRead<&Params::m_iAttenuator>},
    {Setting::PbsZero, "Detector Zero Correction", dRead<&Params::m_iPbsZero>},
    {Setting::NirScanSpeed, "NIR Scan Speed", dRead<&Params::m_iNirScanSpeed>},
    {Setting::PbsGain, "PbS Gain", dRead<&Params::m_iPbsGain>},
    {Setting::NirCorrect, "Detector change correct", dRead<&Params::m_iNirCorrect>},
    {Setting::NirLampMode, "Light control", dRead<&Params::m_iNirLampMode>},
    {Setting::MeasurementSystem, "Measurement System", dRead<&Params::m_iMeasurementSystem>},
    {Setting::UVScanSpeed, "UV Scan Speed", dRead<&Params::m_iUVScanSpeed>},
    {Setting::DataInterval, "Data Interval", dRead<&Params::m_iDataInterval>},
    {Setting::SamplingMode, "Sampling Mode", dRead<&Params::m_iSamplingMode>},
    {Setting::StartWL, "Start Wavelength", dRead<&Params::m_dStartWL>},
    {Setting::EndWL, "End Wavelength", dRead<&Params::m_dEndWL>},
    {Setting::SampleInt, "Sampling Interval", dRead<&Params::m_dSampleInt>},
    {Setting::TimeWL, "Wavelength", dRead<&Params::m_dTimeWL>},
    {Setting::ScanTime, "Scan Time", dRead<&Params::m_iScanTime>},
    {Setting::TimeInterval, "Sampling Interval", dRead<&Params::m_dTimeInterval>},
    {Setting::Delay, "Delay", dRead<&Params::m_iDelay>},
    {Setting::CycleTime, "Cycle Time", dRead<&Params::m_dCycleTime>},
    {Setting::Replicates, "Replicates", dRead<&Params::m_iReplicates>},
    {Setting::ZeroWL, "Wavelength of Auto Zero before each run", dRead<&Params::m_dZeroWL>},
    {Setting::SlitWidth, "Slit Width", dRead<&Params::m_dSlitWidth>},
    {Setting::PMTVoltage, "PMT Voltage", dRead<&Params::m_iPMTVoltage>},
    {Setting::LampChangeWL, "Lamp Change Wavelength", dRead<&Params::m_dLampChangeWL>},
    {Setting::LampChangeEndWL, "Lamp Change End Wavelength", dRead<&Params::m_dLampChangeEndWL>},
    {Setting::NirSlitWidth, "NIR Slit Width", dRead<&Params::m_dNirSlitWidth>},
    {Setting::DetectorChangeWL, "Detector change Wavelength", dRead<&Params::m_dDetectorChangeWL>},
    {Setting::SpeedChangeWL, "Speed change Wavelength", dRead<&Params::m_dSpeedChangeWL>},
    {Setting::PathLength, "Path Length", dRead<&Params::m_dPathLength>},
    {Setting::AutoZero, "Auto Zero before each run", dRead<&Params::m_bZeroInst>},
    {Setting::AutoSlit, "Slit Mode", dRead<&Params::m_bAutoSlit>},
    {Setting::D2Lamp, "D2 Lamp", dRead<&Params::m_bD2Lamp>},
    {Setting::WILamp, "WI Lamp", dRead<&Params::m_bWILamp>},
    {Setting::RSReverse, "R/S Reverse", dRead<&Params::m_bRSReverse>},
    {Setting::SeparatePMT, "Separate PMT Voltages", dRead<&Params::m_bSeparatePMT>},
    {Setting::UVSpeedChange, "UV Scan speed change function", dRead<&Params::m_bUVSpeedChange>},
    {Setting::MultiScan, "Multi-scan", dRead<&Params::m_bMultiScan>},
    {Setting::ExtendRange, "Extend Scan Range", dRead<&Params::m_bExtendRange>},
    {Setting::SamplingDevice, "Sampling Device", dRead<&Params::m_iSamplingDevice>},
};

const SSetting& Describe(Setting iSetting)
{
    return *std::ranges::find(kSettings, iSetting, &SSetting::iSetting);
}

bool bHasHighResolution(const Params& params)
{
    return params.bHas(Feature::Photomultiplier) && !params.bHas(Feature::Vacuum);
}

QStringList NumberTexts(const std::vector<double>& aValues, int iDecimals)
{
    QStringList aTexts;
    for (const double dValue : aValues)
        aTexts += dValue == 0 ? "Auto" : iDecimals < 0 ? QString::number(dValue) : sFixed(dValue, iDecimals);
    return aTexts;
}

/// Whether the setting has any effect, given the measurement mode and the switches.
bool bIsInUse(const Params& params, Setting iSetting)
{
    const bool bScan = params.m_iMeasMode == MeasMode::WavelengthScan;
    switch (iSetting)
    {
        using enum Setting;
    case StartWL:
    case EndWL:
    case SampleInt:
    case ScanSpeed:
    case NirScanSpeed: return bScan;
    case SpeedChangeWL:
    case UVScanSpeed: return bScan && params.m_bUVSpeedChange;
    case TimeWL:
    case ScanTime:
    case TimeInterval: return params.m_iMeasMode == MeasMode::TimeScan;
    case ZeroWL: return params.m_bZeroInst;
    case LampChangeWL:
    case LampChangeEndWL: return params.m_iLampChange == Params::kAutoLampChange;
    default: return true;
    }
}

std::optional<SSettingFault> CheckValue(const Params& params, Setting iSetting, double dValue)
{
    const QString sCaption = params.GetMehodParamName(iSetting);
    if (const QStringList aChoices = params.Choices(iSetting); !aChoices.isEmpty())
    {
        if (dValue < 0 || dValue >= double(aChoices.size()))
            return SSettingFault{iSetting, sFormat("%1: this instrument has no such choice.", sCaption)};
    }
    else if (const SSettingLimits limits = params.Limits(iSetting); !limits.range.bContains(dValue))
    {
        return SSettingFault{iSetting, sFormat("%1 must be between %2 and %3.", sCaption,
                                               sFixed(limits.range.dLow, limits.iDecimals),
                                               sFixed(limits.range.dHigh, limits.iDecimals))};
    }
    return std::nullopt;
}

bool bSegmentsFit(const Params& params)
{
    double dAbove = std::numeric_limits<double>::infinity();
    return std::ranges::all_of(params.m_aMultiScan, [&](const SScanSegment& segment) {
        return segment.dFromWL < std::exchange(dAbove, segment.dFromWL) &&
               !CheckValue(params, Setting::StartWL, segment.dFromWL) &&
               !CheckValue(params, Setting::ScanSpeed, segment.iScanSpeed) &&
               !CheckValue(params, Setting::Attenuator, segment.iAttenuator);
    });
}

bool bAccessoryFits(const Params& params)
{
    const CUVSipperParameters& sipper = params.m_sipper;
    const CRT900Parameters& rt900 = params.m_rt900;
    const CMultiCellParam& cells = params.m_multiCell;
    switch (params.m_iSamplingDevice)
    {
    case SamplingDevice::Sipper: return sipper.bIsValid();
    case SamplingDevice::AutoSampler: return rt900.bIsValid();
    case SamplingDevice::SixCell:
    case SamplingDevice::TwelveCell:
        return cells.m_iCells >= 1 && cells.m_iCells <= params.iGetCellCount() &&
               cells.kDwellTimes.bContains(cells.m_dDwellTime) && cells.kTemperatures.bContains(cells.m_dTemperature);
    default: return true;
    }
}

/// The rules that involve more than one field.
std::optional<SSettingFault> CheckCombinations(const Params& params)
{
    const bool bScan = params.m_iMeasMode == MeasMode::WavelengthScan;
    const bool bTime = params.m_iMeasMode == MeasMode::TimeScan;
    const Setting iInterval = bTime ? Setting::TimeInterval : Setting::SampleInt;
    const int iPoints = params.iGetNumberOfSamples();
    const std::vector<SamplingDevice> aDevices = params.SamplingDevices();
    const CMultiCellParam& cells = params.m_multiCell;

    const std::pair<bool, SSettingFault> aRules[] = {
        {bScan && params.m_dStartWL <= params.m_dEndWL,
         {Setting::EndWL, "The end wavelength must be shorter than the start wavelength."}},
        {(bScan || bTime) && iPoints < 2, {iInterval, "The sampling interval is longer than the scan."}},
        {(bScan || bTime) && iPoints > Params::kMaxPoints,
         {iInterval,
          sFormat("The scan would have more than %1 points. Choose a longer sampling interval.", Params::kMaxPoints)}},
        {!params.bHas(Feature::UserBaselines) && params.m_iBaseline != 0 &&
             params.m_iBaseline != params.iGetNoBaselineCode(),
         {Setting::Baseline, "This instrument keeps no user baselines."}},
        {params.bHas(Setting::LampChangeEndWL) && bIsInUse(params, Setting::LampChangeEndWL) &&
             params.m_dLampChangeEndWL < params.m_dLampChangeWL,
         {Setting::LampChangeEndWL, "The lamp change must not end below the wavelength at which it begins."}},
        {params.bHas(Setting::SeparatePMT) && (CheckValue(params, Setting::PMTVoltage, params.m_iPMTVoltageS) ||
                                               CheckValue(params, Setting::PMTVoltage, params.m_iPMTVoltageR)),
         {Setting::SeparatePMT, "A PMT voltage is out of range."}},
        {params.bIsMultiScan() && !bSegmentsFit(params),
         {Setting::MultiScan,
          "The multi-scan segments must begin at falling wavelengths within the instrument's range."}},
        {std::ranges::find(aDevices, params.m_iSamplingDevice) == aDevices.end(),
         {Setting::SamplingDevice, "This instrument does not take that sampling device."}},
        {!bAccessoryFits(params), {Setting::SamplingDevice, "A setting of the sampling device is out of range."}},
        {params.bIsMultiCellTimeScan() && params.m_dTimeInterval < cells.m_iCells * cells.m_dDwellTime - 1e-9,
         {Setting::TimeInterval, "The sampling interval is too short for the dwell time on every cell."}},
    };
    for (const auto& [bBroken, fault] : aRules)
    {
        if (bBroken)
            return fault;
    }
    return std::nullopt;
}

} // namespace

bool CUVInstrParameters::bHas(Setting iSetting) const
{
    switch (iSetting)
    {
        using enum Setting;
    case Slit: return bHas(Feature::SlitList);
    case SlitWidth: return !bHas(Feature::SlitList);
    case LampChange:
    case LampChangeWL:
    case D2Lamp:
    case WILamp: return !bHas(Feature::XenonLamp);
    case Smoothing: return m_iModel != Model::Q6300;
    case PMTVoltage: return bHas(Feature::Photomultiplier);
    case AutoSlit:
    case NirSlitWidth:
    case PbsGain:
    case NirCorrect:
    case DetectorChangeWL: return bHas(Feature::NearInfrared);
    case Attenuator:
    case NirScanSpeed:
    case MeasurementSystem: return bHas(Feature::Attenuator);
    case NirLampMode: return bHas(Feature::LightControl);
    case PbsZero: {
        const std::optional<int> iFirst = Info().iPbsZeroRevision;
        return iFirst && (*iFirst == 0 || GetRevisionQH3550() >= *iFirst);
    }
    case MultiScan:
    case ExtendRange: return m_iModel == Model::QH3550AD;
    case UVSpeedChange:
    case SpeedChangeWL:
    case UVScanSpeed: return m_iModel == Model::Q8800;
    case DataInterval: return m_iModel == Model::Q2600;
    case SamplingMode:
    case LampChangeEndWL:
    case SeparatePMT: return bHas(Feature::Vacuum);
    case PathLength: return !bHas(Feature::Vacuum);
    case RSReverse: return bHas(Feature::Reversible);
    default: return true;
    }
}

bool CUVInstrParameters::bValidParam(OptionalParam iParam) const
{
    switch (iParam)
    {
    case OptionalParam::AutoZero: return bHas(Setting::AutoZero);
    case OptionalParam::AutoZeroWL: return bHas(Setting::ZeroWL) && m_iMeasMode != MeasMode::TimeScan;
    case OptionalParam::D2Lamp: return bHas(Setting::D2Lamp);
    case OptionalParam::WILamp: return bHas(Setting::WILamp);
    case OptionalParam::RSReverse: return bHas(Setting::RSReverse);
    case OptionalParam::ZeroCorrection: return bHas(Setting::PbsZero);
    case OptionalParam::MultiScan: return bHas(Setting::MultiScan);
    }
    return false;
}

QStringList CUVInstrParameters::Choices(Setting iSetting) const
{
    const bool bNewestDetector = m_iModel == Model::QH3550AD;
    switch (iSetting)
    {
        using enum Setting;
    case DataMode: {
        QStringList aModes;
        for (int i = 0; i <= static_cast<int>(YMode::Reflectance); ++i)
            aModes += sYModeName(YMode(i), m_sAbsUnit);
        return aModes;
    }
    case ScanSpeed:
    case UVScanSpeed: return NumberTexts(Info().aScanSpeeds, -1);
    case NirScanSpeed: return {"7.5", "37.5", "75", "150", "300", "750", "1500", "3000", "6000"};
    case Slit: return NumberTexts(Info().aSlitWidths, 1);
    case LampChange: return {"Auto", "D2 lamp only", bHas(Feature::Vacuum) ? "MIP lamp only" : "WI lamp only"};
    case Baseline:
        // The memory for two of the QH3550's baselines holds its detector zero when that is in use.
        if (bNewestDetector || (m_iModel == Model::QH3550 && m_iPbsZero == 0))
            return {"System", "User 1", "User 2", "User 3", "User 4", "None"};
        return {"System", "User 1", "User 2", "None"};
    case Smoothing: return bHasHighResolution(*this) ? QStringList{"Off", "On"} : QStringList{"Medium", "Fast", "Slow"};
    case Attenuator: return QStringList{"None", "1/10", "1/100", "1/1000", "1/10000"}.first(bNewestDetector ? 5 : 3);
    case PbsZero:
    case NirCorrect: return {"Off", "On"};
    case PbsGain: return {"1", "2", "3", "4"};
    case NirLampMode: return {"Fixed", "Auto"};
    case MeasurementSystem: return {"Integrating sphere", "Direct light", "Wide-range sphere"};
    case DataInterval: return {"Normal", "Fine"};
    case SamplingMode: return {"Continuous", "Step"};
    default: return {};
    }
}

SSettingLimits CUVInstrParameters::Limits(Setting iSetting) const
{
    const int iDecimals = iGetWavelengthPrecision();
    switch (iSetting)
    {
        using enum Setting;
    case StartWL:
    case EndWL:
    case TimeWL:
    case ZeroWL:
    case SpeedChangeWL: return {Info().wavelengths, iDecimals};
    case SampleInt: return {{iDecimals > 1 ? 0.01 : 0.1, 10}, iDecimals};
    case ScanTime: return {{1, 99999}};
    case TimeInterval: return {{0.1, 1000}, 1};
    case Delay: return {{0, 9999}};
    case CycleTime: return {{0, 999.9}, 1};
    case Replicates: return {{1, 99}};
    case SlitWidth: return {Info().slitWidths, 2};
    case PMTVoltage: return {{0, 1000}};
    case LampChangeWL:
    case LampChangeEndWL: return {bHas(Feature::Vacuum) ? CDoubleRange{150, 200} : CDoubleRange{325, 370}, iDecimals};
    case NirSlitWidth: return {{0.1, 20}, 1};
    case DetectorChangeWL: return {{700, 900}, 1};
    case PathLength: return {{0.1, 100}, 1};
    case SamplingDevice: return {{0, 5}};
    default: return {{0, 1}};
    }
}

std::vector<SamplingDevice> CUVInstrParameters::SamplingDevices() const
{
    const std::pair<Feature, SamplingDevice> aKinds[] = {{Feature::Sipper, SamplingDevice::Sipper},
                                                         {Feature::AutoSampler, SamplingDevice::AutoSampler},
                                                         {Feature::SixCell, SamplingDevice::SixCell},
                                                         {Feature::TwelveCell, SamplingDevice::TwelveCell},
                                                         {Feature::XYStage, SamplingDevice::XYStage}};
    std::vector aDevices{SamplingDevice::None};
    for (const auto& [iFeature, iDevice] : aKinds)
    {
        if (bHas(iFeature) && (iDevice != SamplingDevice::TwelveCell || m_bCanUse12Cell))
            aDevices.push_back(iDevice);
    }
    return aDevices;
}

std::optional<SSettingFault> CUVInstrParameters::Check() const
{
    for (const SSetting& setting : kSettings)
    {
        if (!bHas(setting.iSetting) || !bIsInUse(*this, setting.iSetting))
            continue;
        if (std::optional<SSettingFault> fault = CheckValue(*this, setting.iSetting, setting.pValue(*this)))
            return fault;
    }
    return CheckCombinations(*this);
}

QString CUVInstrParameters::sChoiceText(Setting iSetting, int iIndex) const
{
    const QStringList aChoices = Choices(iSetting);
    return aChoices.isEmpty() ? QString()
                              : aChoices.value(iIndex == kCurrent ? int(Describe(iSetting).pValue(*this)) : iIndex);
}

QString CUVInstrParameters::GetMehodParamName(Setting iSetting) const
{
    if (iSetting == Setting::Smoothing && bHasHighResolution(*this))
        return "High Resolution";
    if (iSetting == Setting::PbsGain && m_iModel == Model::QH3550AD)
        return "InGaAs Gain";
    return Describe(iSetting).pCaption;
}

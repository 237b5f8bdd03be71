#pragma once

#include "libs/data/YMode.h"
#include "libs/device/AccessoryParameters.h"
#include "libs/device/Models.h"

#include <optional>

enum class MeasMode
{
    WavelengthScan = 0,
    TimeScan = 1,
    Photometry = 2,
    XYPhotometry = 7,
};

/// Names a field of CUVInstrParameters when asking whether a model has it and what it may hold.
enum class Setting
{
    // Chosen from a list: see Choices().
    DataMode,
    ScanSpeed,
    Slit,
    LampChange,
    Baseline,
    Smoothing,
    Attenuator,
    PbsZero,
    NirScanSpeed,
    PbsGain,
    NirCorrect,
    NirLampMode,
    MeasurementSystem,
    UVScanSpeed,
    DataInterval,
    SamplingMode,
    // Numbers: see Limits().
    StartWL,
    EndWL,
    SampleInt,
    TimeWL,
    ScanTime,
    TimeInterval,
    Delay,
    CycleTime,
    Replicates,
    ZeroWL,
    SlitWidth,
    PMTVoltage,
    LampChangeWL,
    LampChangeEndWL,
    NirSlitWidth,
    DetectorChangeWL,
    SpeedChangeWL,
    PathLength,
    // Switches and groups.
    AutoZero,
    AutoSlit,
    D2Lamp,
    WILamp,
    RSReverse,
    SeparatePMT,
    UVSpeedChange,
    MultiScan,
    ExtendRange,
    SamplingDevice,
};

/// The optional parameters of bValidParam.
enum class OptionalParam
{
    AutoZero = 0,
    AutoZeroWL = 1,
    D2Lamp = 2,
    WILamp = 3,
    RSReverse = 4,
    ZeroCorrection = 5,
    MultiScan = 8,
};

/// What a number may be.
struct SSettingLimits
{
    CDoubleRange range;
    int iDecimals = 0;
};

/// Why a set of parameters cannot be measured, in words for the analyst.
struct SSettingFault
{
    Setting iSetting;
    QString sMessage;
};

/// A part of a multi-scan. It reaches from dFromWL down to the next segment, or to the end of the scan.
struct SScanSegment
{
    double dFromWL = 0;
    int iScanSpeed = 0;
    int iAttenuator = 0;

    void vFields(CFields& f);
    bool operator==(const SScanSegment&) const = default;
};

/// How an instrument is to measure. It is a plain value that carries its model code: the model table decides which
/// fields apply and what they may hold, and the others are kept but ignored. A new one holds a sensible scan.
///
/// Wavelengths and widths are in nm. Scans run from the start wavelength down to the end wavelength. The delay, the
/// replicates, the cycle time and the zero before each run are carried out by whoever runs the series.
class CUVInstrParameters
{
public:
    static constexpr int kCurrent = -1; ///< As an index: the present choice.
    static constexpr int kMaxPoints = 44000;
    static constexpr int kAutoLampChange = 0;
    static constexpr int kD2LampOnly = 1;
    static constexpr int kWILampOnly = 2;
    static constexpr double kNoPressure = 100000; ///< In Pa: not measured.

    /// A code that names no spectrophotometer gives the parameters of the Q-4710.
    explicit CUVInstrParameters(Model iModel = Model::Q4710);

    // The instrument.
    Model m_iModel;
    int m_iInstType = 0;
    int m_iRevision = 3; ///< Of the instrument's program; SModel::iPbsZeroRevision tells what it brings.
    int m_iMeasurementSystem = 0;
    bool m_bCanUse12Cell = false;

    // What is measured.
    MeasMode m_iMeasMode = MeasMode::WavelengthScan;
    YMode m_iDataMode;
    double m_dStartWL = 700;
    double m_dEndWL = 200;
    int m_iScanSpeed = 0;
    bool m_bAutoInterval = true; ///< vCalculateNumberOfSamples chooses the sampling intervals.
    double m_dSampleInt = 0.5;
    double m_dTimeWL = 500;
    int m_iScanTime = 60;       ///< In seconds.
    double m_dTimeInterval = 1; ///< In seconds; of a multi-cell time scan, the time for a round of the cells.
    int m_iDelay = 0;           ///< In seconds.
    double m_dCycleTime = 0;    ///< In minutes, from the start of one replicate to the next.
    int m_iReplicates = 1;
    bool m_bZeroInst = false; ///< Auto zero before each run.
    double m_dZeroWL = 500;

    // The optics.
    int m_iSlit = 0; ///< With Feature::SlitList; the other models use the width.
    double m_dSlitWidth = 2;
    bool m_bAutoSlit = false;
    bool m_bAutoPMT = true;
    int m_iPMTVoltage = 400; ///< The signal level of the energy modes.
    int m_iLampChange = kAutoLampChange;
    double m_dLampChangeWL = 340;
    bool m_bD2Lamp = true;
    bool m_bWILamp = true; ///< The MIP lamp of the vacuum model.
    bool m_bRSReverse = false;
    int m_iBaseline = 0;  ///< 0 is the system baseline, n the user baseline n, and iGetNoBaselineCode() none.
    int m_iSmoothing = 0; ///< "Response", or "High Resolution".
    int m_iAttenuator = 0;

    // The cell.
    bool m_bPathCorrect = false; ///< Absorbances are given as for a 10 mm cell.
    bool m_bShowPathLength = true;
    double m_dPathLength = 10; ///< In mm.

    // The near infrared.
    int m_iPbsZero = 0;
    int m_iNirScanSpeed = 0;
    bool m_bAutoNirSlit = true;
    double m_dNirSlitWidth = 4;
    int m_iPbsGain = 1;
    int m_iNirCorrect = 0;
    double m_dDetectorChangeWL = 850;
    int m_iNirLampMode = 0;
    bool m_bMultiScan = false;
    std::vector<SScanSegment> m_aMultiScan; ///< By falling wavelength.
    bool m_bExtendRange = false;            ///< Photometry by scanning covers 15 nm more at both ends.

    // The Q-8800 can scan the ultraviolet at another speed.
    bool m_bUVSpeedChange = false;
    double m_dSpeedChangeWL = 340;
    int m_iUVScanSpeed = 0;

    // The Q-2600.
    int m_iDataInterval = 0;

    // The vacuum model.
    double m_dLampChangeEndWL = 170; ///< Its lamps overlap from m_dLampChangeWL up to here.
    bool m_bSeparatePMT = false;
    int m_iPMTVoltageS = 400;
    int m_iPMTVoltageR = 400;
    int m_iSamplingMode = 0;
    bool m_bInstrumentNumbering = false; ///< Its sample turret numbers the samples.
    double m_dInstrumentPressure = kNoPressure;
    double m_dSamplePressure = kNoPressure;

    // The samples.
    SamplingDevice m_iSamplingDevice = SamplingDevice::None;
    bool m_bUseSampleTable = false;
    int m_iSampleHolder = 0; ///< Of the XY stage.
    CUVSipperParameters m_sipper;
    CRT900Parameters m_rt900;
    CMultiCellParam m_multiCell;

    QString m_sAbsUnit = "Abs";

    /// Of a file of an older instrument, which records the data mode, the slit width and the range, and the scan
    /// speed or the wavelength, but no other setting: the others hold the defaults of this model, which did not
    /// measure it. Files do not store the switch; they keep the name of the older line, which sets it again.
    bool m_bOlderFile = false;
    double m_dOlderScanSpeed = 0; ///< In nm/min: the speed that such a file records, which no list need offer.

    /// Reads, writes or compares every field. What was read from outside may hold anything: see Check().
    void vFields(CFields& f);
    bool operator==(const CUVInstrParameters&) const = default;

    // What the model offers, whatever the measurement mode.
    const SModel& Info() const { return ModelInfo(m_iModel); }
    bool bHas(Feature iFeature) const { return Info().bHas(iFeature); }
    bool bHas(Setting iSetting) const;
    bool bValidParam(OptionalParam iParam) const;
    QStringList Choices(Setting iSetting) const; ///< The field holds an index into these.
    SSettingLimits Limits(Setting iSetting) const;
    std::vector<SamplingDevice> SamplingDevices() const; ///< Beginning with None.

    /// The first thing that the model cannot do in the present measurement mode, if any.
    std::optional<SSettingFault> Check() const;

    double dGetMinWL() const { return Info().wavelengths.dLow; }
    double dGetMaxWL() const { return Info().wavelengths.dHigh; }
    int iGetWavelengthPrecision() const { return Info().iWavelengthDecimals; }
    static constexpr int iGetMinConcDecimalPlace() { return 0; }
    static constexpr int iGetMaxConcDecimalPlace() { return 4; }
    static constexpr int iGetMaxStatistics() { return 100; }

    double dGetWLStartWL() const { return m_dStartWL; }
    double dGetWLEndWL() const { return m_dEndWL; }
    SamplingDevice iGetSamplingDevice() const { return m_iSamplingDevice; }
    /// The instrument's revision, which decides whether a QH3550 has the PbS detector's zero correction.
    int GetRevisionQH3550() const { return m_iRevision; }
    int iGetMeasurementSystem() const; ///< -1 for a model that has only one.
    double dGetSlitWidth() const;
    double dGetScanSpeed() const;             ///< In nm/min, also for "Auto".
    double dGetScanSpeedAt(double dWL) const; ///< With the NIR, UV and multi-scan speeds.
    int iGetAttenuatorAt(double dWL) const;   ///< With the multi-scan segments.
    double dGetSampleInt() const;             ///< In seconds for a time scan, otherwise in nm.
    int iGetCellCount() const;                ///< Of the positioner; 0 without one.
    bool bIsMultiScan() const;
    bool bIsMultiCellTimeScan() const;
    bool bHasTemperature() const; ///< The sampling device controls the temperature.

    /// Brings the automatic sampling intervals up to date, and gives the number of points of one curve.
    void vCalculateNumberOfSamples();
    int iGetNumberOfSamples() const;

    /// A ratio of the two beams as a value of the data mode. An absorbance is at most 10, also where no light arrives.
    double dToDataMode(double dRatio) const;

    // Baselines.
    int iGetNumbBaselineCorrectionTxt() const { return int(Choices(Setting::Baseline).size()); }
    int iGetNoBaselineCode() const { return iGetNumbBaselineCorrectionTxt() - 1; }
    int iGetBaselineMode() const { return m_iBaseline; }
    int iGetNumbPbsTxt() const { return int(Choices(Setting::PbsGain).size()); }
    int iGetNumbAttenuateTxt() const { return int(Choices(Setting::Attenuator).size()); }

    // Texts. An index that is out of range gives an empty text.
    QString sChoiceText(Setting iSetting, int iIndex = kCurrent) const;
    QString GetDataModesTxt(int iIndex = kCurrent) const { return sChoiceText(Setting::DataMode, iIndex); }
    QString GetScanSpeedTxt(int iIndex = kCurrent) const { return sChoiceText(Setting::ScanSpeed, iIndex); }
    /// A model that does not choose its slit from a list gives its width, as such a list would show it.
    QString GetSlitValuesTxt(int iIndex = kCurrent) const;
    QString GetBaselineCorrectionTxt(int iIndex = kCurrent) const { return sChoiceText(Setting::Baseline, iIndex); }
    QString GetAttenuateTxt(int iIndex = kCurrent) const { return sChoiceText(Setting::Attenuator, iIndex); }
    QString GetLightSrcSwitchingTxt() const { return sChoiceText(Setting::LampChange); }
    QString GetSmoothingTxt() const { return sChoiceText(Setting::Smoothing); }
    QString GetPbsZeroTxt() const { return sChoiceText(Setting::PbsZero); }
    QString GetNirScanSpeedTxt() const { return sChoiceText(Setting::NirScanSpeed); }
    QString GetPbsTxt() const { return sChoiceText(Setting::PbsGain); }
    QString GetNirCorrectTxt() const { return sChoiceText(Setting::NirCorrect); }
    QString GetNirLampModeTxt() const { return sChoiceText(Setting::NirLampMode); }
    QString GetUVScanSpeedTxt() const { return sChoiceText(Setting::UVScanSpeed); }
    QString GetInstDataIntervalTxt() const { return sChoiceText(Setting::DataInterval); }
    QString GetSamplingModeTxt() const { return sChoiceText(Setting::SamplingMode); }
    QString GetVisSlitModeTxt() const;
    QString GetNirSlitModeTxt() const;
    QString GetPMTModeTxt() const;
    QString Get6CellModeTxt() const { return m_multiCell.GetCellMode(); }

    /// The caption of a field, without a colon: "Scan Speed".
    QString GetMehodParamName(Setting iSetting) const;

    /// The sampling device's name, which says so when it controls the temperature; empty without one.
    QString GetOptionName() const;

    /// The option name followed by the accessory's, and by the cell mode for the positioner of the Q-2600.
    QString sOptionText(const QString& sAccessory) const;
};

/// The parameters of one model. It adds nothing to its base, so that it may be stored as one.
template <Model kModel>
class CModelParameters : public CUVInstrParameters
{
public:
    CModelParameters() : CUVInstrParameters(kModel) {}
};

using CQ71XInstrParameters = CModelParameters<Model::Q6300>;
using CQ6400InstrParameters = CModelParameters<Model::Q6400>;
using CQ2600InstrParameters = CModelParameters<Model::Q2600>;
using CQ5200InstrParameters = CModelParameters<Model::Q5210>;
using CQ52XInstrParameters = CModelParameters<Model::Q8500>;
using CQ9100InstrParameters = CModelParameters<Model::Q9100>;
using CQ4700InstrParameters = CModelParameters<Model::Q4710>;
using CQ8800InstrParameters = CModelParameters<Model::Q8800>;
using CQ6900InstrParameters = CModelParameters<Model::Q6901>;
using CQ6900XInstrParameters = CModelParameters<Model::Q3500>;
using CQ3800InstrParameters = CModelParameters<Model::Q3800>;
using CQ3550InstrParameters = CModelParameters<Model::QH3550>;
using CQ3550XInstrParameters = CModelParameters<Model::QH3550AD>;

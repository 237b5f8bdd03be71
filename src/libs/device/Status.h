#pragma once

// What the instruments tell about themselves and about the requests they were given.

#include "libs/device/InstrParameters.h"

#include <QMetaType>
#include <cstdint>

/// The instrument's status word.
namespace StatusBit
{
enum : std::uint32_t
{
    D2Lamp = 0x1, ///< It did not light; the Xe lamp of the Q-2600.
    WILamp = 0x2,
    Signal = 0x4,
    Detector = 0x8,
    Hardware = 0x10,
    Preamplifier = 0x20,
    Power = 0x40,
    MipLampLit = 0x80,
    BaselineInvalid = 0x200,
    AttenuatorInvalid = 0x400, ///< The sample turret of the vacuum model.
    OverRange = 0x800,
    D2InUse = 0x1000,
    StartKey = 0x2000,     ///< Like the next two it stays set until it is cleared or a measurement starts or ends.
    SipperLever = 0x4000,  ///< A MIP error on the vacuum model.
    SamplerReady = 0x8000, ///< A vacuum error on the vacuum model.
    DetectorZeroInvalid = 0x10000,
    NoWavelength = 0x100000,
    NoReading = 0x400000,
    Keys = StartKey | SipperLever | SamplerReady,
    MipError = SipperLever,
    VacuumError = SamplerReady,
};
} // namespace StatusBit

/// The instrument's error word. The meaning of 0x10000 and above depends on the model: see sStatusToText.
namespace ErrorBit
{
enum : std::uint32_t
{
    D2Lamp = 0x1,
    WILamp = 0x2,
    WavelengthDrive = 0x4,
    Calibration = 0x8,
    Rom = 0x10,
    Ram = 0x20,
    Chopper = 0x40,
    Slit = 0x80,
    LampChange = 0x100,
    Battery = 0x200,
    Eeprom = 0x400,
    Positioner = 0x800,
    Filter = 0x1000,
    WavelengthCheck = 0x2000,
};
} // namespace ErrorBit

/// Why a request was refused or failed: the error word in the low half, and the reasons below in the high half.
/// Zero stands for "accepted" or "done".
using RequestStatus = std::uint64_t;

namespace Reason
{
inline constexpr RequestStatus Busy = 0x1ULL << 32;
inline constexpr RequestStatus NotInitialized = 0x2ULL << 32;
inline constexpr RequestStatus BadParameter = 0x4ULL << 32;
inline constexpr RequestStatus NotSupported = 0x8ULL << 32; ///< By this model, or without the accessory.
inline constexpr RequestStatus LampOff = 0x10ULL << 32;
inline constexpr RequestStatus NoLight = 0x20ULL << 32; ///< Too dark for a zero or a baseline.
inline constexpr RequestStatus Hardware = 0x40ULL << 32;
inline constexpr RequestStatus NoVacuum = 0x80ULL << 32;
inline constexpr RequestStatus Interlock = 0x100ULL << 32;
inline constexpr RequestStatus Restarted = 0x200ULL << 32; ///< The instrument has forgotten the request.
/// The instrument sent a value that no reading can have, though the line carried it soundly.
inline constexpr RequestStatus ImpossibleReading = 0x400ULL << 32;
inline constexpr RequestStatus NotResponding = 0x4000ULL << 32;
} // namespace Reason

/// One line for each condition that the status reports.
QString sStatusToText(Model iModel, RequestStatus iStatus);

/// How a request ended.
struct SOutcome
{
    enum Result
    {
        Done = 0,
        Failed = 0x1, ///< Or refused.
        LinkLost = 0x2,
        Stopped = 0x8,
        Terminated = 0x10,
    };

    Result iResult = Done;
    RequestStatus iStatus = 0; ///< Holds Reason::NotResponding after LinkLost and Terminated.

    bool bSucceeded() const { return iResult == Done; }
    bool bStopped() const { return iResult == Stopped; }
    bool bNotResponding() const { return (iStatus & Reason::NotResponding) != 0; }
    bool operator==(const SOutcome&) const = default;
};

/// What the instrument is doing.
enum class InstrState
{
    Idle = 0,
    Initializing = 1,
    Moving = 2,
    Correcting = 3, ///< A zero, a baseline or an attenuator.
    Measuring = 4,
    Sampling = 5,
};

enum class SamplingPhase
{
    None = 0,
    Purging = 1,
    Sipping = 2,
    Waiting = 4,
};

enum class Beam
{
    Sample = 0,
    Reference = 1,
};

/// What is built into the sample compartment.
enum class Accessory
{
    None = 0,
    Sipper = 1,
    SixCell = 3,
    TwelveCell = 4,
    ThermostattedSipper = 9,
    ThermostattedSixCell = 10,
};

SamplingDevice iSamplingDeviceOf(Accessory iAccessory);

/// The state of a spectrophotometer at one moment.
struct CInstrStatus
{
    InstrState m_iState = InstrState::Idle;
    std::uint32_t m_iStatusBits = 0;
    std::uint32_t m_iErrorBits = 0;
    bool m_bInitialized = false;
    int m_iAttenuator = 0; ///< The attenuation is 10 to this power.
    bool m_bXeLampLit = false;
    bool m_bD2LampLit = false;
    bool m_bWILampLit = false; ///< Or the MIP lamp.
    bool m_bRSReversed = false;
    bool m_bReadingValid = false;
    double m_dWavelength = -1; ///< In nm; negative while there is none.
    double m_dSlit = 0;
    int m_iCell = 0; ///< From 1, but from 0 (cell A) on the Q-2600; -1 without a positioner.
    double m_dTemperature = 0;
    SamplingPhase m_iSamplingPhase = SamplingPhase::None;
    Accessory m_iAccessory = Accessory::None;
    double m_dRatio = 0; ///< The raw photometric value: 1 is 100 %T.
    int m_iSampleNumber = 0;
    double m_dInstrumentPressure = CUVInstrParameters::kNoPressure;
    double m_dSamplePressure = CUVInstrParameters::kNoPressure;
    int m_iVacuumState = 0; ///< 0 to 26; docs/protocol.md lists them.
    int m_iD2Age = 0;       ///< In hours, or in minutes with Feature::LampMinutes.
    int m_iWIAge = 0;
    int m_iXeFlashes = 0;

    void vFields(CFields& f);
    bool operator==(const CInstrStatus&) const = default;
};

/// The state of the XY stage at one moment.
struct CDeviceStatus
{
    static constexpr int kStepsPerMm = 10;

    bool m_bConnected = false;
    bool m_bInitialized = false;
    int m_iX = 0; ///< In steps from the origin.
    int m_iY = 0;

    CDoublePt Position() const { return {double(m_iX) / kStepsPerMm, double(m_iY) / kStepsPerMm}; }
    void vFields(CFields& f);
    bool operator==(const CDeviceStatus&) const = default;
};

Q_DECLARE_METATYPE(CInstrStatus)
Q_DECLARE_METATYPE(CDeviceStatus)

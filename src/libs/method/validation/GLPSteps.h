#pragma once

// What each check does, step by step.

#include "libs/method/validation/UVGLPCalcParam.h"

/// The widest slit, in nm, that the search of the near-infrared conditions accepts.
inline constexpr double kGLPNirSlit = 8;

enum class GLPStep
{
    RestoreContext = 1, ///< The analyst's method takes over again.
    LoadMethod = 2,
    ClearGraph = 3,
    ClearResult = 4,
    SendParameters = 5,
    NextSample = 6,  ///< Or on to EvaluateScannedAccuracy after the last.
    AdjustLevel = 7, ///< Sets the PMT voltage so that the line is on scale.
    Scan = 8,
    ReadAccuracy = 9,
    ReadReproducibility = 10,
    GoToWavelength = 11,
    AutoZero = 12,
    ScanZero = 13,
    RecordBaseline = 14,
    ScanAttenuator = 15,
    Wait = 16,
    SettleLamp = 17,
    FindPeaks = 19,
    Smooth = 20,
    Save = 21,
    SaveItem = 22,
    ShowResult = 23, ///< Also logs it, except for the wavelength filter.
    Evaluate = 24,   ///< And judge.
    EvaluateScannedAccuracy = 25,
    ClosingMessage = 26, ///< Only for the last of the checks that share the mercury lamp.
    OpeningPrompt = 27,  ///< Only for the first of them. Something is in the holder from then on.
    SinglePrompt = 28,   ///< Not in the automatic sequence.
    ReadFactor = 29,     ///< The attenuation, from the live reading.
    LevelAtTarget = 30,
    SetTarget = 31,
    CheckHardware = 32,
    RangeOfStandard = 33,
    RequireWLAccuracy = 34,
    NarrowSlit = 35, ///< On to Save with a result, else back to AdjustLevel.
    FixScanRange = 37,
    AverageFactor = 38, ///< The attenuation, from the last trace.
    AverageLevel = 39,
    LoadSecondMethod = 40,
    SearchConditions = 41, ///< Finds the gain and the attenuator of the near infrared.
    AdjustRepeatLevel = 42,
    RangeOfWavelength = 43,
    SamplePrompt = 44,
    PrepareItem = 45,
    NextItemOrPass = 46, ///< Back to SetTarget, or to SamplePrompt for another pass; on in the last pass.
    NextItem = 47,       ///< Back to SetTarget while bands are left.
    ReadJPAccuracy = 48,
    Log = 49,
};

struct SGLPStep
{
    SGLPStep(GLPStep iStepCode, QString sText = {}) : iCode(iStepCode), sMessage(std::move(sText)) {}

    GLPStep iCode;
    QString sMessage; ///< Of a prompt.
};

using CGLPSteps = std::vector<SGLPStep>;

CGLPSteps GetSequenceTable(GLPType iType, const CUVGLPCalcParam& param, const CUVInstrParameters& instr);

/// One line of the hardware check. It fails when one of its bits is set; one without bits shows a lamp's hours.
struct SHardwareItem
{
    const char* pName;
    std::uint32_t iErrorBits = 0;
    std::uint32_t iStatusBits = 0;
    bool bOfD2Lamp = false;
};

std::vector<SHardwareItem> GetHardCheckTable(Model iModel);

#include "libs/method/validation/GLPSteps.h"

#include "framework/ResourceString.h"
#include "libs/device/Status.h"

namespace
{
using enum GLPStep;

const SGLPStep kEmptyHolders{SinglePrompt, "Make sure that the sample side and reference side holders are empty."};
const SGLPStep kShutter{OpeningPrompt, "Put the shutter into the sample side holder."};

const CGLPSteps kBegin{ClearResult, LoadMethod, ClearGraph, SetTarget};
const CGLPSteps kFinish{ShowResult, Save};
const CGLPSteps kJudgeAndFinish{Evaluate, ShowResult, Save};

CGLPSteps operator+(CGLPSteps steps, const CGLPSteps& more)
{
    steps.insert(steps.end(), more.begin(), more.end());
    return steps;
}

CGLPSteps Times(int iTimes, const CGLPSteps& steps)
{
    return iTimes > 0 ? steps + Times(iTimes - 1, steps) : CGLPSteps();
}

CGLPSteps OnLine(const SGLPCheck& check, const CGLPSteps& steps)
{
    if (!check.bUsesMercury())
        return kBegin + CGLPSteps{SendParameters, kEmptyHolders} + steps;
    return kBegin +
           CGLPSteps{{OpeningPrompt, "Fit the Hg lamp, light it, and make sure that the holders are empty."},
                     SendParameters} +
           steps + CGLPSteps{{ClosingMessage, "Put the Hg lamp out and remove it."}};
}

CGLPSteps StrayLight(const SGLPCheck& check, const CUVInstrParameters& instr)
{
    const SGLPStep blocker{OpeningPrompt, sFormat("Replace the shutter by the %s.", check.pBlocker)};
    const SGLPStep attenuator{OpeningPrompt, "Put the attenuating filter into the reference side holder."};

    if (check.dWavelength < instr.m_dDetectorChangeWL)
    {
        const bool bAttenuates = instr.m_iModel == Model::Q8800 && instr.m_iInstType == 1 &&
                                 (check.iType == GLPType::StrayNaNO2At340 || check.iType == GLPType::StrayNaI);
        return kBegin + CGLPSteps{SendParameters, kEmptyHolders, GoToWavelength, AutoZero} +
               Times(bAttenuates, {attenuator, Scan, AverageFactor, ClearGraph}) +
               CGLPSteps{kShutter, Scan, AverageLevel, blocker, Scan, AverageLevel} + kJudgeAndFinish;
    }

    const CGLPSteps measure = CGLPSteps{Scan, LevelAtTarget, blocker, Scan, LevelAtTarget} + kJudgeAndFinish;
    if (!instr.bHas(Feature::Attenuator))
        return CGLPSteps{ClearResult,    FixScanRange,  LoadMethod,     ClearGraph,     SetTarget,
                         SendParameters, kEmptyHolders, ScanAttenuator, RecordBaseline, GoToWavelength,
                         attenuator,     Wait,          ReadFactor,     kShutter} +
               measure;
    return CGLPSteps{ClearResult,
                     LoadSecondMethod,
                     SetTarget,
                     SendParameters,
                     GoToWavelength,
                     {OpeningPrompt, sFormat("Put the %s into the sample side holder.", check.pBlocker)},
                     SearchConditions,
                     FixScanRange,
                     LoadMethod,
                     ClearGraph,
                     SendParameters,
                     {ClosingMessage, sFormat("Take the %s out of the sample side holder.", check.pBlocker)},
                     {SinglePrompt, "The attenuator is measured next. Make sure that both holders are empty."},
                     ScanAttenuator,
                     RecordBaseline,
                     kShutter,
                     ScanZero} +
           measure;
}

CGLPSteps Steps(const SGLPCheck& check, const CUVGLPCalcParam& param, const CUVInstrParameters& instr)
{
    const CGLPSteps zeroed = kBegin + CGLPSteps{SendParameters, kEmptyHolders, GoToWavelength, AutoZero};
    const CGLPSteps baseline = Times(instr.bHas(Feature::UserBaselines), {RecordBaseline});
    const CGLPSteps threeScans = CGLPSteps{AdjustRepeatLevel, ClearGraph} + Times(3, {Scan}) + CGLPSteps{FindPeaks};
    const CGLPSteps oneScan = CGLPSteps{AdjustLevel, ClearGraph, Scan, FindPeaks} + kJudgeAndFinish;

    switch (check.iKind)
    {
    case GLPKind::WLAccuracy: return OnLine(check, oneScan);
    case GLPKind::WLReproducibility:
    case GLPKind::JPLine: return OnLine(check, threeScans + kJudgeAndFinish);
    case GLPKind::Resolution:
        return CGLPSteps{RequireWLAccuracy} + OnLine(check, bNarrowsSlit(instr.m_iModel)
                                                                ? CGLPSteps{AdjustLevel, NarrowSlit, Save, ShowResult}
                                                                : oneScan);
    case GLPKind::StrayLight: return StrayLight(check, instr);
    case GLPKind::PhotAccuracy:
        if (!param.m_bScanPhotometric)
            return zeroed + CGLPSteps{ReadAccuracy} + kFinish;
        return kBegin + CGLPSteps{RangeOfStandard, kEmptyHolders} + baseline +
               Times(SGLPCertifiedPoint::kMaxFilters, {SamplePrompt, Scan, NextSample}) +
               CGLPSteps{EvaluateScannedAccuracy} + kFinish;
    case GLPKind::PhotReproducibility:
        if (!param.m_bScanPhotometric)
            return zeroed + CGLPSteps{ReadReproducibility} + kJudgeAndFinish;
        return kBegin + CGLPSteps{RangeOfWavelength, kEmptyHolders} + baseline +
               Times(param.kRepetitions, {SamplePrompt, Scan}) + kJudgeAndFinish;
    case GLPKind::JPPhotAccuracy: return zeroed + CGLPSteps{ReadJPAccuracy} + kJudgeAndFinish;
    case GLPKind::Flatness:
        return kBegin + CGLPSteps{SendParameters} +
               (check.iType == GLPType::FlatnessPurged
                    ? CGLPSteps{{OpeningPrompt, "Empty the holders, and purge the instrument with nitrogen."}}
                    : CGLPSteps{kEmptyHolders}) +
               CGLPSteps{SettleLamp} + baseline + CGLPSteps{Scan} +
               Times(!bHasFlatnessBlocks(instr.m_iModel), {Smooth}) + kJudgeAndFinish;
    case GLPKind::Stability:
    case GLPKind::Noise: return zeroed + CGLPSteps{Wait, Scan} + kJudgeAndFinish;
    case GLPKind::JPFilter:
        return {ClearResult,    LoadMethod,
                SamplePrompt,   SetTarget,
                PrepareItem,    ClearGraph,
                SendParameters, Scan,
                NextItemOrPass, FindPeaks,
                Evaluate,       Log,
                SaveItem,       NextItem,
                ShowResult,     {ClosingMessage, "Remove the filter from the sample side holder."}};
    case GLPKind::Hardware: return {ClearResult, CheckHardware, ShowResult, Save};
    }
    return {};
}
} // namespace

CGLPSteps GetSequenceTable(GLPType iType, const CUVGLPCalcParam& param, const CUVInstrParameters& instr)
{
    return Steps(GLPCheck(iType), param, instr) + CGLPSteps{RestoreContext};
}

std::vector<SHardwareItem> GetHardCheckTable(Model iModel)
{
    using enum Model;
    const bool bXenon = bModelHas(iModel, Feature::XenonLamp);
    const bool bMip = bModelHas(iModel, Feature::Vacuum);
    const bool bPhotomultiplier = bModelHas(iModel, Feature::Photomultiplier);
    const bool bTwoProcessors = iModel == Q8800;
    const bool bKeepsLampData = bIsOneOf(iModel, {QH3550, QH3550AD});
    const bool bTellsHours = !bXenon && !bIsOneOf(iModel, {Q4710, Q6901});

    const std::pair<bool, SHardwareItem> items[] = {
        {!bTwoProcessors, {"ROM", ErrorBit::Rom}},
        {!bTwoProcessors, {"RAM", ErrorBit::Ram}},
        {bTwoProcessors, {"ROM (main CPU)", ErrorBit::Rom}},
        {bTwoProcessors, {"RAM (main CPU)", ErrorBit::Ram}},
        {bTwoProcessors, {"ROM (sub CPU)", 0x400000}},
        {bTwoProcessors, {"RAM (sub CPU)", 0x800000}},
        {!bTwoProcessors, {"Battery", ErrorBit::Battery}},
        {!bTwoProcessors && !bKeepsLampData, {"EEPROM", ErrorBit::Eeprom}},
        {bTwoProcessors, {"EEPROM", 0x70400}},
        {bKeepsLampData, {"EEPROM", 0x40400}},
        {bPhotomultiplier, {"Slit", ErrorBit::Slit}},
        {!bTwoProcessors, {"Signal", ErrorBit::Chopper, StatusBit::Signal}},
        {bTwoProcessors, {"Chopper", ErrorBit::Chopper}},
        {true, {"Wavelength drive", ErrorBit::WavelengthDrive}},
        {!bXenon, {"Lamp change", ErrorBit::LampChange}},
        {true, {bXenon ? "Xe lamp" : "D2 lamp", ErrorBit::D2Lamp, StatusBit::D2Lamp}},
        {!bXenon, {bMip ? "MIP lamp" : "WI lamp", ErrorBit::WILamp, StatusBit::WILamp}},
        {true, {"Wavelength check", ErrorBit::WavelengthCheck}},
        {bTellsHours, {.pName = "D2 lamp usage", .bOfD2Lamp = true}},
        {bTellsHours, {bMip ? "MIP lamp usage" : "WI lamp usage"}},
    };
    std::vector<SHardwareItem> table;
    for (const auto& [bApplies, item] : items)
        if (bApplies)
            table.push_back(item);
    return table;
}

#include "libs/method/validation/GLPChecks.h"

#include "libs/utility/LogRecords.h"

#include <algorithm>

namespace
{
using enum GLPType;
using Kind = GLPKind;
using enum SGLPCheck::Source;

constexpr SGLPCheck kChecks[kGLPTypes] = {
    {D2At656, Kind::WLAccuracy, 656.1, D2Line},
    {D2At486, Kind::WLAccuracy, 486.0, D2Line},
    {HgAt546, Kind::WLAccuracy, 546.1, HgLine},
    {HgAt436, Kind::WLAccuracy, 435.8, HgLine},
    {HgAt254, Kind::WLAccuracy, 253.7, HgLine},
    {WLReproducibility, Kind::WLReproducibility, 656.1, D2Line},
    {Resolution, Kind::Resolution, 656.1, D2Line},
    {StrayKCl, Kind::StrayLight, 198, Lamps, "KCl solution (12 g/l)"},
    {StrayNaI, Kind::StrayLight, 220, Lamps, "NaI solution (10 g/l)"},
    {StrayNaNO2At340, Kind::StrayLight, 340, Lamps, "NaNO2 solution (50 g/l)"},
    {StrayNaNO2At370, Kind::StrayLight, 370, Lamps, "NaNO2 solution (50 g/l)"},
    {StrayWater, Kind::StrayLight, 1420, Lamps, "H2O cell"},
    {StrayCHCl3At1690, Kind::StrayLight, 1690, Lamps, "CHCl3 cell"},
    {StrayCHCl3At2365, Kind::StrayLight, 2365, Lamps, "CHCl3 cell"},
    {PhotAccuracy, Kind::PhotAccuracy},
    {PhotReproducibility, Kind::PhotReproducibility},
    {FlatnessPurged, Kind::Flatness},
    {Flatness, Kind::Flatness},
    {Stability, Kind::Stability},
    {Noise, Kind::Noise},
    {NoiseNir, Kind::Noise},
    {JPFilter, Kind::JPFilter},
    {JPD2At656, Kind::JPLine, 656.1, D2Line},
    {JPD2At486, Kind::JPLine, 486.0, D2Line},
    {JPHgAt546, Kind::JPLine, 546.1, HgLine},
    {JPHgAt436, Kind::JPLine, 435.8, HgLine},
    {JPHgAt365, Kind::JPLine, 365.0, HgLine},
    {JPHgAt254, Kind::JPLine, 253.7, HgLine},
    {JPPhotAccuracy, Kind::JPPhotAccuracy},
    {Hardware, Kind::Hardware},
};

constexpr int kDirectLight = 1;
constexpr int kWideRangeSphere = 2;

bool bIsAdvancedQH3550(const CUVInstrParameters& instr)
{
    return instr.m_iModel == Model::QH3550 && instr.m_iInstType == 1;
}
} // namespace

std::span<const SGLPCheck> GLPChecks()
{
    return kChecks;
}

const SGLPCheck& GLPCheck(GLPType iType)
{
    return *std::ranges::find(kChecks, iType, &SGLPCheck::iType);
}

bool bIsValidGlpType(GLPType iType, const CUVInstrParameters& instr)
{
    const SGLPCheck& check = GLPCheck(iType);
    if ((check.bIsJP() && !bIsValidJP(instr.m_iModel)) ||
        (check.dWavelength > 0 && !instr.Info().wavelengths.bContains(check.dWavelength)) ||
        (check.iSource == D2Line && instr.bHas(Feature::XenonLamp)))
        return false;

    // Only the newest variants have checks that depend on the measurement system.
    const bool bSystemCounts = instr.m_iModel == Model::QH3550AD || bIsAdvancedQH3550(instr);
    switch (iType)
    {
    case PhotAccuracy:
    case PhotReproducibility: return !instr.bHas(Feature::Vacuum);
    case StrayKCl:
    case StrayNaNO2At370: return instr.bHas(Feature::Photomultiplier);
    case NoiseNir: return instr.bHas(Feature::NearInfrared);
    case FlatnessPurged:
        return instr.bHas(Setting::MeasurementSystem) &&
               (!bSystemCounts || instr.iGetMeasurementSystem() == kWideRangeSphere);
    default: return true;
    }
}

bool bIsValidJP(Model iModel)
{
    return bModelHas(iModel, Feature::JPChecks);
}

int iGetGLPLogType(GLPType iType, Model iModel)
{
    return iType == Resolution && iModel == Model::QH3550AD ? CUVGLPRecord::kBandwidthType : static_cast<int>(iType);
}

QString GetGLPTypeText(GLPType iType, Model iModel)
{
    return CUVGLPRecord::GetTypeText(iGetGLPLogType(iType, iModel));
}

bool bNarrowsSlit(Model iModel)
{
    return bModelHas(iModel, Feature::SlitReduction);
}

bool bHasFlatnessBlocks(Model iModel)
{
    return bModelHas(iModel, Feature::NearInfrared);
}

bool bHasRmsNoise(const CUVInstrParameters& instr)
{
    return bIsOneOf(instr.m_iModel, {Model::Q8800, Model::QH3550AD}) || bIsAdvancedQH3550(instr) ||
           (instr.m_iModel == Model::QH3550 && instr.iGetMeasurementSystem() == kDirectLight);
}

int iStabilityStretch(const CUVInstrParameters& instr)
{
    using enum Model;
    if (instr.m_iModel == QH3550)
        return bIsAdvancedQH3550(instr) ? 0 : 60;
    return bIsOneOf(instr.m_iModel, {Q4710, Q8800, Q6901, Q3500}) ? 10 : 0;
}

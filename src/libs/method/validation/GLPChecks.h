#pragma once

// The thirty validation checks, and which instrument offers which.

#include "libs/device/InstrParameters.h"

#include <span>

/// The check type, as files and the log store it.
enum class GLPType
{
    D2At656 = 0,
    D2At486 = 1,
    HgAt546 = 2,
    HgAt436 = 3,
    HgAt254 = 4,
    WLReproducibility = 5,
    Resolution = 6,
    StrayNaNO2At340 = 7,
    StrayNaI = 8,
    PhotAccuracy = 9,
    PhotReproducibility = 10,
    Flatness = 11,
    Stability = 12,
    Noise = 13,
    Hardware = 14,
    StrayCHCl3At1690 = 15,
    StrayCHCl3At2365 = 16,
    FlatnessPurged = 17,
    NoiseNir = 18,
    StrayKCl = 19,
    StrayNaNO2At370 = 20,
    StrayWater = 21,
    JPFilter = 22,
    JPD2At656 = 23,
    JPD2At486 = 24,
    JPHgAt546 = 25,
    JPHgAt436 = 26,
    JPHgAt365 = 27,
    JPHgAt254 = 28,
    JPPhotAccuracy = 29,
};

inline constexpr int kGLPTypes = 30;

/// Checks of one kind are measured and evaluated alike.
enum class GLPKind
{
    WLAccuracy,
    WLReproducibility,
    Resolution,
    StrayLight,
    PhotAccuracy,
    PhotReproducibility,
    Flatness,
    Stability,
    Noise,
    Hardware,
    JPFilter,
    JPLine,
    JPPhotAccuracy,
};

struct SGLPCheck
{
    enum class Source
    {
        Lamps,
        D2Line,
        HgLine, ///< The analyst fits a mercury lamp.
    };

    bool bIsJP() const { return iType >= GLPType::JPFilter; }
    bool bUsesMercury() const { return iSource == Source::HgLine; }

    GLPType iType;
    GLPKind iKind;
    double dWavelength = 0; ///< In nm; 0 where the laboratory chooses it.
    Source iSource = Source::Lamps;
    const char* pBlocker = ""; ///< What absorbs the light in a check of stray light.
};

/// In the order of the summary report and of the automatic sequence; the hardware check comes last.
std::span<const SGLPCheck> GLPChecks();
const SGLPCheck& GLPCheck(GLPType iType);

bool bIsValidGlpType(GLPType iType, const CUVInstrParameters& instr);
/// Whether the model offers the checks of the Japanese Pharmacopoeia.
bool bIsValidJP(Model iModel);

int iGetGLPLogType(GLPType iType, Model iModel);
/// The name of a check on the panel and in its results.
QString GetGLPTypeText(GLPType iType, Model iModel);

/// Whether the resolution check narrows the slit until the line is sharp enough.
bool bNarrowsSlit(Model iModel);
/// Whether the baseline's flatness is judged block by block.
bool bHasFlatnessBlocks(Model iModel);
/// Whether noise is the RMS about a line, and not half the distance from peak to peak.
bool bHasRmsNoise(const CUVInstrParameters& instr);
/// The stability check averages over stretches of this many seconds; 0 where it takes single readings.
int iStabilityStretch(const CUVInstrParameters& instr);

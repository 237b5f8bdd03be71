#pragma once

#include <QString>

#include <span>
#include <vector>

/// What the Y values of a data set are. The first five are also the instruments' data modes.
enum class YMode
{
    Transmittance = 0, ///< %T
    Absorbance = 1,
    SampleEnergy = 2,    ///< E(S), single beam
    ReferenceEnergy = 3, ///< E(R), single beam
    Reflectance = 4,     ///< %R
    Absorptivity = 5,    ///< absorbance per concentration and path length
    LogAbsorptivity = 6
};

/// True for %T and %R.
constexpr bool bIsPercentMode(YMode eMode)
{
    return eMode == YMode::Transmittance || eMode == YMode::Reflectance;
}

constexpr bool bIsEnergyMode(YMode eMode)
{
    return eMode == YMode::SampleEnergy || eMode == YMode::ReferenceEnergy;
}

constexpr bool bIsAbsorptivityMode(YMode eMode)
{
    return eMode == YMode::Absorptivity || eMode == YMode::LogAbsorptivity;
}

/// The mode's name, which is also its unit: "%T", the absorbance unit, "E(S)", "E(R)", "%R", "ε" or "log ε".
QString sYModeName(YMode eMode, const QString& sAbsUnit = "Abs");

/// The value of an instrument's reading, which is a fraction of the full light. An absorbance stops at `dMaxAbs`,
/// where the instrument can no longer tell light from dark.
double dFromReading(double dReading, YMode eMode, double dMaxAbs);

/// False between an energy and any other mode.
bool bCanConvertY(YMode eFrom, YMode eTo);

/// A value in another mode; not computed where it has none, as a percentage at or below 0 has no absorbance.
/// `dConcTimesPath` is the concentration times the path length in cm, which only the absorptivities use.
double dConvertY(double dValue, YMode eFrom, YMode eTo, double dConcTimesPath = 1);
std::vector<double> ConvertY(std::span<const double> values, YMode eFrom, YMode eTo, double dConcTimesPath = 1);

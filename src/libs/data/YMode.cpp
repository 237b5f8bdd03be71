#include "libs/data/YMode.h"

#include "libs/processing/Curve.h"

#include <cmath>

namespace
{

double dLog10(double dValue)
{
    return dValue > 0 ? std::log10(dValue) : kNoValue;
}

double dToAbsorbance(double dValue, YMode eMode, double dConcTimesPath)
{
    if (bIsPercentMode(eMode))
        return 2 - dLog10(dValue);
    if (eMode == YMode::Absorbance)
        return dValue;
    return (eMode == YMode::Absorptivity ? dValue : std::pow(10.0, dValue)) * dConcTimesPath;
}

double dFromAbsorbance(double dAbsorbance, YMode eMode, double dConcTimesPath)
{
    if (bIsPercentMode(eMode))
        return std::pow(10.0, 2 - dAbsorbance);
    if (eMode == YMode::Absorbance)
        return dAbsorbance;
    const double dAbsorptivity = dAbsorbance / dConcTimesPath;
    return eMode == YMode::Absorptivity ? dAbsorptivity : dLog10(dAbsorptivity);
}

} // namespace

QString sYModeName(YMode eMode, const QString& sAbsUnit)
{
    switch (eMode)
    {
    case YMode::Transmittance: return "%T";
    case YMode::Absorbance: return sAbsUnit;
    case YMode::SampleEnergy: return "E(S)";
    case YMode::ReferenceEnergy: return "E(R)";
    case YMode::Reflectance: return "%R";
    case YMode::Absorptivity: return "ε";
    case YMode::LogAbsorptivity: return "log ε";
    }
    return {};
}

double dFromReading(double dReading, YMode eMode, double dMaxAbs)
{
    if (bIsPercentMode(eMode) || bIsEnergyMode(eMode))
        return dReading * 100;
    if (eMode != YMode::Absorbance)
        return dReading;
    return dReading <= 0 ? dMaxAbs : std::min(-std::log10(dReading), dMaxAbs);
}

bool bCanConvertY(YMode eFrom, YMode eTo)
{
    return eFrom == eTo || (!bIsEnergyMode(eFrom) && !bIsEnergyMode(eTo));
}

double dConvertY(double dValue, YMode eFrom, YMode eTo, double dConcTimesPath)
{
    if (eFrom == eTo || (bIsPercentMode(eFrom) && bIsPercentMode(eTo)))
        return dValue;
    if (!bCanConvertY(eFrom, eTo))
        return kNoValue;
    const double dResult = dFromAbsorbance(dToAbsorbance(dValue, eFrom, dConcTimesPath), eTo, dConcTimesPath);
    return std::isfinite(dResult) ? dResult : kNoValue;
}

std::vector<double> ConvertY(std::span<const double> values, YMode eFrom, YMode eTo, double dConcTimesPath)
{
    std::vector<double> result(values.begin(), values.end());
    if (eFrom != eTo)
        for (double& dValue : result)
            dValue = dConvertY(dValue, eFrom, eTo, dConcTimesPath);
    return result;
}

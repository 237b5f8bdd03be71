#include "libs/method/UVAppliCalcParam.h"

#include "libs/processing/RangedFields.h"

#include <algorithm>

CValuesResult SSpectrumCorrection::Apply(SCurve curve, bool bUndo) const
{
    CValuesResult values = m_factors.At(curve.x);
    if (!values || std::ranges::any_of(m_factors.m_rows, [](const SFactor& row) { return row.dFactor < kMinFactor; }))
        return std::nullopt;
    std::ranges::transform(curve.y, *values, values->begin(),
                           [bUndo](double y, double dFactor) { return bUndo ? y / dFactor : y * dFactor; });
    return values;
}

void SSpectrumCorrection::vFields(CFields& f)
{
    f("On", m_bOn);
    f("Factors", m_factors);
}

void SThicknessParam::vFields(CFields& f)
{
    f("Angle", m_iAngle, 0, kMaxAngle);
    vRanged(f, "RefractiveIndex", m_dRefractiveIndex, kIndexes);
    vRanged(f, "Threshold", m_dThreshold, kThresholds);
    f("LimitRange", m_bLimitRange);
    vRanged(f, "From", m_range.dLow, SFactor::kWavelengths);
    vRanged(f, "To", m_range.dHigh, SFactor::kWavelengths);
    f("Digits", m_iDigits, 0, kMaxDigits);
    f("Difference", m_bDifference);
    vRanged(f, "Standard", m_dStdThickness, kThicknesses);
}

void SPaintParam::vFields(CFields& f)
{
    // An empty optional compares as less than any value.
    for (int i = 0; const char* pName : {"WholeLimit", "UVVisLimit", "NirLimit"})
        f(pName, m_limits.at(i++), std::nullopt, kPercentages.dHigh);
    f("NirByLightness", m_bNirByLightness);
    f("UseWhitePlate", m_bWhitePlate);
    f("WhitePlate", m_whitePlate);
}

bool CUVAppliCalcParam::bOffersSolarGlass(Model iModel)
{
    return bModelHas(iModel, Feature::SolarGlass);
}

QString CUVAppliCalcParam::sRegionName(PaintRegion iRegion)
{
    constexpr std::array kNames{"Whole wavelength region", "UV-Vis wavelength region", "NIR wavelength region"};
    return kNames.at(size_t(iRegion));
}

void CUVAppliCalcParam::vFields(CFields& f)
{
    f("Daylight", m_bDaylight);
    f("Thickness", m_bThickness);
    f("Peak", m_bPeak);
    f("Summation", m_bSummation);
    f("SolarGlass", m_bSolarGlass);
    f("SolarPaint", m_bSolarPaint);
    f("Regions", m_regions);
    f("Color", m_bColor);
    f("Illuminant", m_viewing.iIlluminant, kIlluminants.front(), kIlluminants.back());
    f("Observer", m_viewing.iObserver, kObservers.front(), kObservers.back());

    f("Film", m_thickness);
    f("SummationFactors", m_summationFactors);
    f("OwnSolarFactors", m_bOwnSolarFactors);
    f("SolarFactors", m_solarFactors);
    f("Correction", m_correction);
    f("Paint", m_paint);
}

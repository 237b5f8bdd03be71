#include "libs/spectrum/UVAppliData.h"

#include "framework/Numbers.h"
#include "libs/utility/Strings.h"

#include <algorithm>

AppliCheck CUVAppliData::iCheck(const CFactorTable& weights) const
{
    if (!bIsPercentMode(m_data.eGetYMode()) || m_data.bIsDerivative())
        return AppliCheck::WrongDataMode;
    return weights.bIsCoveredBy(Curve().x) ? AppliCheck::Suits : AppliCheck::RangeTooShort;
}

double CUVAppliData::dWeighted(const CFactorTable& weights) const
{
    return iCheck(weights) == AppliCheck::Suits ? weights.WeightedMean(Curve()).value_or(kNotComputed) : kNotComputed;
}

CFactorTable CUVAppliData::SolarFactors() const
{
    return m_param.m_bOwnSolarFactors ? m_param.m_solarFactors : m_engine.SolarWeights();
}

std::vector<SFringe> CUVAppliData::ThicknessPeaks() const
{
    const SThicknessParam& film = m_param.m_thickness;
    if (m_data.bIsDerivative())
        return {};
    return FindFringes(film.m_bLimitRange ? Within(Curve(), film.m_range.dLow, film.m_range.dHigh) : Curve(),
                       film.m_dThreshold);
}

double CUVAppliData::dCalcThickness() const
{
    const SThicknessParam& film = m_param.m_thickness;
    const auto thickness = FilmThickness(ThicknessPeaks(), film.m_dRefractiveIndex, film.m_iAngle);
    return thickness ? dRoundDigits(*thickness, film.m_iDigits) : kNotComputed;
}

double CUVAppliData::dCalcThicknessDifference() const
{
    const SThicknessParam& film = m_param.m_thickness;
    const double dThickness = dCalcThickness();
    return bIsComputed(dThickness) ? dThickness - dRoundDigits(film.m_dStdThickness, film.m_iDigits) : kNotComputed;
}

CValuesResult CUVAppliData::PaintReflectance() const
{
    if (m_data.bIsDerivative() || !bCanConvertY(m_data.eGetYMode(), YMode::Reflectance))
        return std::nullopt;
    std::vector<double> relative = m_data.YValuesIn(YMode::Reflectance);
    if (!m_param.m_paint.m_bWhitePlate)
        return relative;

    // The baseline was taken on the plate, so the readings are shares of its reflectance.
    CValuesResult absolute = m_param.m_paint.m_whitePlate.At(Curve().x);
    if (absolute)
        std::ranges::transform(relative, *absolute, absolute->begin(),
                               [](double y, double dPlate) { return y * dPlate / 100; });
    return absolute;
}

std::optional<CUVAppliData::SPaintResult> CUVAppliData::SolarPaintResult(PaintRegion iRegion) const
{
    const CValuesResult y = PaintReflectance();
    const auto reflectance = y ? m_engine.SolarWeights(iRegion).WeightedMean({Curve().x, *y}) : std::nullopt;
    if (!reflectance)
        return std::nullopt;
    if (iRegion != PaintRegion::NIR || !m_param.m_paint.m_bNirByLightness)
        return SPaintResult{*reflectance, m_param.m_paint.m_limits[size_t(iRegion)]};

    const double dLightness = ColorResults({Illuminant::D65, Observer::TenDegrees}).dLStar;
    return SPaintResult{*reflectance,
                        bIsComputed(dLightness) ? SPaintParam::kLightnessLimits.dClamp(dLightness) : kNotComputed};
}

QString CUVAppliData::SPaintResult::sJudgement() const
{
    if (!limit)
        return {};
    if (!bIsComputed(*limit))
        return IDS_NO_VALUE;
    return dRoundDecimals(dReflectance, 2) >= dRoundDecimals(*limit, 2) ? "Pass" : "Fail";
}

cresult_rec CUVAppliData::ColorResults(SViewing viewing) const
{
    const CValuesResult y = PaintReflectance();
    const auto spectrum = y ? ColorSpectrum({Curve().x, *y}) : std::nullopt;
    return spectrum ? m_colorEngine.Calculate(*spectrum, viewing) : cresult_rec();
}

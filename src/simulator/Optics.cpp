#include "simulator/Optics.h"

#include <numbers>

namespace
{

constexpr double kDarkNoise = 0.01;       ///< As a part of the noise at 0 Abs.
constexpr double kTooDark = 1e-4;         ///< For a zero or a baseline.
constexpr double kAttenuatorError = 0.03; ///< Of one that has not been measured.
constexpr int kSlitSteps = 6;             ///< On each side of the slit's centre.

struct SLine
{
    double dWL;
    double dHeight;
};

constexpr SLine kDeuteriumLines[] = {{486.0, 0.3}, {656.1, 0.6}};
constexpr SLine kMercuryLines[] = {{253.7, 0.7}, {296.7, 0.15}, {365.0, 0.35}, {404.7, 0.25},
                                   {435.8, 0.5}, {546.1, 0.6},  {579.1, 0.15}};

double dFromAbsorbance(double dAbsorbance)
{
    return std::pow(10, -dAbsorbance);
}

/// Lines seen through a slit, which gives each the shape of a triangle.
double dLines(std::span<const SLine> aLines, double dWL, double dBandwidth)
{
    double dSum = 0;
    for (const SLine& line : aLines)
        dSum += line.dHeight * std::max(0.0, 1 - std::abs(dWL - line.dWL) / dBandwidth);
    return dSum;
}

/// A continuum of height 1 at its peak that falls off slowly to the red.
double dContinuum(double dWL, double dPeak, double dWidth)
{
    return std::exp(-std::pow(std::log(dWL / dPeak) / dWidth, 2));
}

/// What the two beams differ by, in Abs, where no baseline corrects it.
double dBeamImbalance(double dWL)
{
    return 0.02 * std::sin(dWL / 70) + 0.008 * std::sin(dWL / 23);
}

} // namespace

COptics::COptics(Model iModel) : m_params(iModel)
{
    m_baselines[0] = {SampleKind::Empty, m_params.Info().wavelengths};
}

double COptics::dTrueWavelength(double dWL) const
{
    return dWL - m_defects.dWavelengthError - m_defects.dWavelengthScatter * (m_iScans % 3 - 1);
}

double COptics::dSlitAt(double dWL) const
{
    const CUVInstrParameters& p = m_params;
    if (p.bHas(Feature::NearInfrared) && dWL > p.m_dDetectorChangeWL)
    {
        // The servo opens the slit until the detector has enough light.
        const int iStepsShort = p.iGetNumbPbsTxt() * (1 + p.iGetAttenuatorAt(dWL)) - 1 - p.m_iPbsGain;
        return p.m_bAutoNirSlit ? p.Limits(Setting::NirSlitWidth).range.dClamp(std::pow(1.5, iStepsShort))
                                : p.m_dNirSlitWidth;
    }
    return p.bHas(Setting::AutoSlit) && p.m_bAutoSlit ? 1 + std::abs(dWL - 500) / 400 : p.dGetSlitWidth();
}

double COptics::dBandwidthAt(double dWL) const
{
    constexpr double kSharpness = 0.9; // A good instrument resolves a little better than its nominal slit.
    return kSharpness * dSlitAt(dWL) + m_defects.dExtraBandwidth;
}

bool COptics::bUsesD2At(double dWL) const
{
    if (m_params.m_iLampChange != CUVInstrParameters::kAutoLampChange)
        return m_params.m_iLampChange == CUVInstrParameters::kD2LampOnly;
    return (dWL < m_params.m_dLampChangeWL) != m_params.bHas(Feature::Vacuum);
}

bool COptics::bIsD2Lit() const
{
    const bool bBroken = ((m_defects.iStatusBits | m_defects.iErrorBits) & ErrorBit::D2Lamp) != 0;
    return !bBroken && (m_params.m_bD2Lamp || m_params.bHas(Feature::XenonLamp));
}

bool COptics::bIsWILit() const
{
    return m_params.m_bWILamp && ((m_defects.iStatusBits | m_defects.iErrorBits) & ErrorBit::WILamp) == 0;
}

bool COptics::bHasLightAt(double dWL) const
{
    return m_params.bHas(Feature::XenonLamp) || bUsesD2At(dWL) ? bIsD2Lit() : bIsWILit();
}

bool COptics::bIsAttenuatorKnown(int iStep) const
{
    return (m_iMeasuredAttenuators >> (iStep & 7) & 1) != 0;
}

// The slit averages the light, not the absorbance: that is what flattens narrow bands.
double COptics::dTransmittance(const SView& view, double dWL) const
{
    const double dScale = view.dThickness * (1 + m_defects.dPhotometricError);
    const double dCentre = dTrueWavelength(dWL);
    const double dStep = dBandwidthAt(dWL) / kSlitSteps;
    double dSum = 0;
    for (int i = 1 - kSlitSteps; i < kSlitSteps; ++i)
    {
        dSum += (kSlitSteps - std::abs(i)) *
                dFromAbsorbance(dScale * view.sample.dAbsorbance(dCentre + i * dStep, view.dSeconds));
    }
    // A filter lets the light of other wavelengths through, and a shutter does not.
    return std::lerp(dSum / (kSlitSteps * kSlitSteps), 1.0,
                     view.sample.iKind == SampleKind::Shutter ? 0 : m_defects.dStrayLight);
}

double COptics::dCorrected(const SView& view, double dWL) const
{
    double dRatio = dTransmittance(view, dWL);
    double dOffset = m_defects.dRipple * std::sin(dWL / 9) + m_defects.dDrift * view.dSeconds / 3600;
    if (m_params.m_iBaseline == m_params.iGetNoBaselineCode())
        dOffset += dBeamImbalance(dWL);
    else
    {
        // Where the chosen baseline has not been recorded, the system's stands in.
        auto it = m_baselines.find(m_params.m_iBaseline);
        if (it == m_baselines.end() || !it->second.range.bContains(dWL))
            it = m_baselines.begin();
        if (it->second.blank.iKind != SampleKind::Empty)
            dRatio /= dTransmittance({it->second.blank}, dWL);
    }
    if (!bIsAttenuatorKnown(m_params.iGetAttenuatorAt(dWL)))
        dRatio *= 1 + kAttenuatorError;
    return dRatio * dFromAbsorbance(dOffset - m_dReferenceAbsorbance);
}

double COptics::dEnergy(const SView& view, double dWL) const
{
    const double dTrue = dTrueWavelength(dWL);
    const double dBandwidth = dBandwidthAt(dWL);
    const double dLineStrength = m_defects.bLinesMissing ? 0 : 1;
    const double dOpening = dSlitAt(dWL) / 2; // A continuum gains from a wider slit, and a line does not.

    double dLight = 0;
    if (view.sample.iKind == SampleKind::MercuryLamp)
        dLight = 0.002 * dOpening + dLineStrength * dLines(kMercuryLines, dTrue, dBandwidth);
    else if (!bHasLightAt(dWL))
        dLight = 0;
    else if (m_params.bHas(Feature::XenonLamp))
        dLight = dOpening * dContinuum(dTrue, 450, 0.8);
    else if (bUsesD2At(dWL))
    {
        dLight = dOpening * (0.005 + 0.45 * dContinuum(dTrue, 235, 0.4)) +
                 dLineStrength * dLines(kDeuteriumLines, dTrue, dBandwidth);
    }
    else
        dLight = dOpening * 0.6 * dContinuum(dTrue, m_params.bHas(Feature::Vacuum) ? 140 : 720, 0.5);

    const bool bFixedGain = m_params.bHas(Feature::Photomultiplier) && !m_params.m_bAutoPMT;
    const double dGain = bFixedGain ? std::pow(10, (m_params.m_iPMTVoltage - 400) / 250.0) : 1;
    return dGain * dLight * (m_params.m_iDataMode == YMode::SampleEnergy ? dTransmittance(view, dWL) : 1);
}

double COptics::dRead(const SView& view, double dWL, std::mt19937& noise) const
{
    if (m_defects.dReading)
        return *m_defects.dReading;
    double dRatio = 0;
    if (bIsEnergyMode(m_params.m_iDataMode))
        dRatio = dEnergy(view, dWL);
    else if (bHasLightAt(dWL))
        dRatio = dCorrected(view, dWL) / m_dZero;

    // The noise of counting photons grows with the root of the light; an attenuator balances the beams and lowers it.
    const double dSpread =
        m_defects.dNoise * std::numbers::ln10 * (std::sqrt(dRatio) + kDarkNoise / (1 + m_params.iGetAttenuatorAt(dWL)));
    return dRatio + dSpread * std::normal_distribution<>()(noise);
}

std::uint32_t COptics::iWarnings() const
{
    const CUVInstrParameters& p = m_params;
    const auto it = m_baselines.find(p.m_iBaseline);
    const bool bCovered = it != m_baselines.end() &&
                          (p.m_iMeasMode != MeasMode::WavelengthScan ||
                           (it->second.range.bContains(p.m_dStartWL) && it->second.range.bContains(p.m_dEndWL)));
    std::uint32_t iBits = 0;
    if (!bCovered && p.m_iBaseline != p.iGetNoBaselineCode())
        iBits |= StatusBit::BaselineInvalid;
    if (!bIsAttenuatorKnown(p.m_iAttenuator) && !p.bHas(Feature::Vacuum))
        iBits |= StatusBit::AttenuatorInvalid;
    if (p.bHas(Setting::PbsZero) && p.m_iPbsZero != 0 && !m_bDetectorZeroMeasured)
        iBits |= StatusBit::DetectorZeroInvalid;
    return iBits;
}

bool COptics::bAutoZero(const SView& view, double dWL)
{
    const double dRatio = dCorrected(view, dWL);
    if (dRatio < kTooDark)
        return false;
    m_dZero = dRatio;
    return true;
}

bool COptics::bRecordBaseline(int iBaseline, const SSample& blank)
{
    const CDoubleRange range =
        iBaseline == 0 ? m_params.Info().wavelengths : CDoubleRange::Ordered(m_params.m_dStartWL, m_params.m_dEndWL);
    if (std::max(dTransmittance({blank}, range.dLow), dTransmittance({blank}, range.dHigh)) < kTooDark)
        return false;
    m_baselines[iBaseline] = {blank, range};
    m_dZero = 1;
    return true;
}

#pragma once

#include "libs/quantitation/UVPhotometryData.h"

/// How a standard agrees with the curve.
struct SStandardCheck
{
    double dDiff = kNoValue;    ///< The concentration calculated from its mean value, less the entered one.
    double dRelDiff = kNoValue; ///< That in percent of the entered concentration.
    double dTStat = kNoValue;   ///< That over the standard deviation of all differences.
};

/// The standards of a run, and the curve through them.
class CUVStandardData final : public CUVPhotometryData
{
public:
    CUVStandardData(const SPhotSettings& settings, SPhotSeries series);

    double dGetConc(int iStandard) const { return Sample(iStandard).m_dConc; }
    void vChangeConcVal(int iStandard, double dConc) { m_series.m_samples.at(iStandard).m_dConc = dConc; }

    /// Fits the curve that the settings ask for to the standards measured so far.
    void vCalibrate();
    const CCalibCurve& Curve() const { return m_curve; }
    const SStandardCheck& Check(int iStandard) const { return m_checks.at(iStandard); }

    /// Whether enough measured standards differ in both concentration and value for another kind of curve.
    bool bHasEnoughFor(CalibType iType, bool bForceZero) const;
    /// Whether the present kind of curve would have enough measured standards with these concentrations.
    bool bHasEnoughWith(std::span<const double> concs) const;

private:
    std::vector<SCalibStandard> CalibStandards() const;

    CCalibCurve m_curve;
    std::vector<SStandardCheck> m_checks;
};

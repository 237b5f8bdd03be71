#pragma once

#include "libs/method/UVAppliCalcParam.h"
#include "libs/processing/ColorCalcProc.h"
#include "libs/processing/FilmThickness.h"
#include "libs/spectrum/UVScanData.h"

/// Whether a spectrum suits a weighted calculation.
enum class AppliCheck
{
    Suits = 0,
    RangeTooShort = 1,
    WrongDataMode = 4, ///< Neither %T nor %R, or a derivative.
};

/// The applied calculations of one spectrum, with the values that it shows now. It refers to all four of its
/// arguments and keeps no result. A value that cannot be calculated is kNotComputed.
class CUVAppliData
{
public:
    CUVAppliData(const CUVScanData& data, const CUVAppliCalcParam& param, const CAppliCalcProc& engine,
                 const CColorCalcProc& colorEngine)
        : m_data(data), m_param(param), m_engine(engine), m_colorEngine(colorEngine)
    {
    }

    const CUVScanData& Data() const { return m_data; }
    const CUVAppliCalcParam& Param() const { return m_param; }
    QString sIlluminantName() const { return m_colorEngine.GetIllumiName(m_param.m_viewing.iIlluminant); }

    // Weighted means, in percent

    AppliCheck iCheckCalcDaylight() const { return iCheck(m_engine.DaylightWeights()); }
    AppliCheck iCheckCalcSummation() const { return iCheck(m_param.m_summationFactors); }
    AppliCheck iCheckCalcSolar() const { return iCheck(SolarFactors()); }
    double dCalcDaylight() const { return dWeighted(m_engine.DaylightWeights()); }
    double dCalcSummation() const { return dWeighted(m_param.m_summationFactors); }
    double dCalcSolar() const { return dWeighted(SolarFactors()); }
    /// The weights of the solar result of glass.
    CFactorTable SolarFactors() const;

    // Film thickness

    /// Over nm. A derivative has none.
    std::vector<SFringe> ThicknessPeaks() const;
    /// In micrometres, rounded to the decimals of the parameters.
    double dCalcThickness() const;
    /// That thickness less the standard one, rounded in the same way.
    double dCalcThicknessDifference() const;

    // Paint. These work on the reflectance, corrected for the white plate, whichever mode it is shown in.

    struct SPaintResult
    {
        double dReflectance = 0;
        /// Nothing for a region that is not judged; not computed when it follows an unknown lightness.
        std::optional<double> limit;

        /// "Pass" when the value reaches the limit as both are shown, else "Fail"; empty without a limit.
        QString sJudgement() const;
    };
    /// Nothing when the scan does not cover the region.
    std::optional<SPaintResult> SolarPaintResult(PaintRegion iRegion) const;
    cresult_rec ColorResults(SViewing viewing) const;

private:
    SCurve Curve() const { return {m_data.StoredCurve().x, m_data.YValues()}; }
    AppliCheck iCheck(const CFactorTable& weights) const;
    double dWeighted(const CFactorTable& weights) const;
    CValuesResult PaintReflectance() const;

    const CUVScanData& m_data;
    const CUVAppliCalcParam& m_param;
    const CAppliCalcProc& m_engine;
    const CColorCalcProc& m_colorEngine;
};

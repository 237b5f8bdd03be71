#pragma once

#include "libs/device/Models.h"
#include "libs/processing/AppliCalcProc.h"
#include "libs/processing/ColorValues.h"

/// Multiplies a spectrum by a factor that depends on the wavelength.
struct SSpectrumCorrection
{
    /// The smallest factor: a correction is undone by division.
    static constexpr double kMinFactor = 0.0001;

    /// Fails for a table that is not sound or has a smaller factor.
    CValuesResult Apply(SCurve curve, bool bUndo) const;

    void vFields(CFields& f);
    bool operator==(const SSpectrumCorrection&) const = default;

    bool m_bOn = false;
    CFactorTable m_factors{{{380, 1}, {780, 1}}};
};

struct SThicknessParam
{
    static constexpr int kMaxAngle = 89;
    static constexpr int kMaxDigits = 4;
    static constexpr CDoubleRange kIndexes{1, 10};
    static constexpr CDoubleRange kThresholds{0.01, 100};
    static constexpr CDoubleRange kThicknesses{0, 10000};

    void vFields(CFields& f);
    bool operator==(const SThicknessParam&) const = default;

    int m_iAngle = 0; ///< Of incidence, in degrees.
    double m_dRefractiveIndex = 1.5;
    double m_dThreshold = 1; ///< In the Y unit of the spectrum.
    bool m_bLimitRange = false;
    CDoubleRange m_range{400, 800};
    int m_iDigits = 3;
    bool m_bDifference = false;
    double m_dStdThickness = 1; ///< In micrometres.
};

/// How the solar reflectance of paint is corrected and judged.
struct SPaintParam
{
    /// A limit that follows the lightness is L* under D65 and 10 degrees, held within this range.
    static constexpr CDoubleRange kLightnessLimits{40, 80};
    static constexpr CDoubleRange kPercentages{0, 100};

    void vFields(CFields& f);
    bool operator==(const SPaintParam&) const = default;

    /// By PaintRegion: the lowest reflectance that passes. A region without one is not judged.
    std::array<std::optional<double>, kPaintRegions.size()> m_limits{std::nullopt, std::nullopt, 40};
    bool m_bNirByLightness = false;
    bool m_bWhitePlate = false;
    CFactorTable m_whitePlate{{{300, 100}, {2500, 100}}}; ///< Its reflectance, in percent.
};

/// The settings of the applied calculations. A method has them, and so has every applied document.
struct CUVAppliCalcParam
{
    /// Whether a model's data get the solar result of glass.
    static bool bOffersSolarGlass(Model iModel);
    static QString sRegionName(PaintRegion iRegion);

    void vFields(CFields& f);
    bool operator==(const CUVAppliCalcParam&) const = default;

    // The results of any scan but a paint scan.
    bool m_bDaylight = false;
    bool m_bThickness = false;
    bool m_bPeak = false; ///< The fringes, while the thickness is shown.
    bool m_bSummation = false;
    bool m_bSolarGlass = false;

    // The results of a paint scan.
    bool m_bSolarPaint = true;
    std::array<bool, kPaintRegions.size()> m_regions{true, true, true};
    bool m_bColor = true;
    SViewing m_viewing{Illuminant::D65, Observer::TenDegrees};

    SThicknessParam m_thickness;
    CFactorTable m_summationFactors = CFactorTable::Flat({380, 780}, 10, 1);
    bool m_bOwnSolarFactors = false; ///< For glass, in place of the weights of the constants file.
    CFactorTable m_solarFactors{{{300, 1}, {2500, 1}}};
    SSpectrumCorrection m_correction;
    SPaintParam m_paint;
};

#pragma once

#include "libs/processing/FactorTable.h"
#include "libs/processing/Munsell.h"
#include "libs/processing/ThicknessCorrection.h"

/// The colour that differences are measured from, under every illuminant and for both observers.
struct SColorStandard
{
    /// Stands in for each value that is not known.
    static constexpr STristimulus kUnknown{100, 100, 100};

    SColorStandard() { m_values.values.fill(kUnknown); }

    /// True while the values are still to be read from the file. Once read they stay, whatever becomes of it.
    bool bIsDue() const { return m_bFromFile && !m_bRead; }

    void vFields(CFields& f);
    bool operator==(const SColorStandard&) const = default;

    bool m_bFromFile = false;
    QString m_sPath;
    bool m_bRead = false;
    SByViewing<STristimulus> m_values;
};

/// Which colour values are wanted, and how a spectrum is corrected for them. A method has one, and so has every
/// colour document.
struct CUVColorCalcParam
{
    static constexpr SViewing kMunsellViewing{Illuminant::C, Observer::TwoDegrees};

    CUVColorCalcParam();

    /// Munsell's notation and the whiteness are each defined for one illuminant.
    bool bCanShowHVC() const { return m_viewing == kMunsellViewing; }
    bool bCanShowWhiteness() const { return m_viewing.iIlluminant == Illuminant::D65; }

    void vFields(CFields& f);
    bool operator==(const CUVColorCalcParam&) const = default;

    SViewing m_viewing;
    bool m_bColorValues = true;
    bool m_bDominantWL = true;
    bool m_bHVC = true;
    HVCOption m_iHVCOption = HVCOption::Chromatic;
    bool m_bYellowIndex = false;
    bool m_bWhiteness = false;

    bool m_bColorDifference = false;
    SColorStandard m_standard;

    SThicknessCorrection m_correction;

    /// Whether a spectrum in %R was measured against a plate of these reflectances, in percent.
    bool m_bWhitePlate = false;
    CFactorTable m_whitePlate;
};

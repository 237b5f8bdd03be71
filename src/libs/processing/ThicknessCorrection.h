#pragma once

#include "libs/processing/Curve.h"

class CFields;

/// Converts a spectrum in %T or %R to that of the same material at another thickness: what the surfaces let in
/// follows Lambert's law.
struct SThicknessCorrection
{
    static constexpr CDoubleRange kThicknesses{0.001, 9999.999};
    static constexpr CDoubleRange kLosses{0, 99.99};

    /// Undoing exchanges the two thicknesses. Nothing when a result is so large or small that it could not be
    /// converted back.
    CValuesResult Apply(SCurve percent, bool bUndo) const;

    void vFields(CFields& f);
    bool operator==(const SThicknessCorrection&) const = default;

    bool m_bOn = false;
    double m_dMeasured = 1; ///< Both thicknesses are in one unit.
    double m_dWanted = 1;
    double m_dSurfaceLoss = 0; ///< In percent of the incident light.
};

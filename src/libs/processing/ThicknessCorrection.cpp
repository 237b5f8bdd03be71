#include "libs/processing/ThicknessCorrection.h"

#include "framework/Fields.h"
#include "libs/utility/NumberText.h"

#include <cmath>

CValuesResult SThicknessCorrection::Apply(SCurve percent, bool bUndo) const
{
    const double dPower = bUndo ? m_dMeasured / m_dWanted : m_dWanted / m_dMeasured;
    const double dEntering = 100 - m_dSurfaceLoss;

    std::vector<double> values(percent.y.begin(), percent.y.end());
    for (double& dValue : values)
    {
        if (dValue == 0 || !bIsComputed(dValue))
            continue;
        // Noise takes an opaque sample's readings below zero. They keep their sign, so that they can come back.
        dValue = std::copysign(dEntering * std::pow(std::abs(dValue) / dEntering, dPower), dValue);
        if (!std::isnormal(dValue) || !bIsComputed(dValue))
            return std::nullopt;
    }
    return values;
}

void SThicknessCorrection::vFields(CFields& f)
{
    f("On", m_bOn);
    f("Measured", m_dMeasured, kThicknesses.dLow, kThicknesses.dHigh);
    f("Wanted", m_dWanted, kThicknesses.dLow, kThicknesses.dHigh);
    f("SurfaceLoss", m_dSurfaceLoss, kLosses.dLow, kLosses.dHigh);
}

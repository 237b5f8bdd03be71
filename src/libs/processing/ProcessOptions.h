#pragma once

#include "libs/processing/HighAbsorbance.h"
#include "libs/processing/PeakFinder.h"

// The saved defaults of the processing commands. Each reads the saved values when it is made, and writes them
// with vSave.

class CFields;

enum class SmoothFunction
{
    SavitzkyGolay = 0,
    Mean = 1,
    Median = 2,
    Gaussian = 3
};

struct CAreaOptions
{
    CAreaOptions();
    void vSave();
    void vFields(CFields& f);

    SPeakSettings PeakSettings() const { return {m_eMethod, m_iSensitivity, m_dThreshold}; }

    IntegMethod m_eMethod = IntegMethod::Trapezoid;
    int m_iSensitivity = 0;     ///< index 0-3
    double m_dThreshold = 0.01; ///< in Abs
};

struct CSmoothOptions
{
    CSmoothOptions();
    void vSave();
    void vFields(CFields& f);

    SmoothFunction m_eFunction = SmoothFunction::SavitzkyGolay;
    int m_iOrder = 3;
    int m_iPoints = 7;
    int m_iGaussianPoints = 7;
};

struct CDerivativeOptions
{
    CDerivativeOptions();
    void vSave();
    void vFields(CFields& f);

    int m_iSmoothOrder = 3;
    int m_iPoints = 7;
};

struct CHighAbsorbanceOptions
{
    CHighAbsorbanceOptions();
    void vSave();
    void vFields(CFields& f);

    int m_iPercent = 50;
    bool m_bMode2 = false;
};

#pragma once

#include "libs/method/MethodFault.h"
#include "libs/processing/FilterSteps.h"
#include "libs/processing/PeakFinder.h"
#include "libs/processing/ProcessStep.h"

#include <vector>

class CFields;

/// A smoothing or derivative that a method asks for.
struct SMethodStep
{
    /// The smoothings have the numbers of SmoothFunction.
    enum class Kind
    {
        SavitzkyGolay = 0,
        Mean = 1,
        Median = 2,
        Gaussian = 3,
        Derivative = 4,
    };

    // As much as the smoothing dialog offers, and a data file's history holds.
    int iGetMinPoints() const { return m_iKind == Kind::Gaussian ? 3 : 5; }
    int iGetMaxPoints() const
    {
        return m_iKind == Kind::Gaussian ? SFilterLimits::kMostGaussianPoints : SFilterLimits::kMostPoints;
    }
    int iGetMaxTimes() const
    {
        return m_iKind == Kind::Gaussian ? SFilterLimits::kMostGaussianTimes : SFilterLimits::kMostTimes;
    }
    CStepPtr pMakeStep() const;
    /// Why the step cannot be applied to a curve of that many points; empty if it can.
    QString sCheck(int iCurvePoints) const;

    void vFields(CFields& f);
    bool operator==(const SMethodStep&) const = default;

    Kind m_iKind = Kind::SavitzkyGolay;
    int m_iPoints = 7;
    int m_iSmoothOrder = 3; ///< Of Savitzky-Golay and the derivative.
    int m_iTimes = 1;       ///< Of a smoothing.
    int m_iDerivOrder = 1;
};

/// What is done to a wavelength or time scan once it is measured.
struct CMethodProcessParam
{
    static constexpr int kMaxSteps = 5;

    CProcessList ProcessList() const;

    CMethodCheck Check(const CUVInstrParameters& instr) const;

    void vFields(CFields& f);
    bool operator==(const CMethodProcessParam&) const = default;

    std::vector<SMethodStep> m_steps;
    SPeakSettings m_peak{IntegMethod::Trapezoid};

    int m_iKineticStart = 0; ///< In seconds.
    int m_iKineticEnd = 60;
    double m_dKFactor = 1;
};

/// Lists the peak settings under these names wherever a record holds them.
void vPeakFields(CFields& f, SPeakSettings& peak);

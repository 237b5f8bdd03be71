#include "libs/method/MethodProcessParam.h"

#include "framework/Fields.h"
#include "libs/processing/FilterSteps.h"

CStepPtr SMethodStep::pMakeStep() const
{
    if (m_iKind == Kind::Derivative)
        return std::make_shared<CDerivativeStep>(m_iPoints, m_iDerivOrder, m_iSmoothOrder);
    return pMakeSmoothStep(static_cast<SmoothFunction>(m_iKind), m_iTimes, m_iPoints, m_iSmoothOrder);
}

QString SMethodStep::sCheck(int iCurvePoints) const
{
    if (m_iKind == Kind::Derivative && m_iDerivOrder > m_iSmoothOrder)
        return "The smoothing order must not be below the order of the derivative.";
    // An even window is widened by one.
    if ((m_iPoints | 1) > iCurvePoints)
        return QString("A window of %1 points is more than the scan's %2.").arg(m_iPoints | 1).arg(iCurvePoints);
    return {};
}

void SMethodStep::vFields(CFields& f)
{
    f("Kind", m_iKind, Kind::SavitzkyGolay, Kind::Derivative);
    f("Points", m_iPoints, iGetMinPoints(), iGetMaxPoints());
    f("SmoothOrder", m_iSmoothOrder, 2, 4);
    f("Times", m_iTimes, 1, iGetMaxTimes());
    f("DerivOrder", m_iDerivOrder, 1, 4);
}

CProcessList CMethodProcessParam::ProcessList() const
{
    CProcessList list;
    for (const SMethodStep& step : m_steps)
        list.push_back(step.pMakeStep());
    return list;
}

CMethodCheck CMethodProcessParam::Check(const CUVInstrParameters& instr) const
{
    for (const SMethodStep& step : m_steps)
        if (const QString sFault = step.sCheck(instr.iGetNumberOfSamples()); !sFault.isEmpty())
            return SMethodFault{MethodField::Steps, sFault};

    // A range that ends after the scan simply ends with it.
    if (instr.m_iMeasMode == MeasMode::TimeScan && m_iKineticStart >= std::min(m_iKineticEnd, instr.m_iScanTime))
        return SMethodFault{MethodField::Kinetics,
                            "The kinetics must start before they end, and before the scan does."};
    return {};
}

void CMethodProcessParam::vFields(CFields& f)
{
    f.vList("Steps", m_steps, 0, kMaxSteps);
    vPeakFields(f, m_peak);
    f("KineticStart", m_iKineticStart);
    f("KineticEnd", m_iKineticEnd);
    f("KFactor", m_dKFactor);
}

void vPeakFields(CFields& f, SPeakSettings& peak)
{
    f("IntegMethod", peak.eMethod, IntegMethod::Rectangular, IntegMethod::Romberg);
    f("Sensitivity", peak.iSensitivity, 0, CPeakFinder::iGetNumbSensitivityStrings() - 1);
    f("Threshold", peak.dThreshold);
}

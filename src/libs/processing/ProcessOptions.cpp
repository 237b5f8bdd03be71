#include "libs/processing/ProcessOptions.h"

#include "framework/Profile.h"

namespace
{

const char* const kAreaSection = "Processing/Area";
const char* const kSmoothSection = "Processing/Smooth";
const char* const kDerivativeSection = "Processing/Derivative";
const char* const kHighAbsSection = "Processing/HighAbsorbance";

} // namespace

CAreaOptions::CAreaOptions()
{
    CProfile(kAreaSection).vLoad(*this);
}

void CAreaOptions::vSave()
{
    CProfile(kAreaSection).vSave(*this);
}

void CAreaOptions::vFields(CFields& f)
{
    f("Method", m_eMethod, IntegMethod::Rectangular, IntegMethod::Romberg);
    f("Sensitivity", m_iSensitivity, 0, CPeakFinder::iGetNumbSensitivityStrings() - 1);
    f("Threshold", m_dThreshold, 0.0001, 1);
}

CSmoothOptions::CSmoothOptions()
{
    CProfile(kSmoothSection).vLoad(*this);
}

void CSmoothOptions::vSave()
{
    CProfile(kSmoothSection).vSave(*this);
}

void CSmoothOptions::vFields(CFields& f)
{
    f("Function", m_eFunction, SmoothFunction::SavitzkyGolay, SmoothFunction::Gaussian);
    f("Order", m_iOrder, 2, 4);
    f("Points", m_iPoints, 5, 101);
    f("GaussianPoints", m_iGaussianPoints, 3, 15);
}

CDerivativeOptions::CDerivativeOptions()
{
    CProfile(kDerivativeSection).vLoad(*this);
}

void CDerivativeOptions::vSave()
{
    CProfile(kDerivativeSection).vSave(*this);
}

void CDerivativeOptions::vFields(CFields& f)
{
    f("SmoothingOrder", m_iSmoothOrder, 2, 4);
    f("Points", m_iPoints, 5, 101);
}

CHighAbsorbanceOptions::CHighAbsorbanceOptions()
{
    CProfile(kHighAbsSection).vLoad(*this);
}

void CHighAbsorbanceOptions::vSave()
{
    CProfile(kHighAbsSection).vSave(*this);
}

void CHighAbsorbanceOptions::vFields(CFields& f)
{
    f("Percent", m_iPercent, 0, 100);
    f("Mode2", m_bMode2);
}

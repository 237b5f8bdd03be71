#include "tools/PeakFindDlg.h"

#include "libs/spectrum/UVSpectrumVector.h"

namespace
{

struct SThresholdLimits
{
    double dLowest;
    double dHighest;
    int iDecimals;
};

SThresholdLimits ThresholdLimits(YMode eMode)
{
    switch (eMode)
    {
    case YMode::Absorbance: return {0.0001, 1, 4};
    case YMode::Absorptivity: return {0.0001, 1e9, 4};
    case YMode::LogAbsorptivity: return {0.01, 1, 2};
    default: return {0.01, 100, 2};
    }
}

} // namespace

CPeakFindDlg::CPeakFindDlg(const CUVSpectrumVector& spectra, QWidget* pParent)
    : CDialog("Peak Finding Parameters", pParent, HelpTopic::PeakFinding), m_settings(spectra.DataAt(0).PeakSettings())
{
    // Romberg's rule needs the even spacing that a solar or paint scan does not have.
    QStringList methods = CPeakFinder::IntegMethodNames();
    if (spectra.bHasSolarPaintScan())
        methods.removeAt(int(IntegMethod::Romberg));

    const CUVScanData& data = spectra.DataAt(0);
    const SThresholdLimits limits = ThresholdLimits(data.eGetYMode());
    Form().Choice("&Integration method:", m_settings.eMethod, methods);
    Form()
        .Ranged("&Threshold:", m_settings.dThreshold, limits.dLowest, limits.dHighest, limits.iDecimals)
        .Unit(data.GetYUnits())
        .Step(0);
    Form().Choice("&Sensitivity:", m_settings.iSensitivity, CPeakFinder::SensitivityStrings());
    vSetButtons("Calculate", "Cancel");
}

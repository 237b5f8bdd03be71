#include "tools/SmoothParamDlg.h"

#include "framework/MessageBox.h"
#include "libs/processing/FilterSteps.h"
#include "libs/spectrum/UVSpectrumVector.h"
#include "tools/Strings.h"

int iMaxFilterPoints(const CUVSpectrumVector& spectra)
{
    int iMaxPoints = SFilterLimits::kMostPoints;
    for (const CUVScanData* pData : spectra.AllData())
        iMaxPoints = std::min(iMaxPoints, pData->iGetNumPts() / 2 - 1);
    return iMaxPoints;
}

CSmoothParamDlg::CSmoothParamDlg(const CUVSpectrumVector& spectra, QWidget* pParent)
    : CDialog("Smoothing Parameters", pParent, HelpTopic::SmoothingParameters), m_iMaxPoints(iMaxFilterPoints(spectra)),
      m_ePreviousFunction(m_options.m_eFunction)
{
    CChoices<int> gaussianPoints;
    for (int iPoints = 3; iPoints <= SFilterLimits::kMostGaussianPoints; iPoints += 2)
        gaussianPoints.emplace_back(QString::number(iPoints), iPoints);
    if (!std::ranges::count(gaussianPoints, m_options.m_iGaussianPoints, &std::pair<QString, int>::second))
        m_options.m_iGaussianPoints = 7;

    CField& function =
        Form().Choice("&Function type:", m_options.m_eFunction, {"Savitsky-Golay", "Mean", "Median", "Gaussian"});
    Form()
        .Ranged("Smoothing &order:", m_options.m_iOrder, 2, SFilterLimits::kMostOrder)
        .AlwaysChecked()
        .VisibleIf([this] { return m_options.m_eFunction == SmoothFunction::SavitzkyGolay; });
    Form().Ranged("Number of &points:", m_options.m_iPoints, kMinFilterPoints, m_iMaxPoints).VisibleIf([this] {
        return !bIsGaussian();
    });
    Form().ChoiceOf("Number of &points:", m_options.m_iGaussianPoints, gaussianPoints).VisibleIf([this] {
        return bIsGaussian();
    });
    Form().Ranged("Number of &times:", m_iNumTimes, 1,
                  [this] { return bIsGaussian() ? SFilterLimits::kMostGaussianTimes : SFilterLimits::kMostTimes; });

    // A function whose limits the other fields do not meet is not taken. The points that Gaussian smoothing hid may
    // have been saved for longer spectra: they come within what these allow, or else no other function could be had.
    function.OnChange([this, &function] {
        if (m_ePreviousFunction == SmoothFunction::Gaussian)
            m_options.m_iPoints = std::max(std::min(m_options.m_iPoints, m_iMaxPoints), kMinFilterPoints);
        Form().vRefresh();
        if (!UpdateData())
        {
            m_options.m_eFunction = m_ePreviousFunction;
            function.vLoad();
            Form().vRefresh();
        }
        m_ePreviousFunction = m_options.m_eFunction;
    });
    vSetButtons("Calculate", "Cancel");
}

std::shared_ptr<const CSmoothStep> CSmoothParamDlg::pAskForStep()
{
    const bool bAsks = m_iMaxPoints >= kMinFilterPoints || bIsGaussian();
    if (bAsks && !DoModal())
        return nullptr;
    const int iPoints = bIsGaussian() ? m_options.m_iGaussianPoints : m_options.m_iPoints;
    if (bAsks && iPoints <= m_iMaxPoints)
        return pMakeSmoothStep(m_options.m_eFunction, m_iNumTimes, iPoints, m_options.m_iOrder);
    vWarn(IDS_TOO_FEW_TO_SMOOTH);
    return nullptr;
}

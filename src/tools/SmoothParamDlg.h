#pragma once

#include "framework/Dialog.h"
#include "libs/processing/FilterSteps.h"

class CUVSpectrumVector;

/// The widest window that smoothing and derivatives may use on these spectra: under half the shortest, at most 101.
int iMaxFilterPoints(const CUVSpectrumVector& spectra);

/// The narrowest window that the dialogs accept, Gaussian smoothing aside.
inline constexpr int kMinFilterPoints = 5;

/// "Smoothing Parameters", starting from the saved defaults.
class CSmoothParamDlg : public CDialog
{
public:
    explicit CSmoothParamDlg(const CUVSpectrumVector& spectra, QWidget* pParent = nullptr);

    /// Runs the dialog and answers the smoothing chosen. Null after Cancel, and after telling the user that the
    /// spectra have too few points for it.
    std::shared_ptr<const CSmoothStep> pAskForStep();

private:
    bool bIsGaussian() const { return m_options.m_eFunction == SmoothFunction::Gaussian; }

    const int m_iMaxPoints;
    CSmoothOptions m_options;
    SmoothFunction m_ePreviousFunction;
    int m_iNumTimes = 1;
};

#pragma once

#include "framework/Dialog.h"
#include "libs/processing/PeakFinder.h"

class CUVSpectrumVector;

/// "Peak Finding Parameters", starting from the settings of the first spectrum.
class CPeakFindDlg : public CDialog
{
public:
    explicit CPeakFindDlg(const CUVSpectrumVector& spectra, QWidget* pParent = nullptr);

    /// The threshold is in the Y unit that the first spectrum is shown in.
    SPeakSettings m_settings;
};

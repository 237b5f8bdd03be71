#pragma once

#include "framework/Dialog.h"
#include "libs/processing/HighAbsorbance.h"

class CGraphPreview;
class CUVSpectrumVector;

/// "High Abs Correction": tries a correction on a copy of the first spectrum, and on OK applies it to the document.
/// The dialog ends with OK only when that succeeded.
class CHighAbsCorrectionDlg : public CDialog
{
public:
    explicit CHighAbsCorrectionDlg(CUVSpectrumVector& spectra, QWidget* pParent = nullptr);

protected:
    void OnOK() override;

private:
    void OnApply();

    CUVSpectrumVector& m_spectra;
    CGraphPreview* m_pPreview;
    SHighAbsSettings m_settings;
};

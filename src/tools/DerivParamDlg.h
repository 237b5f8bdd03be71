#pragma once

#include "framework/Dialog.h"

class CUVSpectrumVector;

/// "Derivative Parameters", starting from the saved defaults and the order that the mode proposes.
class CDerivParamDlg : public CDialog
{
public:
    CDerivParamDlg(const CUVSpectrumVector& spectra, int iDerivOrder, QWidget* pParent = nullptr);

    /// Runs the dialog. False after Cancel, and after telling the user that the spectra have too few points.
    bool bAsk();

    int m_iDerivOrder;
    int m_iSmoothOrder;
    int m_iNumPoints;
    /// The derivative is to stand beside its source; offered for a lone spectrum only.
    bool m_bOverlay = false;

protected:
    /// The orders are compared only once every field is within its range.
    void OnOK() override;

private:
    const int m_iMaxPoints;
    CField* m_pSmoothOrderField;
};

#pragma once

// The dialogs that derive a new spectrum from those of a window and open it in a window of its own. They leave the
// source as it is.

#include "framework/Dialog.h"
#include "libs/spectrum/UVSpectrumVector.h"

/// "Averaged Spectrum" or "Summarized Spectrum": combines the visible spectra over a range that they all cover.
class CInputCalcRangeDlg : public CDialog
{
public:
    CInputCalcRangeDlg(CalcKind eKind, const CUVSpectrumVector& spectra, QWidget* pParent = nullptr);

    /// Runs the dialog, or tells the user that the spectra have too little in common. True when a window was opened.
    bool bAsk();

protected:
    void OnOK() override;

private:
    /// The point of the common range that is nearest to the value, which takes that point's X.
    int iSnap(double& dX) const;

    const CalcKind m_eKind;
    const CUVSpectrumVector& m_spectra;
    const CUVScanData& m_data;
    std::optional<CUVSpectrumVector::SCommonRange> m_common;
    double m_dStart = 0;
    double m_dEnd = 0;
    CField* m_pStartField = nullptr;
};

/// "Normalized Spectrum": scales the first spectrum to a value at one X.
class CInputStdConditionDlg : public CDialog
{
public:
    /// With bUseCursor the X starts at the graph's cursor, else at the first point.
    CInputStdConditionDlg(const CUVSpectrumVector& spectra, bool bUseCursor, QWidget* pParent = nullptr);

protected:
    void OnOK() override;

private:
    const CUVScanData& m_data;
    double m_dStdPosition;
    double m_dStdValue;
    CField* m_pPositionField;
};

#pragma once

#include "tools/ScanPane.h"

class QComboBox;

/// The peak table: the peaks of one visible spectrum at a time, with the selected one shaded in the graph. Copying
/// and printing take the peaks of all spectra.
class CUVPeakView : public CScanPane
{
public:
    CUVPeakView();
    ~CUVPeakView() override;

    /// Shows a spectrum and selects one of its peaks, or none with -1. Answers true when a row was selected.
    bool vSelectPeak(int iSpectrum, int iPeak);

    std::vector<STextTable> Tables() const override;

protected:
    void vFill() override;
    void vRunSheet(bool (*pEdit)(CUVSpectrumVector&, QWidget*)) override;
    void OnSelectionChanged() override;

private:
    /// -1 while no spectrum is visible.
    int iShownSpectrum() const;
    void vShowChosen();

    QComboBox* m_pChooser;
};

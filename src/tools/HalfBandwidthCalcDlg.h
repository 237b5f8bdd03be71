#pragma once

#include "tools/RangeCalcDlg.h"

/// "Half Bandwidth": the width of a band of the first spectrum at half its height. A result recorded earlier is
/// shown at once.
class CHalfBandwidthCalcDlg : public CRangeCalcDlg
{
public:
    explicit CHalfBandwidthCalcDlg(CUVSpectrumVector& spectra, QWidget* pParent = nullptr);

protected:
    CStepPtr pGetResult() const override { return m_pStep; }
    SGraphMarkers Markers() const override;
    SGraphMarkers ResultMarkers() const override;
    void vPrintResult(CStrip& strip) const override;

private:
    void OnCalculate();
    /// Moves the three values to their points, Start to the longer wavelength, and checks their order.
    bool bTakeWavelengths();

    std::optional<double> m_start;
    std::optional<double> m_end;
    std::optional<double> m_peak;
    CField* m_pEndField;
    CField* m_pPeakField;
    std::shared_ptr<const CHalfBandwidthStep> m_pStep;
};

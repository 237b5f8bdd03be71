#pragma once

#include "tools/RangeCalcDlg.h"

/// "Area": the areas under the first spectrum between two X values. A result recorded earlier is shown at once.
class CAreaCalcDlg : public CRangeCalcDlg
{
public:
    explicit CAreaCalcDlg(CUVSpectrumVector& spectra, QWidget* pParent = nullptr);

protected:
    CStepPtr pGetResult() const override { return m_pStep; }
    SGraphMarkers Markers() const override { return {.start = m_start, .end = m_end}; }
    SGraphMarkers ResultMarkers() const override { return {.start = m_pStep->m_dStart, .end = m_pStep->m_dEnd}; }
    void vPrintResult(CStrip& strip) const override;

private:
    void OnCalculate();
    /// Wavelength ranges are written from the long end to the short one, times from the early to the late.
    void vSetRange(CDoubleRange range);
    QString sResult(double SAreaResult::*pValue) const;

    std::optional<double> m_start;
    std::optional<double> m_end;
    std::shared_ptr<const CAreaCalcStep> m_pStep;
};

#pragma once

#include "modes/scan/ScanDoc.h"

/// Time scans, each curve with the range and the K factor of its kinetics.
class CUVTimeDoc : public CScanDoc
{
public:
    CUVTimeDoc();

    CUVTimeSpec& CurveAt(int iIndex) const { return static_cast<CUVTimeSpec&>(GetAt(iIndex)); }
    /// True for the curves of a scan that visited the cells of a positioner in turn.
    bool bIsMultiCell() const { return GetSize() > 0 && CurveAt(0).pGetData()->bIsMultiCell(); }
    /// Shows or hides the fitted lines, also those of curves that are added later.
    void vSetDrawKinetics(bool bDraw);

    CUVSpectrum& AddSpectrum(std::unique_ptr<CUVScanData> pData) override;
    /// The kinetics then cover the whole curves again.
    void vResetAllSpectra() override;
    std::unique_ptr<CUVSpectrumVector> pCreateEmpty() const override;
    CUVSpectrumView* pCreateView(QWidget* pParent) override;

protected:
    int iNewCapacity() const override { return 3601; }

private:
    bool m_bDrawKinetics = false;
};

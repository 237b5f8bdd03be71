#pragma once

#include "modes/scan/ScanView.h"
#include "report/DDEReport.h"

/// The graph of every window of the wavelength family.
class CUVWaveView : public CScanView, public CReportSource
{
public:
    explicit CUVWaveView(QWidget* pParent = nullptr) : CScanView(pParent) {}

    void vWriteReportData(CDDEReportArray& array) override;

protected:
    void vMapCommands() override;
    int iDefaultDerivativeOrder() const override { return 2; }
    void vAdjustContextMenu(Command id, CCmdUI& state) const override;
    void vAddGraphPages(CPropertySheet& sheet) override;
    void vAddDataPages(CPropertySheet& sheet, const CGraphAxesProp& axes) override;
};

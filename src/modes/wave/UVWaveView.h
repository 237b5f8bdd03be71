#pragma once

#include "modes/scan/ScanView.h"

/// The graph of every window of the wavelength family.
class CUVWaveView : public CScanView
{
public:
    explicit CUVWaveView(QWidget* pParent = nullptr) : CScanView(pParent) {}

protected:
    void vMapCommands() override;
    int iDefaultDerivativeOrder() const override { return 2; }
    void vAdjustContextMenu(Command id, CCmdUI& state) const override;
    void vAddGraphPages(CPropertySheet& sheet) override;
    void vAddDataPages(CPropertySheet& sheet, const CGraphAxesProp& axes) override;
};

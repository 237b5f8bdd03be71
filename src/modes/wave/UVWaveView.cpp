#include "modes/wave/UVWaveView.h"

#include "tools/HalfBandwidthCalcDlg.h"
#include "tools/SpecifySpecProp.h"
#include "tools/StandardLineProps.h"

void CUVWaveView::vMapCommands()
{
    CScanView::vMapCommands();
    On(Command::HalfBandwidth, [this] { CHalfBandwidthCalcDlg(Document(), this).DoModal(); }).Enabled([this] {
        return bHasOneProcessableSpectrum();
    });
}

void CUVWaveView::vAdjustContextMenu(Command id, CCmdUI& state) const
{
    const bool bNeedsOwnWindow = id == Command::Trace || id == Command::Properties || id == Command::ReadCursorData;
    if (bNeedsOwnWindow && GetHost() == GraphHost::Arithmetic)
        state.bEnabled = false;
}

void CUVWaveView::vAddGraphPages(CPropertySheet& sheet)
{
    sheet.AddPage<CStandardLineProp>(&Document());
    sheet.AddPage<CStdLineTypeProp>(&Document());
}

void CUVWaveView::vAddDataPages(CPropertySheet& sheet, const CGraphAxesProp& axes)
{
    if (!Document().bIsGLP())
        sheet.AddPage<CSpecifySpecProp>(Document(), axes);
}

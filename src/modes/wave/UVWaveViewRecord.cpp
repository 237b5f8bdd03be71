#include "libs/spectrum/Strings.h"
#include "modes/scan/ScanRecord.h"
#include "modes/wave/UVWaveView.h"

void CUVWaveView::vWriteReportData(CDDEReportArray& array)
{
    vWriteScanRecords(array, Document(), ReportMode::Wavelength, IDS_WAVELENGTH_SCAN);
}

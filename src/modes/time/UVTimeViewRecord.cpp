#include "libs/spectrum/ScanTables.h"
#include "libs/spectrum/Strings.h"
#include "modes/scan/ScanRecord.h"
#include "modes/time/UVTimeView.h"

namespace
{
void vAddKinetics(CDDEReport& record, const CUVScanData& data)
{
    const QStringList cells = KineticsTable({&data}).rows.front();
    for (int i = 0; const char* pColumn : {"MinTime", "MaxTime", "KFactor", "Slope", "Activity", "R", "R2"})
        record[QString("TimeScanKinetics") + pColumn] = cells.at(i++);
}
} // namespace

void CUVTimeView::vWriteReportData(CDDEReportArray& array)
{
    vWriteScanRecords(array, Document(), ReportMode::Time, IDS_TIME_SCAN, vAddKinetics);
}

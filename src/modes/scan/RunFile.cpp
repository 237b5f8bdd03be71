#include "modes/scan/RunFile.h"

CUVProcScanFile MakeRunFile(const CScanDataList& scans, const QCborMap& modeRecords)
{
    CUVProcScanFile file(CMasterDirObj(scans.at(0)->bIsTimeScan() ? FileType::TimeScan : FileType::Wavelength));

    CDoubleRange xRange = scans.front()->GetXScale();
    for (const CUVScanData* pData : scans)
        xRange = xRange.Union(pData->GetXScale());

    for (const CUVScanData* pData : scans)
    {
        CDispParamObj display;
        pData->vStoreEvaluation(display);
        display.m_xRange = xRange;
        // Without a scale of the method's, the window chooses one that leaves room for the labels.
        if (pData->GetYScale() != pData->GetYRangeFromData())
            display.m_yRange = pData->GetYScale();
        file.m_scans.push_back({pData->CreateScanObj(false), display, modeRecords});
    }
    return file;
}

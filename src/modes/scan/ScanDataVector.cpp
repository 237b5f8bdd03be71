#include "modes/scan/ScanDataVector.h"

#include "framework/File.h"
#include "libs/spectrum/UVTimeData.h"
#include "libs/spectrum/UVWaveData.h"

#include <algorithm>

std::unique_ptr<CUVScanData> pMakeScanData(bool bTimeScan)
{
    if (bTimeScan)
        return std::make_unique<CUVTimeData>();
    return std::make_unique<CUVWaveData>();
}

qint64 iPointsOf(const CScanDataList& data)
{
    qint64 iPoints = 0;
    for (const CUVScanData* pData : data)
        iPoints += pData->iGetNumPts();
    return iPoints;
}

CScanDataVector::CScanDataVector(QString sInterface) : CAutomationObject(std::move(sInterface))
{
    vMethod("GetNumData", this, &CScanDataVector::GetSize);
    vMethod("GetData", this, &CScanDataVector::GetData);
}

int CScanDataVector::iAddToDataVector(std::unique_ptr<CUVScanData> pData)
{
    m_data.push_back(std::move(pData));
    return GetSize() - 1;
}

std::unique_ptr<CUVScanData> CScanDataVector::RemoveAt(int iIndex)
{
    auto pData = std::move(m_data.at(iIndex));
    m_data.erase(m_data.begin() + iIndex);
    return pData;
}

void CScanDataVector::vDelete(const CUVScanData& data)
{
    std::erase_if(m_data, [&](const auto& pData) { return pData.get() == &data; });
}

void CScanDataVector::vArrange(const std::vector<CUVScanData*>& first)
{
    const auto iPlace = [&](const std::unique_ptr<CUVScanData>& pData) {
        return std::ranges::find(first, pData.get()) - first.begin();
    };
    std::ranges::stable_sort(m_data, {}, iPlace);
}

CAutomationObject* CScanDataVector::GetData(int iIndex) const
{
    return iIndex >= 0 && iIndex < GetSize() ? GetAt(iIndex).pGetAutomationObject() : nullptr;
}

qint64 CScanDataVector::iHeldPoints() const
{
    qint64 iPoints = 0;
    for (const auto& pData : m_data)
        iPoints += pData->iGetNumPts();
    return iPoints;
}

void CScanDataVector::vOfferLoading(LegacyKind kind)
{
    vMethod("LoadFromFile", [this, kind](const QString& sPath) {
        const auto pFile = pOpenFile(sPath);
        if (!CLegacyFile::bIs(*pFile, LegacyLine::Q4700, kind))
            return false;
        auto pData = pMakeScanData(kind == LegacyKind::Time);
        pData->vInitFromFile(CLegacyScanFile(*pFile, LegacyLine::Q4700, kind));
        Automation::vRequireRoom(*this, iHeldPoints() + pData->iGetNumPts());
        iAddToDataVector(std::move(pData));
        return true;
    });
}

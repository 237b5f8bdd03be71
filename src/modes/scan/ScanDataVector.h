#pragma once

#include "framework/Automation.h"
#include "libs/legacy/LegacyFile.h"
#include "libs/spectrum/UVScanData.h"

/// An empty wavelength or time data set.
std::unique_ptr<CUVScanData> pMakeScanData(bool bTimeScan);

qint64 iPointsOf(const CScanDataList& data);

/// The owner of a document's data sets, in the order they arrived. Other programs count them with GetNumData and
/// read them through the handles that GetData gives.
class CScanDataVector : public CAutomationObject
{
public:
    explicit CScanDataVector(QString sInterface);

    int GetSize() const { return static_cast<int>(m_data.size()); }
    CUVScanData& GetAt(int iIndex) const { return *m_data.at(iIndex); }
    /// Answers the new element's index.
    int iAddToDataVector(std::unique_ptr<CUVScanData> pData);
    /// Hands an element over to the caller.
    std::unique_ptr<CUVScanData> RemoveAt(int iIndex);
    /// Deletes an element, wherever it stands.
    void vDelete(const CUVScanData& data);
    void vDeleteAll() { m_data.clear(); }
    /// Puts these elements first, in this order; the others follow in theirs.
    void vArrange(const std::vector<CUVScanData*>& first);

    /// Null outside the collection.
    CAutomationObject* GetData(int iIndex) const;

    qint64 iHeldPoints() const override;

protected:
    /// Offers LoadFromFile, which appends a Q-4700 file of this kind and answers false for any other file.
    void vOfferLoading(LegacyKind kind);

private:
    std::vector<std::unique_ptr<CUVScanData>> m_data;
};

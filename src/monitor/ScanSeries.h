#pragma once

#include "monitor/Series.h"

/// Wavelength and time scans. Each sample becomes one file, with its replicates, cells or points on the stage.
class CScanSeries : public CSeries
{
public:
    CScanSeries(const CUVMethod& method, const CUVSampleTable& table);

private:
    bool bMeasure(CMonitorJob& job, const SSeriesItem& item, int iPoint) override;
    void vEndItem(CMonitorJob& job, const SSeriesItem& item, bool bCompleted) override;
    void vInsert(CMonitorJob& job, const CUVSampleEntry& entry) override;
    void vOffer(SNextItem& prompt) const override;

    int iCurvesPerScan() const;
    CScans EmptyCurves(const CMonitorJob& job, const SSeriesItem& item, int iPoint) const;
    void vSave(CMonitorJob& job, const SSeriesItem& item, bool bSeriesGoesOn);

    std::vector<CUVSampleEntry> m_entries;
    CScans m_measured; ///< Of the present sample.
};

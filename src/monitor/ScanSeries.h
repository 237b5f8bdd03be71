#pragma once

#include "monitor/Series.h"

/// Wavelength and time scans. Each sample becomes one file, with its replicates, cells or points on the stage.
class CScanSeries : public CSeries
{
public:
    /// Samples without a name are numbered on from those that were measured before.
    CScanSeries(const CUVMethod& method, const CUVSampleTable& table, int iUnnamedBefore);

private:
    bool bMeasure(CMonitorJob& job, const SSeriesItem& item, int iPoint) override;
    void vEndItem(CMonitorJob& job, const SSeriesItem& item, bool bCompleted) override;
    void vInsert(CMonitorJob& job, const CUVSampleEntry& entry) override;
    void vOffer(SNextItem& prompt) const override;

    int iCurvesPerScan() const;
    const CUVSampleEntry& EntryOf(const SSeriesItem& item, int iCell) const;
    /// The name of the curve of an item, or of one of its cells, which its file takes too.
    QString sNameOf(const SSeriesItem& item, int iCell = 0) const;
    CScans EmptyCurves(const CMonitorJob& job, const SSeriesItem& item, int iPoint) const;
    /// bCompleted: the item has had all its replicates and points, so its run is whole.
    void vSave(CMonitorJob& job, const SSeriesItem& item, bool bCompleted, bool bSeriesGoesOn);
    /// Keeps what has been measured of the present sample on the disk, with the scan under way.
    void vKeep(CMonitorJob& job, const SSeriesItem& item, const CScans& growing = {});

    std::vector<CUVSampleEntry> m_entries;
    int m_iUnnamedBefore;
    CScans m_measured;     ///< Of the present sample.
    QString m_sUnfinished; ///< The file that keeps them until they are saved.
};

#pragma once

#include "monitor/Series.h"

#include <map>

/// The standards and then the samples of the document's photometry run, which all go into one file. Without a sample
/// table it has no end of its own.
class CPhotometrySeries : public CSeries
{
public:
    /// Plans what the run has not measured. On the user-interface thread.
    CPhotometrySeries(const CUVMethod& method, const CPhotometryRun& run, bool bWithStandards);

    /// Drops the standards that are still to come.
    void vSkipStandards();

    // Out of turn, while the series pauses. Each asks first, and answers false only for Stop or a failure.
    bool bMeasureBlank(CMonitorJob& job) override;
    bool bMeasureInterrupt(CMonitorJob& job, int iNumber);
    bool bRemeasure(CMonitorJob& job, PhotSubject subject, int iRow, int iReplicate);

    /// Called on the user-interface thread with each measurement that has been stored.
    std::function<void(PhotSubject, int iRow, int iIndex)> m_onMeasured;

private:
    bool bMeasure(CMonitorJob& job, const SSeriesItem& item, int iPoint) override;
    void vRefill(CMonitorJob& job) override;
    void vDeclined(CMonitorJob& job) override;
    void vInsert(CMonitorJob& job, const CUVSampleEntry& entry) override;
    void vOffer(SNextItem& prompt) const override;

    std::vector<SSeriesItem> ItemsOf(const CUVPhotometryData& series, bool bStandard, int iRow) const;
    /// Adds a row to the run before the samples that are still to come, and gives its items.
    std::vector<SSeriesItem> AddSample(CMonitorJob& job, std::optional<int> number, const CUVSampleEntry& entry = {});
    bool bMeasureOutOfTurn(CMonitorJob& job, int iNumber);

    int m_iNextPlace = 0;
    /// The vial or cell of what has been measured, by whether it is a standard and by its number.
    std::map<std::pair<bool, int>, int> m_places;
};

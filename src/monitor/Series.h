#pragma once

#include "libs/files/UVSampleTable.h"
#include "monitor/MonitorJob.h"

#include <deque>

/// One stop of a series: a sample or a standard, and in photometry one replicate of it.
struct SSeriesItem
{
    bool bIsSameSample(const SSeriesItem& other) const { return bStandard == other.bStandard && iRow == other.iRow; }

    CUVSampleEntry entry;
    bool bStandard = false;
    int iRow = 0;        ///< Its place among the standards, or among the samples, of the run.
    int iNumber = 1;     ///< As it is shown; see SPhotSample.
    int iReplicate = -1; ///< From 0; negative where there is only one.
    int iPlace = -1;     ///< Which vial or cell it is in, from 0; negative for one that the analyst puts in by hand.
};

/// The sequence of every series: ask, bring the sample into the beam, measure, go on. A mode says what there is to
/// measure and how. It can pause and be run again, by one job at a time.
class CSeries
{
public:
    enum class End
    {
        Finished,
        Paused,     ///< The analyst has declined a prompt.
        Interrupted ///< By Stop or a failure.
    };

    virtual ~CSeries() = default;

    /// With bFirstIsReady the first item is not asked for: the instrument's key has said that it is in place.
    End Run(CMonitorJob& job, bool bFirstIsReady = false);

protected:
    explicit CSeries(const CUVMethod& method);

    /// Brings an item into the beam and measures it.
    bool bLoadAndMeasure(CMonitorJob& job, const SSeriesItem& item);
    /// Asks for an item to be put in, and names its cell if that is not the next in turn.
    bool bAskToInsert(CMonitorJob& job, const SSeriesItem& item, bool bRemeasure = false) const;
    /// Measures what is in the beam; iPoint counts the points on the stage.
    virtual bool bMeasure(CMonitorJob& job, const SSeriesItem& item, int iPoint) = 0;
    /// After the item's last point, however it ended.
    virtual void vEndItem(CMonitorJob&, const SSeriesItem&, bool /*bCompleted*/) {}
    /// The queue is empty. A series without an end adds its next item.
    virtual void vRefill(CMonitorJob&) {}
    /// The analyst has declined the item at the front of the queue.
    virtual void vDeclined(CMonitorJob&) {}
    /// Puts a sample that the analyst has named at the front of the queue.
    virtual void vInsert(CMonitorJob& job, const CUVSampleEntry& entry) = 0;
    /// What the prompt before a sample offers beside the usual.
    virtual void vOffer(SNextItem& /*prompt*/) const {}
    /// For a mode whose prompt offers it.
    virtual bool bMeasureBlank(CMonitorJob&) { return true; }

    /// The cells that are measured in turn; 0 unless the positioner does that.
    int iCellsInTurn() const;
    /// The autosampler's vial that the item is drawn from, from 1; 0 when it does not come from the rack.
    int iVialOf(const SSeriesItem& item) const;
    bool bVisitsPoints() const { return m_method.bVisitsPoints(); }

    const CUVMethod m_method;
    std::deque<SSeriesItem> m_queue;
    std::optional<SSeriesItem> m_last; ///< What Repeat measures.

private:
    /// What a prompt led to.
    enum class Next
    {
        Measure,
        AskAgain,
        Pause,
        Fail
    };

    bool bNeedsPrompt(const SSeriesItem& item) const;
    /// Shows the item's kind, number and replicate on the status panel.
    void vShowItem(CMonitorJob& job, const SSeriesItem& item) const;
    Next Prompt(CMonitorJob& job);
    Next Act(CMonitorJob& job, PromptChoice choice, int iCell);
    bool bEndStandards(CMonitorJob& job, const SSeriesItem& last, bool bMeasured);
    bool bLoad(CMonitorJob& job, const SSeriesItem& item);
    /// While the cells are measured in turn.
    int iCellOf(const SSeriesItem& item) const;
    bool bMovesStage() const;

    std::optional<CClock::TimePoint> m_lastVial;
};

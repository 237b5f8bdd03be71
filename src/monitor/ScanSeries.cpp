#include "monitor/ScanSeries.h"

#include "app/Vantrel.h"
#include "framework/ResourceString.h"
#include "libs/spectrum/UVSpectrumVector.h"
#include "modes/scan/RunFile.h"
#include "monitor/RunSaver.h"

using namespace std::chrono_literals;

CScanSeries::CScanSeries(const CUVMethod& method, const CUVSampleTable& table, int iUnnamedBefore)
    : CSeries(method), m_iUnnamedBefore(iUnnamedBefore)
{
    m_entries =
        method.m_instr.m_bUseSampleTable ? table.m_entries : std::vector(std::max(1, iCellsInTurn()), method.m_sample);
    for (int i = 0; i < std::ssize(m_entries); i += iCurvesPerScan())
        m_queue.push_back({.entry = m_entries[i], .iRow = i, .iNumber = i + 1, .iPlace = i});
}

bool CScanSeries::bMeasure(CMonitorJob& job, const SSeriesItem& item, int iPoint)
{
    const CUVInstrParameters& instr = m_method.m_instr;
    const CClock::TimePoint start = CClock::Now();
    for (int i = 0; i < iCurvesPerScan(); ++i)
        if (EntryOf(item, i).m_sName.isEmpty())
            job.Doc().m_iUnnamedSamples = std::max(job.Doc().m_iUnnamedSamples, m_iUnnamedBefore + item.iNumber + i);
    for (int iReplicate = 0; iReplicate < instr.m_iReplicates; ++iReplicate)
    {
        if (!job.bTimeDelay(start + iReplicate * instr.m_dCycleTime * 1min - CClock::Now()))
            return false;
        if (std::ssize(m_measured) + iCurvesPerScan() > CUVSpectrumVector::kMaxSpectra)
            vSave(job, item, true, true);
        job.vShowCurrentSample(instr.bIsMultiCellTimeScan() ? MeasuredKind::Cell : MeasuredKind::Sample, item.iNumber,
                               instr.m_iReplicates > 1 ? iReplicate + 1 : 0);

        CScans curves = EmptyCurves(job, item, iPoint);
        for (const auto& pCurve : curves)
            pCurve->m_iRepIndex = instr.m_iReplicates > 1 ? iReplicate + 1 : 0;
        const bool bDone = job.bScan(curves, m_method.m_monitor.m_bOverlay || !m_measured.empty(),
                                     [&](const CScans& growing) { vKeep(job, item, growing); });
        std::erase_if(curves, [](const auto& pCurve) { return pCurve->iGetNumPts() == 0; });
        std::ranges::move(curves, std::back_inserter(m_measured));
        if (!bDone)
            return false;
        // After its last scan the sample is saved anyway.
        if (iReplicate + 1 < instr.m_iReplicates ||
            (bVisitsPoints() && iPoint + 1 < std::ssize(m_method.m_xyStage.m_coords)))
            vKeep(job, item);
    }
    return true;
}

void CScanSeries::vEndItem(CMonitorJob& job, const SSeriesItem& item, bool bCompleted)
{
    vSave(job, item, bCompleted, bCompleted && !m_queue.empty());
}

void CScanSeries::vInsert(CMonitorJob&, const CUVSampleEntry& entry)
{
    const SSeriesItem inserted{.entry = entry, .iRow = int(m_entries.size()), .iNumber = m_queue.front().iNumber};
    m_entries.push_back(entry);
    for (SSeriesItem& later : m_queue)
        ++later.iNumber;
    m_queue.push_front(inserted);
}

void CScanSeries::vOffer(SNextItem& prompt) const
{
    prompt.bShowInsert &= iCurvesPerScan() == 1;
}

int CScanSeries::iCurvesPerScan() const
{
    const CUVInstrParameters& instr = m_method.m_instr;
    return instr.bIsMultiCellTimeScan() ? std::clamp(instr.m_multiCell.m_iCells, 1, instr.iGetCellCount()) : 1;
}

const CUVSampleEntry& CScanSeries::EntryOf(const SSeriesItem& item, int iCell) const
{
    // The cells take the table's names in turn, as far as those go.
    return item.iRow + iCell < std::ssize(m_entries) ? m_entries[item.iRow + iCell] : m_method.m_sample;
}

QString CScanSeries::sNameOf(const SSeriesItem& item, int iCell) const
{
    const QString& sOwn = EntryOf(item, iCell).m_sName;
    return sOwn.isEmpty() ? sFormat("Sample %d", m_iUnnamedBefore + item.iNumber + iCell) : sOwn;
}

CScans CScanSeries::EmptyCurves(const CMonitorJob& job, const SSeriesItem& item, int iPoint) const
{
    CScans curves;
    for (int i = 0; i < iCurvesPerScan(); ++i)
    {
        CUVScanData& curve = *curves.emplace_back(pMakeEmptyScan(m_method, job.Doc().RunConditions()));
        curve.m_sName = sNameOf(item, i);
        curve.m_sComment = EntryOf(item, i).m_sComment;
        curve.m_iCell = m_method.m_instr.bIsMultiCellTimeScan() ? i + 1 : 0;
        curve.m_iVial = iVialOf(item);
        if (bVisitsPoints())
        {
            const CDoublePt point = m_method.m_xyStage.m_coords[iPoint];
            curve.m_sName = sFormat("%s (%.1f, %.1f)", curve.m_sName, point.x, point.y);
        }
    }
    return curves;
}

namespace
{
std::function<void(QIODevice&)> WriterOf(const CUVProcScanFile& file)
{
    return [&file](QIODevice& out) {
        if (!file.bWrite(out))
            throw CException(out.errorString());
    };
}

/// Each scan of a run that has not reached its end is marked so, whole as it may be itself.
CUVProcScanFile RunFileOf(const CUVMethod& method, std::initializer_list<const CScans*> parts, bool bRunComplete)
{
    CScanDataList list;
    for (const CScans* pScans : parts)
        for (const auto& pScan : *pScans)
            if (pScan->iGetNumPts() > 0)
                list.push_back(pScan.get());
    CUVProcScanFile file = MakeRunFile(list, RunModeRecords(method));
    for (SStoredScan& scan : file.m_scans)
        scan.m_data.m_bRunComplete = bRunComplete;
    return file;
}
} // namespace

void CScanSeries::vSave(CMonitorJob& job, const SSeriesItem& item, bool bCompleted, bool bSeriesGoesOn)
{
    const CScans scans = std::exchange(m_measured, {});
    const QString sUnfinished = std::exchange(m_sUnfinished, {});
    if (scans.empty())
    {
        vDiscardKeptRun(sUnfinished);
        return;
    }
    const CUVProcScanFile file = RunFileOf(m_method, {&scans}, bCompleted);
    bSaveRun(job.Doc(), job.Gate(), {sNameOf(item), WriterOf(file), bSeriesGoesOn, sUnfinished});
}

void CScanSeries::vKeep(CMonitorJob& job, const SSeriesItem& item, const CScans& growing)
{
    const CUVProcScanFile file = RunFileOf(m_method, {&m_measured, &growing}, false);
    if (file.m_scans.empty())
        return;
    m_sUnfinished = sKeepUnfinishedRun(job.Doc(), m_sUnfinished, sNameOf(item), WriterOf(file));
}

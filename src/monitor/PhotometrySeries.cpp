#include "monitor/PhotometrySeries.h"

#include "monitor/RunSaver.h"

namespace
{
PhotSubject SubjectOf(const SSeriesItem& item)
{
    return item.bStandard ? PhotSubject::Standards : PhotSubject::Samples;
}
} // namespace

CPhotometrySeries::CPhotometrySeries(const CUVMethod& method, const CPhotometryRun& run, bool bWithStandards)
    : CSeries(method)
{
    for (const bool bStandard : {true, false})
    {
        // The rack holds the samples behind the standards; the positioner is filled anew for them.
        if (iCellsInTurn() > 0)
            m_iNextPlace = 0;
        const CUVPhotometryData& series = run.Series(bStandard ? PhotSubject::Standards : PhotSubject::Samples);
        for (int iRow = 0; iRow < series.iGetNumSamp(); ++iRow)
        {
            if (series.bIsSampleMeasured(iRow) || (bStandard && !bWithStandards))
                continue;
            for (SSeriesItem item : ItemsOf(series, bStandard, iRow))
            {
                item.iPlace = m_iNextPlace;
                m_queue.push_back(item);
            }
            ++m_iNextPlace;
        }
    }
}

void CPhotometrySeries::vSkipStandards()
{
    std::erase_if(m_queue, [](const SSeriesItem& item) { return item.bStandard; });
}

bool CPhotometrySeries::bMeasureBlank(CMonitorJob& job)
{
    return bMeasureOutOfTurn(job, SPhotSample::kBlank);
}

bool CPhotometrySeries::bMeasureInterrupt(CMonitorJob& job, int iNumber)
{
    return bMeasureOutOfTurn(job, -iNumber);
}

bool CPhotometrySeries::bRemeasure(CMonitorJob& job, PhotSubject subject, int iRow, int iReplicate)
{
    const bool bStandard = subject == PhotSubject::Standards;
    std::vector<SSeriesItem> items;
    if (!job.Gate().bCall([&] { items = ItemsOf(job.Doc().PhotometryRun().Series(subject), bStandard, iRow); }))
        return false;
    SSeriesItem item = items[std::min<std::size_t>(iReplicate, items.size() - 1)];
    if (const auto found = m_places.find({bStandard, item.iNumber}); found != m_places.end())
        item.iPlace = found->second;

    return bAskToInsert(job, item, true) ? bLoadAndMeasure(job, item) : !job.bIsStopped();
}

bool CPhotometrySeries::bMeasure(CMonitorJob& job, const SSeriesItem& item, int iPoint)
{
    const CMethodQuantParam& quant = m_method.m_quant;
    std::optional<std::vector<double>> readings;
    CScans scans;
    if (quant.bScans())
    {
        scans.push_back(pMakeEmptyScan(m_method, job.Doc().RunConditions()));
        scans.front()->m_sName = item.entry.m_sName;
        if (!job.bScan(scans, m_method.m_monitor.m_bOverlay))
            return false;
    }
    else if (!(readings = job.Photometry(quant.m_wavelengths, quant.m_dIntegTime)))
        return false;

    m_places[{item.bStandard, item.iNumber}] = item.iPlace;
    const bool bStored = job.Gate().bCall([&] {
        CUVMonitorDoc& doc = job.Doc();
        CUVPhotometryData& series = doc.PhotometryRun().Series(SubjectOf(item));
        const int iIndex = bVisitsPoints() ? iPoint : std::max(item.iReplicate, 0);
        if (readings)
            series.vSetReadings(item.iRow, iIndex, *readings, iVialOf(item));
        else
            series.vSetScan(item.iRow, iIndex, scans.front()->Curve(), iVialOf(item));
        doc.m_bUnsavedPhotometry = true;
        doc.vShowPhotometry();
        m_onMeasured(SubjectOf(item), item.iRow, iIndex);
    });
    if (bStored)
        vKeepPhotometryData(job.Doc(), job.Gate());
    return bStored;
}

void CPhotometrySeries::vRefill(CMonitorJob& job)
{
    if (m_method.m_instr.m_bUseSampleTable)
        return;
    for (SSeriesItem item : AddSample(job, std::nullopt))
    {
        item.iPlace = m_iNextPlace;
        m_queue.push_back(item);
    }
    ++m_iNextPlace;
}

void CPhotometrySeries::vDeclined(CMonitorJob& job)
{
    // Without a sample table the next sample only joins the run once it is measured: a declined one leaves no row.
    if (m_method.m_instr.m_bUseSampleTable || m_queue.empty() || m_queue.front().bStandard)
        return;
    const int iRow = m_queue.front().iRow;
    job.Gate().bCall([&] {
        CUVUnknownData& samples = job.Doc().PhotometryRun().m_unknowns;
        if (samples.bIsSampleMeasured(iRow))
            return;
        samples.vRemoveSample(iRow);
        std::erase_if(m_queue, [&](const SSeriesItem& item) { return !item.bStandard && item.iRow == iRow; });
        for (SSeriesItem& later : m_queue)
            later.iRow -= !later.bStandard && later.iRow > iRow ? 1 : 0;
        --m_iNextPlace;
        job.Doc().vShowPhotometry();
    });
}

void CPhotometrySeries::vInsert(CMonitorJob& job, const CUVSampleEntry& entry)
{
    const auto items = AddSample(job, std::nullopt, entry);
    m_queue.insert(m_queue.begin(), items.begin(), items.end());
}

void CPhotometrySeries::vOffer(SNextItem& prompt) const
{
    prompt.bShowBlank = m_method.m_quant.bCalibrates();
    prompt.bEnableBlank = prompt.iReplicate <= 0;
    prompt.bSipperLock = true;
}

std::vector<SSeriesItem> CPhotometrySeries::ItemsOf(const CUVPhotometryData& series, bool bStandard, int iRow) const
{
    const SPhotSample& sample = series.Sample(iRow);
    const int iReplicates = bVisitsPoints() ? 1 : series.iGetNumMeasurements();
    std::vector<SSeriesItem> items;
    for (int i = 0; i < iReplicates; ++i)
        items.push_back({sample, bStandard, iRow, sample.m_iNumber, iReplicates > 1 ? i : -1});
    return items;
}

std::vector<SSeriesItem> CPhotometrySeries::AddSample(CMonitorJob& job, std::optional<int> number,
                                                      const CUVSampleEntry& entry)
{
    std::vector<SSeriesItem> items;
    job.Gate().bCall([&] {
        CUVUnknownData& samples = job.Doc().PhotometryRun().m_unknowns;
        // Not before a sample that has some of its replicates: a blank counts for the rows after it.
        const auto next = std::ranges::find_if(
            m_queue, [](const SSeriesItem& item) { return !item.bStandard && item.iReplicate <= 0; });
        const int iRow = next == m_queue.end() ? samples.iGetNumSamp() : next->iRow;
        samples.iInsertSample(iRow, number.value_or(samples.iNextSampleNo()), entry);
        for (SSeriesItem& later : m_queue)
            later.iRow += !later.bStandard && later.iRow >= iRow ? 1 : 0;
        items = ItemsOf(samples, false, iRow);
        job.Doc().vShowPhotometry();
    });
    return items;
}

bool CPhotometrySeries::bMeasureOutOfTurn(CMonitorJob& job, int iNumber)
{
    if (!bAskToInsert(job, {.iNumber = iNumber}))
        return !job.bIsStopped();
    return std::ranges::all_of(AddSample(job, iNumber),
                               [&](const SSeriesItem& item) { return bLoadAndMeasure(job, item); });
}

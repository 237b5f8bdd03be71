#include "monitor/Series.h"

#include "instrument/Strings.h"
#include "libs/device/AutoSamplerInstrument.h"
#include "libs/files/PhotSeries.h"

using namespace std::chrono_literals;

CSeries::CSeries(const CUVMethod& method) : m_method(method) {}

CSeries::End CSeries::Run(CMonitorJob& job, bool bFirstIsReady)
{
    if (!job.bSendInstParams())
        return End::Interrupted;
    for (;;)
    {
        if (m_queue.empty())
            vRefill(job);
        if (m_queue.empty())
            return End::Finished;

        if (!std::exchange(bFirstIsReady, false) && bNeedsPrompt(m_queue.front()))
        {
            const Next next = Prompt(job);
            const bool bStopped = job.bIsStopped();
            if (next == Next::Pause || bStopped)
                vDeclined(job);
            if (next == Next::Fail || bStopped)
                return End::Interrupted;
            if (next == Next::Pause)
                return End::Paused;
            if (next == Next::AskAgain)
                continue;
        }
        const SSeriesItem item = m_queue.front();
        m_queue.pop_front();
        if (!bLoadAndMeasure(job, item))
            return End::Interrupted;
        if (!bEndStandards(job, item, true))
            return End::Interrupted;
    }
}

bool CSeries::bLoadAndMeasure(CMonitorJob& job, const SSeriesItem& item)
{
    const CUVInstrParameters& instr = m_method.m_instr;
    vShowItem(job, item);

    bool bGoesOn = bLoad(job, item) &&
                   (!instr.m_bZeroInst || (job.bGoToWavelength(instr.m_dZeroWL) && job.bAutoZero())) &&
                   job.bTimeDelay(instr.m_iDelay * 1s);
    const auto& points = m_method.m_xyStage.m_coords;
    for (int i = 0; bGoesOn && i < (bVisitsPoints() ? std::ssize(points) : 1); ++i)
    {
        if (bVisitsPoints() && bMovesStage())
            bGoesOn = job.bMoveStage({StageCommand::Move, points[i]});
        else if (bVisitsPoints())
            bGoesOn =
                job.bConfirm<CWaitSampleDlg>(sFormat("X %.1f, Y %.1f", points[i].x, points[i].y), item.iNumber - 1);
        bGoesOn = bGoesOn && bMeasure(job, item, i);
    }
    vEndItem(job, item, bGoesOn);
    m_last = item;
    return bGoesOn;
}

void CSeries::vShowItem(CMonitorJob& job, const SSeriesItem& item) const
{
    const CUVInstrParameters& instr = m_method.m_instr;
    const bool bInCell = instr.bHas(Feature::BlankCell) && instr.iGetCellCount() > 0;
    const MeasuredKind kind = item.bStandard ? (bInCell ? MeasuredKind::StandardInCell : MeasuredKind::Standard)
                                             : (bInCell ? MeasuredKind::SampleInCell : MeasuredKind::Sample);
    job.vShowCurrentSample(kind, std::abs(item.iNumber), item.iReplicate + 1);
}

bool CSeries::bAskToInsert(CMonitorJob& job, const SSeriesItem& item, bool bRemeasure) const
{
    QString sName = item.entry.m_sName;
    if (iCellsInTurn() > 0 && (bRemeasure || item.iPlace < 0))
    {
        const QString sCell = iCellOf(item) == 0 ? IDS_CELL_A.sText() : QString::number(iCellOf(item));
        sName += sFormat(sName.isEmpty() ? "%s %s" : ", %s %s", IDS_CELL, sCell);
    }
    if (item.bStandard)
        return job.bConfirm<CWaitStandardDlg>(sName, item.iNumber - 1);
    if (bRemeasure || item.iNumber <= 0)
        return job.bConfirm<CNextSampleDlgNoSampTbl>(sName, item.iNumber, bRemeasure);
    return job.bConfirm<CWaitSampleDlg>(sName, item.iNumber - 1);
}

int CSeries::iCellsInTurn() const
{
    const CUVInstrParameters& instr = m_method.m_instr;
    if (instr.m_multiCell.m_iCellMode != CMultiCellParam::CellMode::Auto || instr.bIsMultiCellTimeScan())
        return 0;
    const int iSampleCells = instr.iGetCellCount() - (instr.bHas(Feature::BlankCell) ? 1 : 0);
    return std::max(0, std::min(instr.m_multiCell.m_iCells, iSampleCells));
}

int CSeries::iCellOf(const SSeriesItem& item) const
{
    if (item.iPlace >= 0)
        return 1 + item.iPlace % iCellsInTurn();
    return item.iNumber == SPhotSample::kBlank && m_method.m_instr.bHas(Feature::BlankCell) ? 0 : 1;
}

bool CSeries::bMovesStage() const
{
    return m_method.m_instr.m_iSamplingDevice == SamplingDevice::XYStage && !m_method.m_bXYStageManual &&
           CXYStageParam::bControllable();
}

bool CSeries::bNeedsPrompt(const SSeriesItem& item) const
{
    const CUVInstrParameters& instr = m_method.m_instr;
    if (instr.m_iSamplingDevice == SamplingDevice::AutoSampler)
        return false;
    // The positioner is filled once for each round.
    if (iCellsInTurn() > 0 && item.iPlace >= 0)
        return item.iPlace % iCellsInTurn() == 0 && item.iReplicate <= 0;
    return m_method.bIsPhotometry() || instr.m_bUseSampleTable || instr.m_iSamplingDevice != SamplingDevice::None;
}

CSeries::Next CSeries::Prompt(CMonitorJob& job)
{
    const CUVInstrParameters& instr = m_method.m_instr;
    const SSeriesItem item = m_queue.front();
    // The panel names what the prompt asks for, not what was measured last.
    vShowItem(job, item);
    if (bMovesStage() &&
        !job.bMoveStage({.m_iCommand = StageCommand::SamplePosition, .m_iSampleHolder = instr.m_iSampleHolder}))
        return Next::Fail;

    SNextItem prompt{.sTitle = job.Doc().GetTitle(),
                     .sName = item.entry.m_sName,
                     .iNumber = item.iNumber - 1,
                     .iReplicate = item.iReplicate,
                     .bShowRepeat = m_last && m_last->bStandard == item.bStandard,
                     .bShowAutoZero = !m_method.bScansWavelengths(),
                     .bShowCell = instr.bHas(Feature::BlankCell) && instr.iGetCellCount() > 0,
                     .iCurrentCell = job.Instrument().Status().m_iCell,
                     .bShowConfirm = true,
                     .bShowInsert = instr.m_bUseSampleTable && iCellsInTurn() == 0 && item.iReplicate <= 0,
                     .iMeasMode = m_method.iGetMeasMode(),
                     .nXYCoordCount = bVisitsPoints() ? int(m_method.m_xyStage.m_coords.size()) : 0};
    vOffer(prompt);

    PromptChoice choice = PromptChoice::Cancelled;
    bool bConfirm = false;
    int iCell = 0;
    job.bAsk(
        [&]() -> std::unique_ptr<CNextItemDlg> {
            if (item.bStandard)
                return std::make_unique<CNextStandardDlg>(prompt);
            return std::make_unique<CNextSampleDlg>(prompt);
        },
        [&](const CNextItemDlg& dialog) {
            std::tie(choice, bConfirm, iCell) = std::tuple(dialog.Answer(), dialog.m_bConfirm, dialog.m_iCell);
        });

    const Next next = Act(job, choice, iCell);
    if (next != Next::Measure || choice == PromptChoice::Key || !bConfirm)
        return next;
    if (bAskToInsert(job, m_queue.front()))
        return Next::Measure;
    if (choice == PromptChoice::Repeat)
        m_queue.pop_front();
    return Next::AskAgain;
}

CSeries::Next CSeries::Act(CMonitorJob& job, PromptChoice choice, int iCell)
{
    const auto askAgainIf = [](bool bDone) { return bDone ? Next::AskAgain : Next::Fail; };
    switch (choice)
    {
    case PromptChoice::Continue:
    case PromptChoice::Key: return Next::Measure;
    case PromptChoice::Repeat: m_queue.push_front(*m_last); return Next::Measure;
    case PromptChoice::Skip: {
        const SSeriesItem skipped = m_queue.front();
        while (!m_queue.empty() && m_queue.front().bIsSameSample(skipped))
            m_queue.pop_front();
        return askAgainIf(bEndStandards(job, skipped, false));
    }
    case PromptChoice::Insert: {
        CUVSampleEntry entry;
        if (job.bAsk([&] { return std::make_unique<CNewSampleDialog>(job.Doc().GetTitle()); },
                     [&](const CNewSampleDialog& dialog) {
                         entry = {dialog.m_strSampleName, dialog.m_strComment};
                     }))
            vInsert(job, entry);
        return Next::AskAgain;
    }
    case PromptChoice::Blank: return askAgainIf(bMeasureBlank(job));
    case PromptChoice::AutoZero: return askAgainIf(job.bZeroForMethod());
    case PromptChoice::Cell: return askAgainIf(job.bMoveCell(iCell));
    case PromptChoice::Cancelled: break;
    }
    return Next::Pause;
}

bool CSeries::bEndStandards(CMonitorJob& job, const SSeriesItem& last, bool bMeasured)
{
    const bool bWasLastStandard = last.bStandard && (m_queue.empty() || !m_queue.front().bStandard);
    if (!bWasLastStandard || m_method.m_instr.m_iSamplingDevice == SamplingDevice::AutoSampler)
        return true;
    for (;; bMeasured = true)
    {
        PromptChoice choice = PromptChoice::Continue;
        if (!job.bAsk(
                [&] {
                    return std::make_unique<CLastStandardDlg>(job.Doc().GetTitle(), last.entry.m_sName,
                                                              last.iNumber - 1, bMeasured);
                },
                [&](const CLastStandardDlg& dialog) { choice = dialog.Answer(); }))
            return false;
        if (choice != PromptChoice::Repeat)
            return true;
        if (!bLoadAndMeasure(job, last))
            return false;
    }
}

bool CSeries::bLoad(CMonitorJob& job, const SSeriesItem& item)
{
    const CUVInstrParameters& instr = m_method.m_instr;
    if (instr.m_iSamplingDevice == SamplingDevice::Sipper)
        return job.bRequest(IDS_SIPPING, &CUVInstrument::iRequestSip, instr.m_sipper);
    if (iCellsInTurn() > 0)
        return job.bMoveCell(iCellOf(item));
    const int iVial = iVialOf(item);
    if (iVial == 0)
        return true;

    CAutoSamplerInstrument* pSampler = job.Instrument().m_pAutoSampler;
    if (!pSampler)
        return job.bFailNotResponding(sSamplingDeviceName(SamplingDevice::AutoSampler));
    const bool bReady = m_lastVial ? job.bTimeDelay(*m_lastVial + instr.m_rt900.m_dCycleTime * 1min - CClock::Now())
                                   : job.bRequest(IDS_INITIALIZING, *pSampler,
                                                  [&](CEvent& done) { return pSampler->iRequestInitialization(done); });
    m_lastVial = CClock::Now();
    return bReady && job.bRequest(sFormat("Sampling vial %d", iVial), *pSampler,
                                  [&](CEvent& done) { return pSampler->iRequestSample(done, instr.m_rt900, iVial); });
}

int CSeries::iVialOf(const SSeriesItem& item) const
{
    const CUVInstrParameters& instr = m_method.m_instr;
    if (item.iPlace < 0 || instr.m_iSamplingDevice != SamplingDevice::AutoSampler)
        return 0;
    return instr.m_rt900.m_iFirstVial + item.iPlace;
}

// The monitor's commands that start, steer and end a series.

#include "app/Strings.h"
#include "app/Vantrel.h"
#include "instrument/NavigationDialogs.h"
#include "libs/quantitation/ManualStdDlg.h"
#include "monitor/CheckPanel.h"
#include "monitor/MonitorPanes.h"
#include "monitor/PhotometrySeries.h"
#include "monitor/RunSaver.h"
#include "monitor/ScanSeries.h"
#include "monitor/Strings.h"
#include "monitor/UVMonitorFrame.h"
#include "monitor/UVMonitorView.h"

namespace
{
/// A measurement out of turn leaves the series paused, unless Stop or a failure has ended it.
CSeries::End EndAfter(bool bDone)
{
    return bDone ? CSeries::End::Paused : CSeries::End::Interrupted;
}
} // namespace

void CUVMonitorView::vMapSeriesCommands()
{
    const auto pauses = [this] { return m_pOpenSeries != nullptr; };
    const auto changed = [this] {
        Doc().m_bUnsavedPhotometry = true;
        Doc().vShowPhotometry();
    };
    vMapOperation(Command::StartSeries, [this] { vStartSeries(false); });
    On(Command::StopCommand, &CUVMonitorView::OnStopCommand).Enabled(&CUVMonitorView::bIsJobRunning);
    vMapOperation(
        Command::Remeasure, [this] { OnRemeasure(); }, pauses);
    vMapOperation(
        Command::Interrupt, [this] { OnInterrupt(); }, pauses);
    vMapOperation(
        Command::MeasureBlank,
        [this] {
            vStartPhotometryJob(
                [](CMonitorJob& job, CPhotometrySeries& series) { return EndAfter(series.bMeasureBlank(job)); });
        },
        [=, this] { return pauses() && Method().m_quant.bCalibrates(); });
    // Also off line: ending needs no instrument.
    On(Command::EndSeries, [this] {
        vStartPhotometryJob([](CMonitorJob&, CPhotometrySeries&) { return CSeries::End::Finished; });
    }).Enabled([=, this] { return pauses() && !bIsJobRunning(); });
    On(Command::StandardData, [=, this] { CManualStdDlg(Doc().PhotometryRun(), changed).DoModal(); }).Enabled([this] {
        return !bIsJobRunning() && Doc().PhotometryRun().m_standards.bHasReadings();
    });
    On(Command::EditSampleName, [=, this] {
        CEditSampNameDlg(Doc().PhotometryRun().m_unknowns, changed).DoModal();
    }).Enabled([this] {
        return !bIsJobRunning() && Method().bIsPhotometry() && !Method().m_instr.m_bUseSampleTable &&
               Doc().PhotometryRun().m_unknowns.bHasReadings();
    });
}

QString CUVMonitorView::sCheckSeries() const
{
    if (const CCheckPanel* pPanel = Frame().pGetGLPMeasurementBar(); pPanel && bIsGLPMode())
        return pPanel->sCheckSequence();
    const CUVMethod& method = Method();
    const CUVInstrParameters& instr = method.m_instr;
    const auto iSamples = std::ssize(Doc().pGetSampleTable()->m_entries);
    if (const CMethodCheck fault = method.Check())
        return fault->sMessage;
    if (instr.m_bUseSampleTable && iSamples == 0)
        return IDS_NO_SAMPLES.sText().section('\n', 0, 0);
    if (method.bVisitsPoints() && method.m_xyStage.m_coords.empty())
        return "No positions on the XY stage have been defined.";
    const auto iStandards =
        method.bIsPhotometry() && method.m_quant.bUsesStandards() ? std::ssize(method.m_quant.m_standards) : 0;
    if (instr.m_iSamplingDevice == SamplingDevice::AutoSampler &&
        instr.m_rt900.m_iFirstVial - 1 + iStandards + iSamples > CRT900Parameters::kVials)
        return sFormat("The series does not fit into the %d vials of the rack.", CRT900Parameters::kVials);
    if (method.m_monitor.m_bDataWindow && theApp().bIsWindowLimitReached())
        return IDS_WINDOW_LIMIT;
    return {};
}

void CUVMonitorView::vStartSeries(bool bByKey)
{
    if (CCheckPanel* pPanel = Frame().pGetGLPMeasurementBar(); pPanel && bIsGLPMode())
        return pPanel->vStartSequence();
    if (!m_pOpenSeries)
    {
        const bool bLacksPoints = Method().bVisitsPoints() && Method().m_xyStage.m_coords.empty();
        if (!bEnsureSamples() || (bLacksPoints && !bEditPoints()))
            return;
        if (const QString sFault = sCheckSeries(); !sFault.isEmpty())
        {
            vWarn(sFault);
            return;
        }
    }
    if (Method().bIsPhotometry())
    {
        if (m_pOpenSeries || bOpenPhotometrySeries())
            vRunPhotometrySeries();
        return;
    }
    // With a table the analyst is told which sample comes first, also after the key.
    bStartJob([bReady = bByKey && !Method().m_instr.m_bUseSampleTable](CMonitorJob& job) {
        CScanSeries(job.Method(), *job.Doc().pGetSampleTable(), job.Doc().m_iUnnamedSamples).Run(job, bReady);
    });
}

bool CUVMonitorView::bEnsureSamples()
{
    while (Method().m_instr.m_bUseSampleTable && Doc().pGetSampleTable()->m_entries.empty())
        if (Ask(IDS_NO_SAMPLES) != Answer::Yes || !bEditSampleTable())
            return false;
    return true;
}

bool CUVMonitorView::bOpenPhotometrySeries()
{
    if (!bOfferToSavePhotometry())
        return false;
    std::optional<CPhotParamsObj> curve;
    if (const CPhotometryRun& last = Doc().PhotometryRun(); last.m_standards.bHasReadings())
    {
        CGotoSampleDlg dialog(Doc().GetTitle());
        if (!dialog.DoModal())
            return false;
        if (dialog.m_bGoToSamples)
            curve = last.ToRecord();
    }
    Doc().vNewPhotometryRun(curve);
    // Until the series comes to its end.
    Doc().PhotometryRun().m_settings.m_bComplete = false;
    m_pOpenSeries = std::make_unique<CPhotometrySeries>(Method(), Doc().PhotometryRun(), !curve);
    m_pOpenSeries->m_onMeasured = [this](PhotSubject subject, int iRow, int iIndex) {
        m_pPanes->vSelect({subject, iRow, iIndex});
    };
    m_iLastInterrupt = 0;
    return true;
}

void CUVMonitorView::vRunPhotometrySeries()
{
    vStartPhotometryJob([](CMonitorJob& job, CPhotometrySeries& series) { return series.Run(job); });
}

void CUVMonitorView::vStartPhotometryJob(std::function<CSeries::End(CMonitorJob&, CPhotometrySeries&)> step)
{
    bStartJob([this, step = std::move(step), &series = *m_pOpenSeries](CMonitorJob& job) {
        const CSeries::End end = step(job, series);
        if (end == CSeries::End::Paused)
            return;
        // Stop and failures cut the run short; the end of its table, or End, completes it.
        job.Gate().bCall([&] { job.Doc().PhotometryRun().m_settings.m_bComplete = end == CSeries::End::Finished; });
        bSavePhotometryData(job.Doc(), job.Gate());
        job.Gate().bCall([this] { m_pOpenSeries.reset(); });
    });
}

void CUVMonitorView::OnRemeasure()
{
    const auto selected = m_pPanes->Selected();
    if (!selected || Doc()
                         .PhotometryRun()
                         .Series(selected->subject)
                         .Measurement(selected->iRow, selected->iIndex)
                         .m_readings.empty())
    {
        vInform("Select the measurement to repeat in the list.");
        return;
    }
    vStartPhotometryJob([selected](CMonitorJob& job, CPhotometrySeries& series) {
        return EndAfter(series.bRemeasure(job, selected->subject, selected->iRow, selected->iIndex));
    });
}

void CUVMonitorView::OnInterrupt()
{
    CPhotoIntSampDlg dialog;
    dialog.m_nMax = 30000;
    dialog.m_iSampleNo = std::min(m_iLastInterrupt + 1, dialog.m_nMax);
    if (!dialog.DoModal())
        return;
    m_iLastInterrupt = dialog.m_iSampleNo;
    vStartPhotometryJob([iNumber = dialog.m_iSampleNo](CMonitorJob& job, CPhotometrySeries& series) {
        return EndAfter(series.bMeasureInterrupt(job, iNumber));
    });
}

// Work that other threads hand to the user-interface thread.

#include "app/Vantrel.h"

#include "app/Monitor.h"
#include "framework/CrossThread.h"
#include "framework/MessageBox.h"
#include "libs/utility/LogDatabase.h"

#include <QScopedValueRollback>

void CVantrel::vSetOpenRunFile(int iOptions, std::unique_ptr<COpenDocParams> pRun)
{
    m_runs.vPush({iOptions, std::move(pRun)});
    vPostWorkItems();
}

void CVantrel::vQueueMonitorUpdate(SMonitorUpdateParam item)
{
    m_monitorUpdates.vPush(std::move(item));
    vPostWorkItems();
}

void CVantrel::vQueueGLPRecord(CUVGLPRecord record)
{
    m_glpRecords.vPush(std::move(record));
    vPostWorkItems();
}

void CVantrel::vRecordErrorLog(CUVEventRecord record)
{
    m_eventRecords.vPush(std::move(record));
    vPostWorkItems();
}

void CVantrel::vPostWorkItems()
{
    // The items themselves are handed over under their queues' locks.
    vHandOver(this, [this] { QMetaObject::invokeMethod(this, &CVantrel::vTakeWorkItems, Qt::QueuedConnection); });
}

void CVantrel::vTakeWorkItems()
{
    vOpenPendingRuns();
    while (const auto update = m_monitorUpdates.Take())
        vUpdateMonitor(*update);
    while (const auto record = m_glpRecords.Take())
        CUVGLPDatabase().vAddTableRecord(*record);
    while (const auto record = m_eventRecords.Take())
        CUVEventDatabase().vAddTableRecord(*record);
}

void CVantrel::vOpenPendingRuns()
{
    // Opening a run can show a dialog, under which events go on arriving: the next run waits for its turn.
    if (m_bOpeningRun)
        return;
    // What the hand-over has to tell, it tells after the runs are open, so that they are not held up until it is read.
    CHeldMessages told;
    {
        const QScopedValueRollback opening(m_bOpeningRun, true);
        while (const auto run = m_runs.Take())
            if (m_hooks.openRun && GetMainWnd())
                m_hooks.openRun(run->iOptions, *run->pRun);
    }
    told.vShowLater();
}

void CVantrel::vUpdateMonitor(const SMonitorUpdateParam& item) const
{
    const auto bShowsIt = [&](const CMonitorDocBase* pMonitor) { return pMonitor->pGetMonitorView() == item.pView; };
    if (item.pView && std::ranges::any_of(m_monitors, bShowsIt))
        item.pView->vResetGraph();
    if (item.pDoneEvent)
        item.pDoneEvent->SetEvent();
}

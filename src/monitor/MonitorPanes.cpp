#include "monitor/MonitorPanes.h"

#include "libs/graph/Graph2DView.h"
#include "libs/quantitation/PhotLists.h"
#include "monitor/UVMonitorDoc.h"

#include <QAbstractItemView>

CMonitorPanes::CMonitorPanes(CUVMonitorDoc& doc)
    : QSplitter(Qt::Vertical), m_doc(doc), m_pUpper(new QSplitter(this)), m_pStandards(new CUVStandardList(m_pUpper)),
      m_pCalibration(new CGraph2DView(m_pUpper)), m_pScan(new CGraph2DView(m_pUpper)),
      m_pSamples(new CUVUnknownList(this))
{
    setChildrenCollapsible(false);
    m_pUpper->setChildrenCollapsible(false);
    m_pCalibration->vSetGraphs(&doc.CalibGraph());
    m_pScan->vSetGraphs(&doc.Graph());
    for (CGraph2DView* pGraph : {m_pCalibration, m_pScan})
    {
        pGraph->vSetHost(GraphHost::Plain);
        pGraph->vShowTrace(false);
    }
    for (const PhotSubject subject : {PhotSubject::Standards, PhotSubject::Samples})
        connect(ListOf(subject).findChild<QAbstractItemView*>(), &QAbstractItemView::pressed, this,
                [this, subject] { m_current = subject; });
}

void CMonitorPanes::vArrange()
{
    constexpr int kEqualShare = 2000;
    const CUVMethod& method = m_doc.Method();
    const bool bPhotometry = method.bIsPhotometry();
    const bool bScans = !bPhotometry || method.m_quant.bScans();
    const bool bCalibrates = bPhotometry && method.m_quant.bCalibrates();
    m_pStandards->setVisible(bPhotometry && method.m_quant.bUsesStandards());
    m_pCalibration->setVisible(bCalibrates);
    m_pScan->setVisible(bScans);
    m_pUpper->setVisible(bScans || bCalibrates);
    m_pSamples->setVisible(bPhotometry);
    for (QSplitter* pSplitter : {m_pUpper, static_cast<QSplitter*>(this)})
        pSplitter->setSizes(QList<int>(pSplitter->count(), kEqualShare));
}

void CMonitorPanes::vRefreshLists()
{
    for (CPhotList* pList : {m_pStandards, m_pSamples})
        pList->vSetRun(&m_doc.PhotometryRun());
}

void CMonitorPanes::vSelect(const SMeasurement& measurement)
{
    m_current = measurement.subject;
    ListOf(m_current).vShowMeasurement(measurement.iRow, measurement.iIndex);
}

std::optional<CMonitorPanes::SMeasurement> CMonitorPanes::Selected() const
{
    const auto row = ListOf(m_current).SelectedMeasurement();
    return row ? std::optional(SMeasurement{m_current, row->iSample, row->iIndex}) : std::nullopt;
}

CGraph2DView* CMonitorPanes::pMainGraph() const
{
    return m_pScan->isVisibleTo(this) ? m_pScan : m_pCalibration->isVisibleTo(this) ? m_pCalibration : nullptr;
}

CPhotList& CMonitorPanes::ListOf(PhotSubject subject) const
{
    return subject == PhotSubject::Standards ? *m_pStandards : *m_pSamples;
}

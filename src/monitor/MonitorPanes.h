#pragma once

#include "libs/quantitation/PhotometryRun.h"

#include <QSplitter>

class CGraph2DView;
class CPhotList;
class CUVMonitorDoc;

/// What the monitor shows of a run: the live graph, and in photometry the calibration and the two lists.
class CMonitorPanes : public QSplitter
{
public:
    struct SMeasurement
    {
        PhotSubject subject;
        int iRow;
        int iIndex;
    };

    explicit CMonitorPanes(CUVMonitorDoc& doc);

    /// Shows the panes that the method calls for.
    void vArrange();
    void vRefreshLists();
    void vSelect(const SMeasurement& measurement);
    /// The selected row of the list that was last clicked or added to.
    std::optional<SMeasurement> Selected() const;
    /// The graph that the commands of the axes act on; null if none is shown.
    CGraph2DView* pMainGraph() const;

private:
    CPhotList& ListOf(PhotSubject subject) const;

    CUVMonitorDoc& m_doc;
    QSplitter* m_pUpper;
    CPhotList* m_pStandards;
    CGraph2DView* m_pCalibration;
    CGraph2DView* m_pScan;
    CPhotList* m_pSamples;
    PhotSubject m_current = PhotSubject::Samples;
};

#include "modes/photometry/UVStandardListView.h"

#include "framework/ResourceString.h"
#include "libs/quantitation/ManualStdDlg.h"
#include "modes/photometry/PaneCommands.h"
#include "modes/photometry/UVPhotometryDoc.h"

CUVStandardListView::CUVStandardListView()
{
    vMapPaneCommands(*this, PhotSubject::Standards, PhotSubject::Standards);
    vMapSpectrumCommand(*this, PhotSubject::Standards, [this](int iStandard, int iRep) {
        const QString& sOwnName = m_pRun->m_standards.Sample(iStandard).m_sName;
        const QString sName = sOwnName.isEmpty() ? QString::number(iStandard + 1) : sOwnName;
        return m_pRun->m_standards.iGetNumMeasurements() < 2 ? sName : sFormat("%s - %d", sName, iRep + 1);
    });
}

void CUVStandardListView::OnUpdate(CView*, int)
{
    vSetRun(&PhotometryDocOf(*this).Run());
}

void CUVStandardListView::vEditStandardsConc()
{
    CUVPhotometryDoc& document = PhotometryDocOf(*this);
    CManualStdDlg(document.Run(), [&document] {
        document.vRecalculate();
        document.pGetGraph()->vRescaleAxes();
    }).DoModal();
}

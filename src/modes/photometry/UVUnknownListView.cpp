#include "modes/photometry/UVUnknownListView.h"

#include "app/Vantrel.h"
#include "framework/MessageBox.h"
#include "framework/Strings.h"
#include "modes/photometry/PaneCommands.h"
#include "modes/photometry/PhotSampTblProp.h"
#include "modes/photometry/Strings.h"
#include "modes/photometry/UVPhotometryDoc.h"
#include "modes/scan/SaveData.h"
#include "report/ReportLink.h"

#include <QTemporaryDir>

CUVUnknownListView::CUVUnknownListView()
{
    vMapPaneCommands(*this, PhotSubject::Samples, PhotSubject::Samples);
    vMapSpectrumCommand(*this, PhotSubject::Samples, [this](int iSample, int iRep) {
        const CUVUnknownData& unknowns = m_pRun->m_unknowns;
        const SPhotSample& sample = unknowns.Sample(iSample);
        if (!m_pRun->m_settings.bUsesSampleTable() || sample.bIsBlank())
            return unknowns.sGetUnkSampName(iSample);
        return unknowns.iGetNumRep() < 2 ? sample.m_sName : sFormat("%s - %d", sample.m_sName, iRep + 1);
    });
}

void CUVUnknownListView::OnUpdate(CView*, int)
{
    vSetRun(&PhotometryDocOf(*this).Run());
}

void CUVUnknownListView::vConcCorrectionFactor()
{
    const CHelpModeScope help(HelpMode::ConcCorrection);
    CPropertySheet sheet(IDS_CONC_CORRECTION_FACTOR);
    sheet.AddPage<CPhotSampTblProp>(PhotometryDocOf(*this));
    sheet.vOfferApply();
    sheet.DoModal();
}

void CUVUnknownListView::vActivateAndReport()
{
    GetParentFrame()->SetActiveView(this);
    vReport(true);
}

void CUVUnknownListView::vReportWithoutPreview()
{
    vReport(false);
}

void CUVUnknownListView::vReport(bool bPreview)
{
    CUVPhotometryDoc& document = PhotometryDocOf(*this);
    const CMethodReportParam& report = document.Run().m_settings.m_report;
    if (report.m_bReportTemplate)
        return vStartDDEReport(
            {.sDDEDocument = report.m_sReportTemplate, .pView = this, .pbReportRunning = &document.m_bReportRunning});
    if (report.m_bExcelReport)
        return vWriteReportFile();

    GetParentFrame()->vEndPreview();
    m_bPrintsReport = true;
    if (bPreview)
        OnFilePrintPreview();
    else
        Print(*this, true, window());
}

void CUVUnknownListView::vWriteReportFile()
{
    const CUVPhotometryDoc& document = PhotometryDocOf(*this);
    // Not beside the data file, where the user may keep a sheet of the same name.
    const QTemporaryDir folder(sJoinPath(sFolder(Folder::Temp), "Report"));
    const QString sPath = sJoinPath(folder.path(), "Report.XLS");
    try
    {
        if (!folder.isValid())
            throw CException(IDS_FOLDER_UNWRITABLE.Format(sFolder(Folder::Temp)));
        document.vSaveText(sPath, ResultForm::Export);
    }
    catch (const CException& error)
    {
        return vTellPlain(sWithCause(sPath + " : " + IDS_PROBLEM_SAVING, error));
    }
    theApp().bOpenReportFile(document.GetPathName(), sPath);
}

bool CUVUnknownListView::OnPreparePrinting(CPrintInfo&)
{
    if (bTakeHeldReport())
        m_bPrintsReport = true;
    return true;
}

void CUVUnknownListView::OnBeginPrinting(QPainter&, CPrintInfo&)
{
    if (m_bPrintsReport)
        m_report.emplace(PhotometryDocOf(*this));
}

void CUVUnknownListView::OnPrint(QPainter& painter, CPrintInfo& info)
{
    if (m_report)
        m_report->vPrintReportPage(painter, info);
    else
        CUVUnknownList::OnPrint(painter, info);
}

void CUVUnknownListView::OnEndPrinting(CPrintInfo&)
{
    m_bPrintsReport = false;
    m_report.reset();
}

void CUVUnknownListView::OnEndPrintPreview(CPrintInfo& info)
{
    if (m_bPrintsReport)
        vHoldReportAfterPreview();
    CUVUnknownList::OnEndPrintPreview(info);
}

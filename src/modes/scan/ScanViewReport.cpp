// The Report command, and the printing of the graph or the report.

#include "app/Vantrel.h"
#include "framework/FrameWnd.h"
#include "framework/MessageBox.h"
#include "framework/Numbers.h"
#include "libs/quantitation/Strings.h"
#include "libs/utility/Folders.h"
#include "modes/scan/ScanView.h"
#include "modes/scan/Strings.h"
#include "report/ReportLink.h"

void CScanView::vActivateAndReport()
{
    if (CFrameWnd* pFrame = GetParentFrame())
        pFrame->SetActiveView(this);
    vReport(PrintJob::Report);
}

void CScanView::vReportWithoutPreview()
{
    vReport(PrintJob::DirectReport);
}

void CScanView::vReport(PrintJob job)
{
    CScanDoc& document = Document();
    const CMethodReportParam& report = document.DataAt(0).ReportParam();
    if (report.m_bReportTemplate && !report.m_sReportTemplate.isEmpty())
    {
        vStartDDEReport(
            {.sDDEDocument = report.m_sReportTemplate, .pView = this, .pbReportRunning = &document.m_bReportRunning});
    }
    else if (report.m_bReportTemplate || report.m_bExcelReport)
        vWriteSheetReport();
    else
    {
        if (CFrameWnd* pFrame = GetParentFrame())
            pFrame->vEndPreview();
        m_printJob = job;
        job == PrintJob::DirectReport ? OnFilePrint() : OnFilePrintPreview();
    }
}

void CScanView::vWriteSheetReport()
{
    const CScanDoc& document = Document();
    QString sText;
    // The apostrophe keeps the sheet from converting the date.
    if (document.DataAt(0).ReportParam().m_bReportDate)
        sText = IDS_REPORT_DATE.sText() + ":\t'" + GetCurrentDateTimeString() + "\n\n";
    sText += document.sGetReportText(document.ReportedData());

    const QString sTextPath = sGetDefName("Rpt", sFolder(Folder::Temp), "XLS");
    try
    {
        vWriteFile(sTextPath, sText.toUtf8());
    }
    catch (const CFileException& error)
    {
        return vTellPlain(sWithCause(sTextPath + " : " + IDS_PROBLEM_SAVING, error));
    }
    theApp().bOpenReportFile(document.GetPathName(), sTextPath);
    vRemoveOwnFile(sTextPath);
}

bool CScanView::bPrintsLandscape() const
{
    return Document().DataAt(0).ReportParam().m_bLandscape;
}

bool CScanView::OnPreparePrinting(CPrintInfo& info)
{
    if (bTakeHeldReport())
        m_printJob = PrintJob::Report;
    if (m_printJob == PrintJob::Graph)
        return CUVSpectrumView::OnPreparePrinting(info);

    info.m_bDirect = m_printJob == PrintJob::DirectReport;
    info.m_orientation = bPrintsLandscape() ? QPageLayout::Landscape : QPageLayout::Portrait;
    return true;
}

void CScanView::OnPrint(QPainter& painter, CPrintInfo& info)
{
    if (m_printJob == PrintJob::Graph)
        CUVSpectrumView::OnPrint(painter, info);
    else if (bPrintsLandscape())
        Document().vPrintLandscapePage(painter, info);
    else
        Document().vPrintReportPage(painter, info, false);
}

void CScanView::OnEndPrinting(CPrintInfo& info)
{
    m_printJob = PrintJob::Graph;
    CUVSpectrumView::OnEndPrinting(info);
}

void CScanView::OnEndPrintPreview(CPrintInfo& info)
{
    if (m_printJob != PrintJob::Graph)
        vHoldReportAfterPreview();
    CUVSpectrumView::OnEndPrintPreview(info);
}

// The report of a scan document, as text and on paper.

#include "framework/LongWork.h"
#include "framework/Numbers.h"
#include "framework/Printing.h"
#include "libs/graph/Strip.h"
#include "libs/quantitation/Strings.h"
#include "libs/spectrum/PageMargins.h"
#include "libs/spectrum/ScanTables.h"
#include "modes/scan/ScanDoc.h"

namespace
{
/// The captions in the margin, and the two lines with which every report begins.
void vPrintHead(CStrip& strip, const CMethodReportParam& report, const QString& sPath)
{
    vPrintFileNameLine(strip.Painter(), strip.Info().m_rectDraw, PageMargins(report, sPath));
    strip.vLine(report.m_bReportDate ? IDS_REPORT_DATE.sText() + ": " + GetCurrentDateTimeString() : QString());
    strip.vSkip();
}

class CDirectReport : public CPrintable
{
public:
    explicit CDirectReport(CScanDoc& document) : m_document(document) {}

    bool OnPreparePrinting(CPrintInfo& info) override
    {
        info.m_strDocName = m_document.GetTitle();
        info.m_orientation = QPageLayout::Portrait;
        return m_document.GetSize() > 0;
    }
    void OnPrint(QPainter& painter, CPrintInfo& info) override { m_document.vPrintReportPage(painter, info, true); }

private:
    CScanDoc& m_document;
};
} // namespace

bool CScanDoc::bWantsDataTable() const
{
    return GetSize() > 0 && DataAt(0).ReportParam().m_bDataTable && !bIsGLP();
}

QString CScanDoc::sGetReportText(const CScanDataList& spectra, ReportText eForm) const
{
    QString sText = bWantsDataTable() ? GetDataTableText(true) : QString();
    if (!sText.isEmpty())
        sText += '\n';
    vInTurn(spectra, [&](const CUVScanData* pData) { sText += sReportText(Report(*pData), eForm); });
    return sText;
}

/// The scans of a validation check belong together, and the last of them carries the judgement.
bool CScanDoc::bReportsLastOnly() const
{
    return bIsGLP() && !bIsOverlay();
}

CScanDataList CScanDoc::ReportedData() const
{
    const CScanDataList visible = VisibleData();
    return bReportsLastOnly() && !visible.empty() ? CScanDataList{visible.back()} : visible;
}

void CScanDoc::vPrintReportPage(QPainter& painter, CPrintInfo& info, bool bDirect)
{
    vPrintMarkedPage(painter, info,
                     bDirect ? SPageMarks{.bHeaderName = false, .bFooterName = false, .bHiddenSpectra = true}
                             : SPageMarks{});
}

void CScanDoc::vPrintMarkedPage(QPainter& painter, CPrintInfo& info, const SPageMarks& marks)
{
    CMethodReportParam report = DataAt(0).ReportParam();
    report.m_header.m_bShow = report.m_header.m_bShow && marks.bHeaderName;
    report.m_footer.m_bShow = report.m_footer.m_bShow && marks.bFooterName;

    CStrip strip(painter, info, report.m_lfPrintFont);
    vPrintHead(strip, report, GetPathName());
    if (report.m_bGraph)
    {
        const int iLines = bFitsHalfPage() ? iHalfPageLines(strip.iLinesPerPage()) : strip.iLinesLeft();
        if (const auto place = strip.Take(std::max(iLines, 1)))
            vDrawAll(painter, *place, report.m_lfPrintFont);
        // A lone trace is named above the graph. Several are named below it, those of a check too: its text reports
        // only the last, which carries the judgement, but the record must tell each trace that it shows.
        if (!bIsArranged() && iGetNumberVisibleGraphs() > 1)
            vDrawLinePtn(strip);
        strip.vSkip();
    }
    if (bWantsDataTable())
        vPrintDataTable(strip);
    const bool bReachesReports = strip.iLastPage() <= info.m_nCurPage;
    // A run through a positioner is reported whole, although a stack can show only ten of its cells.
    const CScanDataList reported = marks.bHiddenSpectra || !CellRows(AllData()).empty() ? AllData() : ReportedData();
    vPrintReports(strip, reported);
    strip.vFinish();
    vPrintPageHeader(painter, info, PageMargins(report, GetPathName()),
                     marks.bNumberTablePages || (bReachesReports && !reported.empty()));
}

void CScanDoc::vPrintLandscapePage(QPainter& painter, CPrintInfo& info)
{
    const CMethodReportParam& report = DataAt(std::max(iGetFirstVisibleGraph(), 0)).ReportParam();
    CStrip strip(painter, info, report.m_lfPrintFont);
    vPrintHead(strip, report, GetPathName());
    vPrintLandscape(strip);
    info.m_nMaxPage = 1;
    vPrintPageHeader(painter, info, PageMargins(report, GetPathName()));
}

bool CScanDoc::bPrintDirect()
{
    CDirectReport pages(*this);
    return Print(pages, true) == PrintResult::Printed;
}

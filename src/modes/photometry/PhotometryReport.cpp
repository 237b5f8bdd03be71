#include "modes/photometry/PhotometryReport.h"

#include "framework/Numbers.h"
#include "libs/graph/Strip.h"
#include "libs/quantitation/PhotCheckResult.h"
#include "libs/quantitation/ResultTable.h"
#include "libs/quantitation/RunBlocks.h"
#include "libs/quantitation/StandardTable.h"
#include "libs/spectrum/PageMargins.h"
#include "modes/photometry/Strings.h"
#include "modes/photometry/UVPhotometryDoc.h"

#include <QPainter>

namespace
{
/// Leaves an empty line, and goes on to the next page unless the block ends above the last line of this one.
void vNextPrintLine(CStrip& strip, int iLines)
{
    strip.vSkip();
    strip.vKeepTogether(std::min(iLines + 1, strip.iLinesPerPage()));
}

constexpr int kLabelGapChars = 2;

/// The widest label of the rows below a block's title, with or without a value, and of those hidden.
int iLabelsWidth(const CStrip& strip, std::span<const SConditionRow> rows, const QStringList& hiddenLabels)
{
    int iWidth = 0;
    for (const SConditionRow& row : rows.subspan(!rows.empty() && rows.front().bIsHeading()))
        iWidth = std::max(iWidth, strip.iTextWidth(row.bIsHeading() ? row.sLabel : row.sLabel + ':'));
    for (const QString& sLabel : hiddenLabels)
        iWidth = std::max(iWidth, strip.iTextWidth(sLabel + ':'));
    return iWidth;
}

/// A heading that comes first is the block's title. The values stand that many of the font's widest characters
/// beyond the widest label, whether it has a value or is hidden.
void vPrintRows(CStrip& strip, std::span<const SConditionRow> rows, int iGapChars = kLabelGapChars,
                const QStringList& hiddenLabels = {})
{
    if (rows.empty())
        return;
    const bool bTitled = rows.front().bIsHeading();
    SCalibFigures::Rows labelled;
    for (const SConditionRow& row : rows.subspan(bTitled))
        labelled.emplace_back(row.bIsHeading() ? row.sLabel : row.sLabel + ':', row.sValue);

    strip.vSetLabelColumn(iGapChars * strip.iMaxCharWidth(), iLabelsWidth(strip, rows, hiddenLabels));
    vNextPrintLine(strip, bTitled + strip.iCountLabelled(labelled));
    if (bTitled)
        strip.vHeading(rows.front().sLabel);
    strip.vLabelled(labelled);
    strip.vSetLabelColumn(strip.iLineHeight());
}

/// The next iFollowing lines belong with the table, and take its last rows along when they do not fit below them.
void vPrintTable(CStrip& strip, const STextTable& table, int iFollowing = 0)
{
    if (table.rows.empty())
        return;
    vNextPrintLine(strip, !table.sTitle.isEmpty() + 1 + static_cast<int>(table.rows.size()) + iFollowing);
    strip.vTable(table, true, 1, iFollowing);
}

void vPrintFigures(CStrip& strip, const SCalibFigures& figures)
{
    if (figures.bIsEmpty())
        return;
    vNextPrintLine(strip, figures.iLineCount());
    // The limits share the column of the other values, also across the table of segments.
    strip.vLabelled(figures.head, 0, figures.limits);
    if (!figures.segments.rows.empty())
        strip.vTable(figures.segments);
    strip.vLabelled(figures.limits, 0, figures.head);
}

/// Keeps the lines of a sample on one page: its replicates or points, its statistics and, when `comment` is given,
/// the comment that goes under the row of each measurement.
STextTable Paged(const CStrip& strip, STextTable table, const std::vector<SPhotRow>& rows,
                 const std::function<QString(int iSample)>& comment = {})
{
    const QString sLabel = IDS_COMMENT.sText() + ':';
    std::vector<QStringList> plain = std::exchange(table.rows, {});
    for (std::size_t uRow = 0; uRow < rows.size() && uRow < plain.size(); ++uRow)
    {
        const int iFirst = int(table.rows.size());
        table.rows.push_back(std::move(plain[uRow]));
        if (uRow > 0 && rows[uRow].iSample != SPhotRow::kNone && rows[uRow].iSample == rows[uRow - 1].iSample)
            table.joined.insert(iFirst);
        if (comment && rows[uRow].bIsMeasurement())
            strip.vAddNote(table, sLabel, comment(rows[uRow].iSample));
        for (int iNote = iFirst + 1; iNote < int(table.rows.size()); ++iNote)
            table.joined.insert(iNote);
    }
    return table;
}
} // namespace

CPhotometryReport::STables CPhotometryReport::MakeTables(const CStrip& strip) const
{
    const CPhotometryRun& run = m_document.Run();
    const CMethodReportParam& report = run.m_settings.m_report;
    STables tables;

    if (const CStandardTable standards(run.m_standards); report.m_bStandards)
    {
        std::function<QString(int)> comment;
        if (report.m_bStandardComment)
            comment = [&](int iStandard) { return run.m_standards.Sample(iStandard).m_sComment; };
        tables.standards = Paged(strip, standards.Listed(), standards.Rows(), comment);
    }
    if (report.m_bSampleTable)
        tables.corrections = CorrectionTable(run.m_unknowns);
    if (report.m_bResults && run.m_pCheck)
        tables.results = run.m_pCheck->ReportTable(run.m_unknowns);
    else if (const CResultTable results(run.m_unknowns); report.m_bResults)
    {
        std::function<QString(int)> comment;
        if (report.m_bSampleComment)
            comment = [&](int iSample) { return run.m_unknowns.GetComment(iSample); };
        tables.results = Paged(strip, results.Page(), results.Rows(), comment);
    }
    return tables;
}

void CPhotometryReport::vPrintTop(CStrip& strip) const
{
    const CMethodReportParam& report = m_document.Run().m_settings.m_report;
    strip.vLine(report.m_bReportDate ? sFormat("%1: %2", IDS_REPORT_DATE, GetCurrentDateTimeString()) : QString());

    CUVCalibGraphVector* pGraph = m_document.pGetGraph();
    if (!report.m_bGraph || !pGraph)
        return;
    strip.vSkip();
    if (const auto place = strip.Take(strip.iLinesPerPage() / 2))
    {
        strip.Painter().save();
        pGraph->vDrawAll(strip.Painter(), *place, strip.Font());
        strip.Painter().restore();
    }
}

void CPhotometryReport::vPrintRunInfo(CStrip& strip) const
{
    // The file's name ends in an ellipsis rather than going on in a second line.
    const CPhotometryRun& run = m_document.Run();
    const QString sName = m_document.sReportedName();
    const QStringList hidden = HiddenRunInfoLabels(run);
    const int iRoom =
        strip.iWidth() - iLabelsWidth(strip, RunInfoRows(run, sName), hidden) - kLabelGapChars * strip.iMaxCharWidth();
    vPrintRows(strip, RunInfoRows(run, strip.sElided(sName, iRoom)), kLabelGapChars, hidden);
}

void CPhotometryReport::vPrintReportPage(QPainter& painter, CPrintInfo& info)
{
    const CPhotometryRun& run = m_document.Run();
    const CMethodReportParam& report = run.m_settings.m_report;
    CStrip strip(painter, info, report.m_lfPrintFont);
    if (!m_tables)
        m_tables = MakeTables(strip);

    vPrintFileNameLine(painter, info.m_rectDraw, PageMargins(report, m_document.GetPathName()));
    vPrintTop(strip);
    vPrintRunInfo(strip);
    if (report.m_bInstrumentBlock)
    {
        // The instrument's few short labels keep their values closer.
        vPrintRows(strip, InstrumentRows(run), 1);
        vPrintRows(strip, ParameterRows(run));
    }
    if (report.m_bAccessory)
        vPrintRows(strip, AccessoryRows(run.m_settings.m_instr));

    vPrintTable(strip, m_tables->standards);
    if (report.m_bCalibration)
        vPrintFigures(strip, SCalibFigures::Of(run, FiguresFor::Report));
    vPrintTable(strip, m_tables->corrections);
    // A check's judgement stands with the table that it judges.
    const QString sSummary = run.m_pCheck ? run.m_pCheck->Summary().join("    ") : QString();
    const int iSummaryLines = sSummary.isEmpty() ? 0 : strip.iCountWrapped(sSummary);
    // The gap, the judgement and the line that is kept free below a block.
    vPrintTable(strip, m_tables->results, iSummaryLines > 0 ? 1 + iSummaryLines + 1 : 0);
    if (iSummaryLines > 0)
    {
        vNextPrintLine(strip, iSummaryLines);
        strip.vWrapped(sSummary);
    }

    strip.vFinish();
    vPrintPageHeader(painter, info, PageMargins(report, m_document.GetPathName()));
}

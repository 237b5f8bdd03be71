#include "libs/spectrum/ScanReport.h"

#include "libs/graph/Strip.h"
#include "libs/method/MethodOptions.h"

#include <algorithm>

namespace
{

using Kind = SReportBlock::Kind;

// A few labelled values are not worth dividing between two pages.
constexpr int kShortBlockRows = 8;

bool bHasLabels(const SReportBlock& block)
{
    return block.eKind == Kind::Fields || block.eKind == Kind::Words;
}

QString sTextLine(const SReportBlock& block, QStringList cells, ReportText eForm)
{
    std::ranges::transform(cells, cells.begin(), sAsCell);
    const auto vProtect = [&](qsizetype nCell) {
        if (eForm == ReportText::Sheet && nCell < cells.size() && !cells[nCell].isEmpty())
            cells[nCell].prepend('\'');
    };
    if (block.eKind == Kind::Words)
        vProtect(1);
    if (block.eKind == Kind::Table)
        std::ranges::for_each(block.leftColumns, vProtect);
    if (bHasLabels(block) && cells.size() > 1)
        cells[0] += ':';
    return cells.join('\t') + '\n';
}

void vPrintFields(CStrip& strip, const SReportBlock& block)
{
    const int iIndent = block.sTitle.isEmpty() ? 0 : strip.iLineHeight();
    const bool bHasHeadings = std::ranges::any_of(block.rows, [](const QStringList& row) { return row.size() == 1; });
    const int iFieldIndent = bHasHeadings ? 2 * iIndent : iIndent;
    for (auto row = block.rows.begin(); row != block.rows.end();)
    {
        const auto heading = row;
        if (row->size() == 1)
            ++row;
        std::vector<std::pair<QString, QString>> fields;
        for (; row != block.rows.end() && row->size() != 1; ++row)
            fields.emplace_back(row->value(0) + ':', row->value(1));
        if (heading->size() == 1)
        {
            // A step stays on one page with its few values.
            const int iLines = strip.iCountLabelled(fields, iFieldIndent);
            strip.vKeepTogether(1 + (iLines <= kShortBlockRows ? iLines : 1));
            strip.vLine(heading->front(), iIndent);
        }
        strip.vLabelled(fields, iFieldIndent);
    }
}

/// Prints as many copies of the list's columns side by side as the page has room for.
void vPrintList(CStrip& strip, const SReportBlock& list)
{
    QString sLongest;
    for (const QStringList& row : list.rows)
        for (const QString& sCell : row)
            if (sCell.size() > sLongest.size())
                sLongest = sCell;
    int iCellWidth = strip.iTextWidth(sLongest);
    for (const QString& sHeading : list.headings)
        iCellWidth = std::max(iCellWidth, strip.iTextWidth(sHeading));
    iCellWidth += strip.iLineHeight() / 2;

    const int iEntryWidth = list.iColumnCount() * iCellWidth + 2 * strip.iLineHeight();
    const int iAcross = std::max(1, strip.iWidth() / iEntryWidth);
    const auto vDrawEntry = [&](const QRect& line, int iPlace, const QStringList& cells) {
        for (int i = 0; i < cells.size(); ++i)
            strip.vDrawText(
                {line.left() + iPlace * iEntryWidth + i * iCellWidth, line.top(), iCellWidth, line.height()}, cells[i],
                Qt::AlignRight);
    };

    const bool bDownwards = CReportOptions().m_iListDirection == CReportOptions::ListDirection::Vertical;
    for (std::span rest(list.rows); !rest.empty();)
    {
        strip.vKeepTogether(2);
        const int iCount = std::min(static_cast<int>(rest.size()), std::max(1, strip.iLinesLeft() - 1) * iAcross);
        const int iLines = (iCount + iAcross - 1) / iAcross;
        const int iUsed = bDownwards ? (iCount + iLines - 1) / iLines : std::min(iCount, iAcross);

        if (const auto line = strip.Take())
            for (int iPlace = 0; iPlace < iUsed; ++iPlace)
                vDrawEntry(*line, iPlace, list.headings);
        strip.vTakeEach(iLines, [&](int iLine, const QRect& line) {
            for (int iPlace = 0; iPlace < iUsed; ++iPlace)
                if (const int iRow = bDownwards ? iPlace * iLines + iLine : iLine * iAcross + iPlace; iRow < iCount)
                    vDrawEntry(line, iPlace, rest[iRow]);
        });
        rest = rest.subspan(iCount);
    }
}

} // namespace

QString sAsCell(QString sText)
{
    return sText.replace('\t', ' ').replace("\r\n", " ").replace('\n', ' ').replace('\r', ' ');
}

QString sReportText(const CScanReport& report, ReportText eForm)
{
    QString sText;
    for (const SReportBlock& block : report)
    {
        if (!block.sTitle.isEmpty())
            sText += sAsCell(block.sTitle) + '\n';
        if (!block.headings.isEmpty())
            sText += sTextLine(block, block.headings, ReportText::Plain);
        for (const QStringList& row : block.rows)
            sText += sTextLine(block, row, eForm);
        sText += '\n';
    }
    return sText;
}

void vPrintReport(CStrip& strip, const CScanReport& report)
{
    // A title, a line of headings and a first row.
    constexpr int kOpeningLines = 3;
    for (const SReportBlock& block : report)
    {
        strip.vSkip();
        const int iRows = int(block.rows.size());
        const bool bWhole = bHasLabels(block) && iRows <= kShortBlockRows;
        strip.vKeepTogether(std::max(kOpeningLines, bWhole ? iRows + !block.sTitle.isEmpty() : 0));
        if (!block.sTitle.isEmpty())
            strip.vHeading(block.sTitle);

        if (bHasLabels(block))
            vPrintFields(strip, block);
        else if (block.eKind == Kind::List)
            vPrintList(strip, block);
        else
            strip.vTable({{}, block.headings, block.rows, block.leftColumns}, true);
    }
}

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

/// Labelled values in groups under their headings, with one column of values for the whole block. The block breaks
/// only where at least a few of its lines follow, and goes on under its title again.
void vPrintFields(CStrip& strip, const SReportBlock& block)
{
    // The fewest lines of a block that may stand at the top of a page.
    constexpr int kLastLines = 3;

    struct SGroup
    {
        QString sHeading;
        CStrip::Labelled fields;
    };
    std::vector<SGroup> groups;
    CStrip::Labelled all;
    for (const QStringList& row : block.rows)
    {
        if (row.size() == 1 || groups.empty())
            groups.emplace_back();
        if (row.size() == 1)
            groups.back().sHeading = row.front();
        else
        {
            all.emplace_back(row.value(0) + ':', row.value(1));
            groups.back().fields.push_back(all.back());
        }
    }

    const int iIndent = block.sTitle.isEmpty() ? 0 : strip.iLineHeight();
    const bool bHasHeadings =
        std::ranges::any_of(groups, [](const SGroup& group) { return !group.sHeading.isEmpty(); });
    const int iFieldIndent = bHasHeadings ? 2 * iIndent : iIndent;
    const auto iLines = [&](std::span<const std::pair<QString, QString>> fields) {
        return strip.iCountLabelled({fields.begin(), fields.end()}, iFieldIndent, all);
    };
    // Whether the page broke by itself or was turned here, the block goes on under its title.
    const auto vTitleOnNewPage = [&] {
        if (!block.sTitle.isEmpty() && strip.iPage() != strip.iLastPage())
            strip.vHeading(block.sTitle);
    };
    int iRest = 0;
    for (const SGroup& group : groups)
        iRest += !group.sHeading.isEmpty() + iLines(group.fields);

    for (const SGroup& group : groups)
    {
        if (!group.sHeading.isEmpty())
        {
            // A step stays on one page with its few values, and any heading with its first.
            const int iOwn = iLines(group.fields);
            if (const int iWith = 1 + (iOwn <= kShortBlockRows ? iOwn : std::min(iOwn, 2));
                iWith > strip.iLinesLeft() && strip.iLinesLeft() < strip.iLinesPerPage())
                strip.vNewPage();
            vTitleOnNewPage();
            strip.vLine(group.sHeading, iIndent);
            --iRest;
        }
        for (std::span rest(group.fields); !rest.empty();)
        {
            vTitleOnNewPage();
            // As many values as fit, unless too few of the block's lines would follow them onto the next page.
            size_t nFit = rest.size();
            if (iRest > strip.iLinesLeft())
            {
                while (nFit > 0 && iLines(rest.first(nFit)) > strip.iLinesLeft())
                    --nFit;
                size_t nKept = nFit;
                while (nKept > 0 && iRest - iLines(rest.first(nKept)) < kLastLines)
                    --nKept;
                // A page that holds nothing of the block but its title takes what fits, whatever follows.
                const bool bFresh = strip.iLinesLeft() >= strip.iLinesPerPage() - 1;
                nFit = nKept > 0 || !bFresh ? nKept : std::max<size_t>(nFit, 1);
            }
            if (nFit > 0)
            {
                const int iTaken = iLines(rest.first(nFit));
                strip.vLabelled({rest.begin(), rest.begin() + nFit}, iFieldIndent, all);
                iRest -= iTaken;
                rest = rest.subspan(nFit);
            }
            if (!rest.empty())
                strip.vNewPage();
        }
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

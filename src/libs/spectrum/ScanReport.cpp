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

/// The lines that the heading of a step keeps on its page: itself with all of a few values, or with the first two.
int iWithHeading(int iValueLines)
{
    return 1 + (iValueLines <= kShortBlockRows ? iValueLines : std::min(iValueLines, 2));
}

int iWholeLines(const SReportBlock& block)
{
    return !block.sTitle.isEmpty() + !block.headings.isEmpty() + int(block.rows.size());
}

/// A block of labels under one heading, such as a single step of processing, whose values stay on one page with it.
bool bOneShortStep(const SReportBlock& block)
{
    const auto bIsHeading = [](const QStringList& row) { return row.size() == 1; };
    return bHasLabels(block) && !block.rows.empty() && bIsHeading(block.rows.front()) &&
           std::ranges::count_if(block.rows, bIsHeading) == 1 && std::ssize(block.rows) - 1 <= kShortBlockRows;
}

/// The lines with which a block must begin a page: a short block of labels whole, the heading of the first step with
/// the values that go with it, or a title, a line of headings and a first row.
int iOpeningLines(const SReportBlock& block)
{
    constexpr int kOpeningLines = 3;
    if (!bHasLabels(block))
        return kOpeningLines;
    if (std::ssize(block.rows) <= kShortBlockRows)
        return std::max(kOpeningLines, iWholeLines(block));
    if (block.rows.front().size() != 1)
        return kOpeningLines;
    const auto values = std::ranges::find_if(block.rows.begin() + 1, block.rows.end(),
                                             [](const QStringList& row) { return row.size() == 1; });
    return std::max(kOpeningLines, !block.sTitle.isEmpty() + iWithHeading(int(values - block.rows.begin()) - 1));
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
/// only where at least a few of its lines follow, and goes on under its title again. The lines that are to follow the
/// block on its last page take a few of its lines with them when they do not fit below it.
void vPrintFields(CStrip& strip, const SReportBlock& block, int iFollowing)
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
            // A step stays on one page with its few values, and any heading with its first. A last short step also
            // stays with what follows the block.
            const int iOwn = iLines(group.fields);
            int iWith = iWithHeading(iOwn);
            if (&group == &groups.back() && iOwn <= kShortBlockRows && iWith + iFollowing <= strip.iLinesPerPage())
                iWith += iFollowing;
            if (iWith > strip.iLinesLeft() && strip.iLinesLeft() < strip.iLinesPerPage())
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
            if (iRest + iFollowing > strip.iLinesLeft())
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

/// Prints as many copies of the list's columns side by side as the page has room for. The lines that are to follow
/// the list on its last page take its last line with them when they do not fit below it.
void vPrintList(CStrip& strip, const SReportBlock& list, int iFollowing)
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
        int iCount = std::min(static_cast<int>(rest.size()), std::max(1, strip.iLinesLeft() - 1) * iAcross);
        int iLines = (iCount + iAcross - 1) / iAcross;
        const bool bLastTaken = iCount == std::ssize(rest) && iLines > 1 &&
                                1 + iLines + iFollowing > strip.iLinesLeft() && 2 + iFollowing <= strip.iLinesPerPage();
        if (bLastTaken)
            iCount = --iLines * iAcross;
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
        if (bLastTaken)
            strip.vNewPage();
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
    for (auto pBlock = report.begin(); pBlock != report.end(); ++pBlock)
    {
        const SReportBlock& block = *pBlock;
        // The gap and the opening of a block that is to begin on the page on which this one ends.
        const auto pNext = std::next(pBlock);
        const int iFollowing = pNext != report.end() && pNext->bWithPrevious ? 1 + iOpeningLines(*pNext) : 0;
        strip.vSkip();
        // A short block goes on with them; a longer one takes its last lines along.
        int iKept = iOpeningLines(block);
        if (const bool bShort = std::ssize(block.rows) <= kShortBlockRows || bOneShortStep(block);
            iFollowing > 0 && bShort && iWholeLines(block) + iFollowing <= strip.iLinesPerPage())
            iKept = iWholeLines(block) + iFollowing;
        strip.vKeepTogether(iKept);
        if (!block.sTitle.isEmpty())
            strip.vHeading(block.sTitle);

        if (bHasLabels(block))
            vPrintFields(strip, block, iFollowing);
        else if (block.eKind == Kind::List)
            vPrintList(strip, block, iFollowing);
        else
            strip.vTable({{}, block.headings, block.rows, block.leftColumns}, true, 1, iFollowing);
    }
}

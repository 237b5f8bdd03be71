#include "libs/graph/Strip.h"

#include "framework/TextFit.h"
#include "libs/graph/GraphPainter.h"
#include "libs/graph/WordWrap.h"

#include <QPainter>

#include <algorithm>
#include <numeric>

CStrip::CStrip(QPainter& painter, CPrintInfo& info, const CLogFont& font, bool bLeaded)
    : m_painter(painter), m_info(info), m_font(font)
{
    font.vMap(painter);
    painter.setPen(Qt::black);
    const QPaintDevice& device = *painter.device();
    const int iLead = bLeaded ? 2 * (device.height() / std::max(1, device.logicalDpiY())) : 0;
    m_iLineHeight = std::max(1, painter.fontMetrics().height() + iLead);
    m_iLabelGap = m_iLineHeight;
    m_iLinesPerPage = std::max(1, info.m_rectDraw.height() / m_iLineHeight);
    info.m_rectDraw.setHeight(m_iLinesPerPage * m_iLineHeight);
}

int CStrip::iTextWidth(const QString& sText) const
{
    return m_painter.fontMetrics().horizontalAdvance(sText);
}

QString CStrip::sElided(const QString& sText, int iWidth) const
{
    return ::sElided(m_painter.fontMetrics(), sText, Qt::ElideRight, iWidth);
}

int CStrip::iMaxCharWidth() const
{
    return m_painter.fontMetrics().maxWidth();
}

QRect CStrip::Place(int iLine, int iLines) const
{
    const QRect& page = m_info.m_rectDraw;
    return {page.left(), page.top() + iLine % m_iLinesPerPage * m_iLineHeight, page.width(), iLines * m_iLineHeight};
}

std::optional<QRect> CStrip::Take(int iLines)
{
    iLines = std::clamp(iLines, 1, m_iLinesPerPage);
    vKeepTogether(iLines);
    const bool bNow = iPage() == m_info.m_nCurPage && !m_info.m_bCounting;
    const QRect place = Place(m_iLine, iLines);
    m_iLine += iLines;
    m_iLastUsed = m_iLine - 1;
    return bNow ? std::optional(place) : std::nullopt;
}

void CStrip::vTakeEach(int iLines, const std::function<void(int, const QRect&)>& draw)
{
    if (iLines <= 0)
        return;
    const int iPageStart = (m_info.m_nCurPage - 1) * m_iLinesPerPage;
    const int iEnd = m_info.m_bCounting ? 0 : std::min(m_iLine + iLines, iPageStart + m_iLinesPerPage);
    for (int iLine = std::max(m_iLine, iPageStart); iLine < iEnd; ++iLine)
        draw(iLine - m_iLine, Place(iLine, 1));
    m_iLine += iLines;
    m_iLastUsed = m_iLine - 1;
}

void CStrip::vSkip(int iLines)
{
    if (m_iLine == 0 || iLinesLeft() < m_iLinesPerPage)
        m_iLine += std::min(iLines, iLinesLeft());
}

void CStrip::vKeepTogether(int iLines)
{
    if (iLines > iLinesLeft() && iLines <= m_iLinesPerPage)
        vNewPage();
}

void CStrip::vNewPage()
{
    m_iLine += iLinesLeft() % m_iLinesPerPage;
}

void CStrip::vFinish()
{
    m_info.m_nMaxPage = iLastPage();
}

void CStrip::vDrawText(const QRect& rect, const QString& sText, Qt::Alignment alignment) const
{
    m_painter.drawText(rect, int(alignment | Qt::AlignVCenter) | Qt::TextSingleLine | Qt::TextDontClip, sText);
}

void CStrip::vLine(const QString& sText, int iIndent, Qt::Alignment alignment)
{
    if (const auto line = Take())
        vDrawText(line->adjusted(iIndent, 0, 0, 0), sText, alignment);
}

void CStrip::vHeading(const QString& sText)
{
    CLogFont bold = m_font;
    bold.m_bBold = true;
    vKeepTogether(2);
    bold.vMap(m_painter);
    vLine(sText);
    m_font.vMap(m_painter);
}

QStringList CStrip::Wrap(const QString& sText, int iRoom) const
{
    return WrapText(sText, [&](const QString& sLine) { return iTextWidth(sLine) <= std::max(iRoom, m_iLineHeight); });
}

void CStrip::vWrapped(const QString& sText, int iIndent)
{
    for (const QString& sLine : Wrap(sText, iWidth() - iIndent))
        vLine(sLine, iIndent);
}

int CStrip::iCountWrapped(const QString& sText, int iIndent) const
{
    return int(Wrap(sText, iWidth() - iIndent).size());
}

int CStrip::iValueColumn(const Labelled& rows, int iIndent, const Labelled& alignedWith) const
{
    int iValues = m_iLabelsWidth > 0 ? iIndent + m_iLabelsWidth + m_iLabelGap : iIndent;
    for (const Labelled* pRows : {&rows, &alignedWith})
        for (const auto& [sLabel, sValue] : *pRows)
            if (!sValue.isEmpty())
                iValues = std::max(iValues, iIndent + iTextWidth(sLabel) + m_iLabelGap);
    return iValues;
}

int CStrip::iCountLabelled(const Labelled& rows, int iIndent, const Labelled& alignedWith) const
{
    const int iRoom = iWidth() - iValueColumn(rows, iIndent, alignedWith);
    int iLines = 0;
    for (const auto& [sLabel, sValue] : rows)
        iLines += int(Wrap(sValue, iRoom).size());
    return iLines;
}

void CStrip::vLabelled(const Labelled& rows, int iIndent, const Labelled& alignedWith)
{
    const int iValues = iValueColumn(rows, iIndent, alignedWith);
    for (const auto& [sLabel, sValue] : rows)
    {
        const QStringList lines = Wrap(sValue, iWidth() - iValues);
        vTakeEach(int(lines.size()), [&](int iIndex, const QRect& line) {
            if (iIndex == 0)
                vDrawText(line.adjusted(iIndent, 0, 0, 0), sLabel);
            vDrawText(line.adjusted(iValues, 0, 0, 0), lines[iIndex]);
        });
    }
}

void CStrip::vAddNote(STextTable& table, const QString& sLabel, const QString& sText) const
{
    QString sLineLabel = sLabel;
    for (const QString& sLine : Wrap(sText, iWidth() - iTextWidth(sLabel) - 2 * m_iLineHeight))
    {
        table.notes[int(table.rows.size())] = {std::exchange(sLineLabel, {}), sLine, iTextWidth(sLabel)};
        table.rows.emplace_back();
    }
}

void CStrip::vDrawNote(const QRect& line, const STextTable::SNote& note) const
{
    vDrawText(line.adjusted(m_iLineHeight, 0, 0, 0), note.sLabel);
    vDrawText(line.adjusted(note.iLabelWidth + 3 * m_iLineHeight / 2, 0, 0, 0), note.sText);
}

double CStrip::dCellGap(const STextTable& table, int iColumn) const
{
    // Between rules an average character on either side is enough; without them columns need more air to stand apart.
    if (table.bBoxed)
        return 2 * m_painter.fontMetrics().averageCharWidth();
    return iColumn == 0 ? 0 : 1.2 * m_iLineHeight;
}

std::vector<double> CStrip::ColumnWidths(const STextTable& table) const
{
    const auto bIsSpanned = [&](std::size_t iRow, int iColumn) {
        const auto span = table.spans.find(int(iRow));
        return span != table.spans.end() && iColumn >= span->second.iColumn &&
               iColumn < span->second.iColumn + span->second.iColumns;
    };

    std::vector<double> widths(table.iColumnCount());
    for (int iColumn = 0; iColumn < std::ssize(widths); ++iColumn)
    {
        // Digits are equally wide, so of a long column of numbers only the longest need be measured.
        const bool bNumbers = table.Alignment(iColumn) == Qt::AlignRight && table.rows.size() > 100;
        int iWidest = iTextWidth(table.headings.value(iColumn));
        qsizetype iLongest = 0;
        for (std::size_t iRow = 0; iRow < table.rows.size(); ++iRow)
        {
            const QStringList& row = table.rows[iRow];
            if (iColumn >= row.size() || bIsSpanned(iRow, iColumn) || (bNumbers && row[iColumn].size() <= iLongest))
                continue;
            iLongest = std::max(iLongest, row[iColumn].size());
            iWidest = std::max(iWidest, iTextWidth(row[iColumn]));
        }
        widths[iColumn] = iWidest + dCellGap(table, iColumn);
    }

    // A cell over several columns widens the last of them if it needs more room than they give.
    for (const auto& [iRow, span] : table.spans)
    {
        const int iEnd = std::min(span.iColumn + span.iColumns, int(widths.size()));
        if (iRow >= std::ssize(table.rows) || span.iColumn >= iEnd)
            continue;
        const double dHave = std::reduce(widths.begin() + span.iColumn, widths.begin() + iEnd);
        const double dNeed = iTextWidth(table.rows[iRow].value(span.iColumn)) + dCellGap(table, span.iColumn);
        widths[iEnd - 1] += std::max(0.0, dNeed - dHave);
    }
    return widths;
}

double CStrip::dTableScale(const STextTable& table) const
{
    const std::vector<double> widths = ColumnWidths(table);
    return std::min(1.0, iWidth() / std::max(1.0, std::reduce(widths.begin(), widths.end())));
}

int CStrip::iOpeningLines(const STextTable& table)
{
    const int iRows = int(table.rows.size());
    int iFirstRows = std::min(iRows, 1);
    while (iFirstRows < iRows && table.joined.contains(iFirstRows))
        ++iFirstRows;
    return !table.sTitle.isEmpty() + !table.headings.isEmpty() + iFirstRows;
}

void CStrip::vTable(const STextTable& table, bool bRepeatHeadings, double dMostScale, int iFollowing)
{
    const bool bHeadings = !table.headings.isEmpty();
    const int iRows = int(table.rows.size());
    vKeepTogether(iOpeningLines(table));
    if (!table.sTitle.isEmpty())
        vHeading(table.sTitle);

    // Measuring waits until a line of the table falls on the current page.
    std::vector<double> widths;
    double dScale = 1;
    const auto drawRow = [&](const QRect& line, const QStringList& cells, bool bRule,
                             STextTable::SSpan span = {.iColumns = 1}, bool bWords = false) {
        if (widths.empty())
        {
            widths = ColumnWidths(table);
            dScale = std::min(dMostScale, iWidth() / std::max(1.0, std::reduce(widths.begin(), widths.end())));
        }
        m_painter.save();
        m_painter.translate(line.topLeft());
        m_painter.scale(dScale, dScale);
        const double dHeight = line.height() / dScale;
        double dLeft = 0;
        m_painter.setPen(QPen(Qt::black, dPixelLength(*m_painter.device()) / 2));
        for (int i = 0; i < std::ssize(widths);)
        {
            const int iColumns = i == span.iColumn ? std::clamp(span.iColumns, 1, int(widths.size()) - i) : 1;
            const double dWidth = std::reduce(widths.begin() + i, widths.begin() + i + iColumns);
            const double dGap = dCellGap(table, i);
            const QRectF text(dLeft + (table.bBoxed ? dGap / 2 : dGap), 0, dWidth - dGap, dHeight);
            vDrawText(text.toRect(), cells.value(i), bWords ? Qt::AlignLeft : table.Alignment(i));
            if (table.bBoxed)
                m_painter.drawRect(QRectF(dLeft, 0, dWidth, dHeight));
            dLeft += dWidth;
            i += iColumns;
        }
        if (bRule)
            m_painter.drawLine(QLineF(0, dHeight, dLeft, dHeight));
        m_painter.restore();
    };

    const auto drawRows = [&](int iFirst, int iCount) {
        if (const auto line = bHeadings && (iFirst == 0 || bRepeatHeadings) ? Take() : std::nullopt)
            drawRow(*line, table.headings, true);
        vTakeEach(iCount, [&](int iIndex, const QRect& line) {
            const int iRow = iFirst + iIndex;
            if (const auto note = table.notes.find(iRow); note != table.notes.end())
                vDrawNote(line, note->second);
            else if (const auto span = table.spans.find(iRow); span != table.spans.end())
                drawRow(line, table.rows[iRow], false, span->second);
            else
                drawRow(line, table.rows[iRow], false, {.iColumns = 1}, table.wordRows.contains(iRow));
        });
    };
    if (iRows == 0)
        return drawRows(0, 0);
    const auto groupStart = [&](int iRow) {
        while (iRow > 0 && table.joined.contains(iRow))
            --iRow;
        return iRow;
    };
    const auto groupEnd = [&](int iRow) {
        while (iRow + 1 < iRows && table.joined.contains(iRow + 1))
            ++iRow;
        return iRow + 1;
    };
    for (int iDone = 0; iDone < iRows;)
    {
        const int iHeadingLine = bHeadings && (iDone == 0 || bRepeatHeadings);
        int iCut = std::min(iRows, iDone + std::max(1, iLinesLeft() - iHeadingLine));
        // Rows that belong together and fit on a page go on together; more of them are cut where the page ends.
        if (iCut < iRows && table.joined.contains(iCut))
            if (const int iStart = std::max(iDone, groupStart(iCut));
                groupEnd(iCut) - iStart <= iLinesPerPage() - iHeadingLine)
                iCut = iStart;
        // The last rows go on with what follows the table when that does not fit below them, so long as other rows
        // stay on this page.
        if (iCut == iRows && iRows - iDone + iHeadingLine + iFollowing > iLinesLeft())
            if (const int iStart = groupStart(iRows - 1);
                iStart > iDone && iRows - iStart + iHeadingLine + iFollowing <= iLinesPerPage())
                iCut = iStart;
        if (iCut == iDone)
        {
            vNewPage();
            continue;
        }
        drawRows(iDone, iCut - iDone);
        iDone = iCut;
        if (iDone < iRows)
            vNewPage();
    }
}

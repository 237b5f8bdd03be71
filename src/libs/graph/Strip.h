#pragma once

#include "framework/Printing.h"
#include "libs/graph/TextTable.h"
#include "libs/utility/LogFont.h"

#include <functional>

/// Prints a report of any length as one strip that is cut into pages between its lines.
///
/// OnPrint makes a strip, gives it the whole report from the beginning and calls vFinish. The strip draws what
/// falls on the current page and only counts the rest, so any page can be printed by itself and every line is
/// printed once, whole.
class CStrip
{
public:
    using Labelled = std::vector<std::pair<QString, QString>>;

    /// Selects the font, and trims the drawing rectangle of `info` to whole lines of it. A leaded strip puts two dots
    /// for each whole inch of the page's height between its lines.
    CStrip(QPainter& painter, CPrintInfo& info, const CLogFont& font, bool bLeaded = false);

    QPainter& Painter() const { return m_painter; }
    const CPrintInfo& Info() const { return m_info; }
    const CLogFont& Font() const { return m_font; }
    int iLineHeight() const { return m_iLineHeight; }
    int iWidth() const { return m_info.m_rectDraw.width(); }
    int iTextWidth(const QString& sText) const;
    /// Cut at the right, with an ellipsis, to the width.
    QString sElided(const QString& sText, int iWidth) const;
    /// Of the font's widest character.
    int iMaxCharWidth() const;
    int iLinesPerPage() const { return m_iLinesPerPage; }
    /// The page that the next line goes on, from 1, and how many lines still fit there.
    int iPage() const { return m_iLine / m_iLinesPerPage + 1; }
    int iLinesLeft() const { return m_iLinesPerPage - m_iLine % m_iLinesPerPage; }
    /// The page of the last line taken so far.
    int iLastPage() const { return m_iLastUsed / m_iLinesPerPage + 1; }

    // Room

    /// Takes a block of lines, at most a page, on the next page if this one has too few left. Answers its place
    /// when it is to be drawn now.
    std::optional<QRect> Take(int iLines = 1);
    /// Takes that many lines one by one, and calls `draw` with the number and place of those to be drawn now.
    void vTakeEach(int iLines, const std::function<void(int iIndex, const QRect& line)>& draw);
    /// Leaves lines empty, but not at the top of a later page.
    void vSkip(int iLines = 1);
    /// Goes on to the next page unless the following lines fit on this one, or would not fit on any.
    void vKeepTogether(int iLines);
    /// Goes on to the next page, unless this one is still empty.
    void vNewPage();

    // Content. Indents are in device units.

    void vLine(const QString& sText, int iIndent = 0, Qt::Alignment alignment = Qt::AlignLeft);
    /// A bold line, which is never the last on its page.
    void vHeading(const QString& sText);
    /// Text on as many lines as it needs.
    void vWrapped(const QString& sText, int iIndent = 0);
    /// How many lines that would take.
    int iCountWrapped(const QString& sText, int iIndent = 0) const;
    /// Labels with their values in a column beside them. A long value goes on in the following lines. The column also
    /// clears the labels of alignedWith, so that rows printed apart can share it.
    void vLabelled(const Labelled& rows, int iIndent = 0, const Labelled& alignedWith = {});
    /// How many lines that would take.
    int iCountLabelled(const Labelled& rows, int iIndent = 0, const Labelled& alignedWith = {}) const;
    /// The room between the widest label and the column of values, a line's height until it is set; and the width of
    /// the labels that the column is to clear whether or not they have a value or are drawn, 0 for only those that
    /// have a value.
    void vSetLabelColumn(int iGap, int iLabelsWidth = 0)
    {
        m_iLabelGap = iGap;
        m_iLabelsWidth = iLabelsWidth;
    }
    /// Columns as wide as their content, in a smaller font if the page is too narrow for them, and never larger than
    /// dMostScale: tables printed together can share the size of the widest. A page breaks the rows only before one
    /// that is not joined to the row above it, where it can. When the next iFollowing lines, which belong with the
    /// table, do not fit below its last rows, those rows go on to the next page with them.
    void vTable(const STextTable& table, bool bRepeatHeadings = false, double dMostScale = 1, int iFollowing = 0);
    /// The lines with which vTable begins a page: the title, the headings and the first rows that are joined.
    static int iOpeningLines(const STextTable& table);
    /// The size at which vTable prints the table, as a part of the strip's font.
    double dTableScale(const STextTable& table) const;
    /// Appends to a table the lines of a remark that runs across its columns, for vTable of a strip like this one.
    void vAddNote(STextTable& table, const QString& sLabel, const QString& sText) const;

    /// Draws one line of text in a place that Take gave.
    void vDrawText(const QRect& rect, const QString& sText, Qt::Alignment alignment = Qt::AlignLeft) const;

    /// Tells the page loop which page is the last.
    void vFinish();

private:
    QRect Place(int iLine, int iLines) const;
    int iValueColumn(const Labelled& rows, int iIndent, const Labelled& alignedWith = {}) const;
    void vDrawNote(const QRect& line, const STextTable::SNote& note) const;
    QStringList Wrap(const QString& sText, int iRoom) const;
    /// The room that a column keeps beside its widest text; a boxed table shares it out on both sides of the text.
    double dCellGap(const STextTable& table, int iColumn) const;
    /// Each with its gap.
    std::vector<double> ColumnWidths(const STextTable& table) const;

    QPainter& m_painter;
    CPrintInfo& m_info;
    CLogFont m_font;
    int m_iLineHeight;
    int m_iLinesPerPage;
    int m_iLabelGap;
    int m_iLabelsWidth = 0;
    int m_iLine = 0;     ///< The next line, counted through all pages.
    int m_iLastUsed = 0; ///< The last line that was taken.
};

#pragma once

// The content of a scan's report, made once and then written as text or printed.

#include "libs/graph/TextTable.h"

class CStrip;

struct SReportBlock : STextTable
{
    enum class Kind
    {
        Fields, ///< Rows of a label and a value.
        Words,  ///< The same, with values that a spreadsheet must not take for numbers, dates or formulas.
        Table,
        List, ///< A long, narrow table, which pages show in several columns.
    };

    SReportBlock(Kind eBlockKind, STextTable table) : STextTable(std::move(table)), eKind(eBlockKind) {}

    Kind eKind;
    /// On paper, the block begins on the page on which the block before it ends, as the results of a curve stay with
    /// what the report says of the curve.
    bool bWithPrevious = false;
};

using CScanReport = std::vector<SReportBlock>;

enum class ReportText
{
    Sheet = 0, ///< For spreadsheets: words are led by an apostrophe.
    Plain = 1,
};

/// Tab-separated lines, with an empty line after each block.
QString sReportText(const CScanReport& report, ReportText eForm = ReportText::Sheet);

void vPrintReport(CStrip& strip, const CScanReport& report);

/// The text as one cell of a line: tabs and line breaks become blanks.
QString sAsCell(QString sText);

#pragma once

// What every printed data page carries in its margins: a name above the body and a footer below it. What they say
// comes from the report settings of what is printed; the caller reads those (PageMargins does) and passes them in.

#include "libs/utility/LogFont.h"

#include <QRect>
#include <QString>

struct CPrintInfo;
class QPainter;

/// What the margins of a page print.
struct SPageMargins
{
    CLogFont font;            ///< The report font, in which the footer is drawn.
    QString sHeader;          ///< The name above the body; empty for none.
    QString sFooter;          ///< The name in the footer; empty for none.
    bool bPageNumbers = true; ///< Whether the saved report options number the pages.
};

/// Draws the footer (not a header, whatever the name says) just below the drawing rectangle, in the margins' font:
/// "page/pages" in the middle if the margins number the pages and `bNumber` is set, and the footer's name at the right.
void vPrintPageHeader(QPainter& painter, const CPrintInfo& info, const SPageMargins& margins, bool bNumber = true);

/// The header's name at the right, two lines above the top of `rect` and in the painter's font.
void vPrintFileNameLine(QPainter& painter, const QRect& rect, const SPageMargins& margins);

#include "libs/graph/PageDecorations.h"

#include "framework/Printing.h"

#include <QPainter>

namespace
{

/// Draws a name in a line so that it ends the width of two asterisks before the right edge.
void vDrawName(QPainter& painter, QRect line, const QString& sName)
{
    line.setLeft(line.right() + 1 - painter.fontMetrics().horizontalAdvance(sName + "**"));
    painter.drawText(line, Qt::AlignVCenter | Qt::TextSingleLine, sName);
}

} // namespace

void vPrintPageHeader(QPainter& painter, const CPrintInfo& info, const SPageMargins& margins, bool bNumber)
{
    painter.save();
    margins.font.vMap(painter);
    const QRect& page = info.m_rectDraw;
    const QRect band(page.left(), page.top() + page.height(), page.width(), painter.fontMetrics().height());
    if (bNumber && margins.bPageNumbers)
        painter.drawText(band, Qt::AlignCenter, QString("%1/%2").arg(info.m_nCurPage).arg(info.m_nMaxPage));
    vDrawName(painter, band, margins.sFooter);
    painter.restore();
}

void vPrintFileNameLine(QPainter& painter, const QRect& rect, const SPageMargins& margins)
{
    const int iHeight = painter.fontMetrics().height();
    vDrawName(painter, {rect.left(), rect.top() - 2 * iHeight, rect.width(), iHeight}, margins.sHeader);
}

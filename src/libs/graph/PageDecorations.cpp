#include "libs/graph/PageDecorations.h"

#include "framework/Printing.h"
#include "libs/method/MethodOptions.h"
#include "libs/method/MethodReportParam.h"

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

void vPrintPageHeader(QPainter& painter, const CPrintInfo& info, const CMethodReportParam& report, const QString& sPath,
                      bool bNumber)
{
    painter.save();
    report.m_lfPrintFont.vMap(painter);
    const QRect& page = info.m_rectDraw;
    const QRect band(page.left(), page.top() + page.height(), page.width(), painter.fontMetrics().height());
    if (bNumber && CReportOptions().m_bPageNumbers)
        painter.drawText(band, Qt::AlignCenter, QString("%1/%2").arg(info.m_nCurPage).arg(info.m_nMaxPage));
    vDrawName(painter, band, report.m_footer.sGetText(sPath));
    painter.restore();
}

void vPrintFileNameLine(QPainter& painter, const QRect& rect, const CMethodReportParam& report, const QString& sPath)
{
    const int iHeight = painter.fontMetrics().height();
    vDrawName(painter, {rect.left(), rect.top() - 2 * iHeight, rect.width(), iHeight}, report.m_header.sGetText(sPath));
}

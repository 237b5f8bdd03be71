#include "libs/graph/Graph2D.h"

#include "libs/data/Data2D.h"
#include "libs/graph/Graph2DVector.h"

#include <QPainter>

void CGraph2D::vSetData(CData2D* pData)
{
    m_pData = pData;
    vRedraw();
}

void CGraph2D::vSetVisible(bool bVisible)
{
    m_bVisible = bVisible;
    vRedraw();
}

void CGraph2D::vSetRescale(bool bRescale)
{
    m_bRescale = bRescale;
    vRedraw();
}

void CGraph2D::vSetStyle(const SGraphStyle& style)
{
    m_style = style;
    vRedraw();
}

void CGraph2D::vSetColorFromIndex(int iIndex)
{
    const CDefaultGraphColors palette;
    m_style.color = palette.m_colors.at(iIndex % CDefaultGraphColors::kCount);
    m_style.iLineWidth = palette.m_widths.at(iIndex % CDefaultGraphColors::kCount);
    vRedraw();
}

void CGraph2D::vRedraw() const
{
    if (m_pOwner)
        m_pOwner->vRedraw();
}

void CGraph2D::vDraw(QPainter& painter, const CPlot& plot) const
{
    if (!m_pData)
        return;
    painter.save();
    vDrawMarks(painter, plot);
    painter.restore();

    if (m_style.bHasLines())
        m_style.vDrawLines(painter, Lines(plot), plot.dUnit);
    if (!m_style.bHasPoints())
        return;

    // Points that would only pile up on one another are thinned out like a dense line.
    constexpr double kPointSpacing = 6;
    for (const CDoublePt& point : plot.Points(m_pData->XValues(), m_pData->YValues(), kPointSpacing * plot.dUnit))
        m_style.vDrawPoint(painter, plot.Map(point), plot.dUnit);
}

const std::vector<QPolygonF>& CGraph2D::Lines(const CPlot& plot) const
{
    if (!m_pData)
    {
        m_linesKey.reset();
        m_lines.clear();
        return m_lines;
    }
    const CValueSpan xs = m_pData->XValues();
    const CValueSpan ys = m_pData->YValues();
    const SLinesKey key{.uRevision = m_pData->uGetRevision(),
                        .pX = xs.data(),
                        .pY = ys.data(),
                        .iXCount = xs.size(),
                        .iYCount = ys.size(),
                        .area = {plot.area.x(), plot.area.y(), plot.area.width(), plot.area.height()},
                        .x = plot.x,
                        .y = plot.y,
                        .dUnit = plot.dUnit,
                        .dResolution = plot.dResolution};
    if (m_linesKey != key)
    {
        m_lines = plot.Lines(xs, ys);
        m_linesKey = key;
    }
    return m_lines;
}

CLineGraph::CLineGraph(CData2D* pData) : CGraph2D(pData)
{
    vSetStyle({.drawMode = DrawMode::Points, .pointType = PointType::FilledCircle});
    vSetColorFromIndex(0);
}

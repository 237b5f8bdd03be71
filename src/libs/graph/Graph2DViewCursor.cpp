// The mouse and the keys in a graph view: zooming, and the trace cursor with its readout.

#include "libs/graph/Graph2DView.h"

#include "libs/data/Data2D.h"
#include "libs/utility/NumberText.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace
{

// In screen pixels.
constexpr double kDotRadius = 3;
constexpr double kGrip = 4;
constexpr double kLeastZoomBox = 6;

/// With more traces in a plot, only the current one gets a dot on the cursor.
constexpr size_t kMostDots = 12;
constexpr int kLongStep = 10;

const QColor kCursorColor(0x55, 0x5C, 0x66);
const QColor kReadoutBackground(0xF4, 0xF6, 0xF8);
const QColor kReadoutText(0x20, 0x24, 0x2A);

QPointF Confined(QPointF point, const QRectF& area)
{
    return {std::clamp(point.x(), area.left(), area.right()), std::clamp(point.y(), area.top(), area.bottom())};
}

QString sUnitsOf(const CAxis2D& axis, const QString& sOfData)
{
    return axis.m_sUnits.isEmpty() ? sOfData : axis.m_sUnits;
}

} // namespace

// Mouse and keys

const CPlot* CGraph2DView::pPlotAt(QPointF point)
{
    const auto found = std::ranges::find_if(Plots(), [&](const CPlot& plot) { return plot.area.contains(point); });
    return found == m_plots.end() ? nullptr : &*found;
}

int CGraph2DView::iNearestGraph(const CPlot& plot, QPointF point) const
{
    int iNearest = -1;
    double dLeast = INFINITY;
    for (const int i : plot.graphs)
    {
        const CGraph2D& graph = pGetGraphs()->GetAt(i);
        if (!graph.pGetData() || graph.pGetData()->iGetNumPts() == 0)
            continue;
        const CDoublePt nearest = graph.pGetData()->GetPointFromX(plot.dMapRealX(point.x()));
        const double dDistance = QLineF(point, plot.ForTrace(graph.bGetRescale()).Map(nearest)).length();
        if (iNearest < 0 || dDistance < dLeast)
        {
            iNearest = i;
            dLeast = std::isnan(dDistance) ? INFINITY : dDistance;
        }
    }
    return iNearest;
}

bool CGraph2DView::bIsOnCursor(const CPlot& plot, QPointF point) const
{
    return m_bShowTrace && !bCursorFollowsMouse() &&
           std::abs(plot.dMapDrawX(pGetGraphs()->Trace().dGetXValue()) - point.x()) <= kGrip;
}

void CGraph2DView::vPutCursor(int iGraph, const CPlot& plot, QPointF point)
{
    if (iGraph >= 0)
        vChangeCursor([&](CTrace2D& trace) { trace.vMoveTo(iGraph, plot.dMapRealX(point.x())); });
}

void CGraph2DView::mousePressEvent(QMouseEvent* pEvent)
{
    const CPlot* pPlot = pPlotAt(pEvent->position());
    if (pPlot && pEvent->button() == Qt::LeftButton)
        m_drag = {*pPlot, pEvent->position(), pEvent->position(), bIsOnCursor(*pPlot, pEvent->position())};
}

void CGraph2DView::mouseMoveEvent(QMouseEvent* pEvent)
{
    if (m_drag && pGetGraphs())
    {
        m_drag->to = Confined(pEvent->position(), m_drag->plot.area);
        if (m_drag->bMovesCursor)
            return vPutCursor(pGetGraphs()->Trace().iGetGraph(), m_drag->plot, m_drag->to);
        const QPointF size = m_drag->to - m_drag->from;
        m_drag->bZooms = std::min(std::abs(size.x()), std::abs(size.y())) >= kLeastZoomBox;
        return update();
    }

    const CPlot* pPlot = pPlotAt(pEvent->position());
    if (!pPlot)
        return unsetCursor();
    setCursor(bIsOnCursor(*pPlot, pEvent->position()) ? Qt::SplitHCursor : Qt::CrossCursor);
    if (bCursorFollowsMouse())
        vPutCursor(iNearestGraph(*pPlot, pEvent->position()), *pPlot, pEvent->position());
}

void CGraph2DView::mouseReleaseEvent(QMouseEvent* pEvent)
{
    CGraph2DVector* pGraphs = pGetGraphs();
    if (pEvent->button() == Qt::RightButton && m_host == GraphHost::Picking)
    {
        const CPlot* pPlot = pPlotAt(pEvent->position());
        if (const int iGraph = pPlot ? iNearestGraph(*pPlot, pEvent->position()) : -1; iGraph >= 0)
        {
            vPutCursor(iGraph, *pPlot, pEvent->position());
            emit picked(pGraphs->Trace().dGetXValue());
        }
    }
    if (pEvent->button() != Qt::LeftButton || !m_drag || !pGraphs)
        return;

    const SDrag drag = *std::exchange(m_drag, std::nullopt);
    const CPlot& plot = drag.plot;
    update();
    if (drag.bZooms)
    {
        // A plot with a Y axis of its own says nothing about the common one.
        const QRectF box = QRectF(drag.from, drag.to).normalized();
        const CDoubleRange y{plot.dMapRealY(box.bottom()), plot.dMapRealY(box.top())};
        pGraphs->bPushAxes({plot.dMapRealX(box.left()), plot.dMapRealX(box.right())},
                           plot.y == pGraphs->GetYRange() ? y : pGraphs->GetYRange());
        return;
    }
    const bool bGraphsRemain = std::ranges::all_of(plot.graphs, [&](int i) { return i < pGraphs->GetSize(); });
    const int iGraph = bGraphsRemain ? iNearestGraph(plot, drag.to) : -1;
    if (iGraph < 0 || (drag.bMovesCursor && drag.to != drag.from))
        return;
    vPutCursor(iGraph, plot, drag.to);
    pGraphs->vHitTest(*this, iGraph, {plot.dMapRealX(drag.to.x()), plot.dMapRealY(drag.to.y())});
}

void CGraph2DView::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    // These graphs have neither a menu nor a toolbar that leads out of a zoom.
    if (bCursorFollowsMouse() && pEvent->button() == Qt::LeftButton)
        vUndoAxes();
    else
        mousePressEvent(pEvent);
}

void CGraph2DView::keyPressEvent(QKeyEvent* pEvent)
{
    if (pEvent->key() == Qt::Key_Escape && m_drag)
    {
        m_drag.reset();
        return update();
    }
    if (!m_bShowTrace || !pGetGraphs())
        return CView::keyPressEvent(pEvent);

    const int iStep = pEvent->modifiers() & Qt::ShiftModifier ? kLongStep : 1;
    const auto step = [this](int iPoints) { vChangeCursor([=](CTrace2D& trace) { trace.vStep(iPoints); }); };
    const auto change = [this](int iWay) { vChangeCursor([=](CTrace2D& trace) { trace.vChangeGraph(iWay); }); };
    switch (pEvent->key())
    {
    case Qt::Key_Left: return step(-iStep);
    case Qt::Key_Right: return step(iStep);
    case Qt::Key_Home: return step(-INT_MAX);
    case Qt::Key_End: return step(INT_MAX);
    case Qt::Key_Up: return change(-1);
    case Qt::Key_Down: return change(1);
    default: return CView::keyPressEvent(pEvent);
    }
}

// The cursor

void CGraph2DView::vChangeCursor(const std::function<void(CTrace2D&)>& change)
{
    const QRegion before = CursorRegion();
    change(pGetGraphs()->Trace());
    if (m_bShowTrace)
        update(before + CursorRegion() + ReadoutRect());
}

QRegion CGraph2DView::CursorRegion() const
{
    constexpr double kReach = kDotRadius + 3;
    const double dX = pGetGraphs()->Trace().dGetXValue();
    QRegion region;
    for (const CPlot& plot : m_plots)
    {
        const QRectF line(plot.dMapDrawX(dX), plot.area.top(), 0, plot.area.height());
        if (plot.bContains({dX, plot.y.dLow}))
            region += line.adjusted(-kReach, -kReach, kReach, kReach).toAlignedRect();
    }
    return region;
}

void CGraph2DView::vDrawCursor(QPainter& painter) const
{
    const CGraph2DVector& graphs = *pGetGraphs();
    const double dX = graphs.Trace().dGetXValue();
    for (const CPlot& plot : m_plots)
    {
        if (!plot.bContains({dX, plot.y.dLow}))
            continue;
        const double dAt = std::floor(plot.dMapDrawX(dX)) + 0.5;
        painter.setPen(QPen(kCursorColor, 1));
        painter.setOpacity(0.7);
        painter.drawLine(QLineF(dAt, plot.area.top(), dAt, plot.area.bottom()));
        painter.setOpacity(1);

        for (const int i : plot.graphs)
        {
            const bool bCurrent = i == graphs.Trace().iGetGraph();
            if (!bCurrent && plot.graphs.size() > kMostDots)
                continue;
            const CGraph2D& graph = graphs.GetAt(i);
            const CPlot own = plot.ForTrace(graph.bGetRescale());
            const double dY = graphs.Trace().dGetYValue(i);
            if (!own.bContains({dX, dY}))
                continue;
            painter.setPen(QPen(graph.GetColor(), 1.2));
            painter.setBrush(bCurrent ? graph.GetColor() : Qt::white);
            painter.drawEllipse(QPointF(dAt, own.dMapDrawY(dY)), kDotRadius, kDotRadius);
        }
    }
}

QRect CGraph2DView::ReadoutRect() const
{
    const int iHeight =
        m_bShowTrace && pGetGraphs() ? QFontMetrics(pGetGraphs()->GetFont().Font()).height() * 3 / 2 : 0;
    return contentsRect().adjusted(0, contentsRect().height() - iHeight, 0, 0);
}

std::vector<int> CGraph2DView::ReadoutGraphs() const
{
    // The current trace comes first, since the line may be too short for all.
    constexpr size_t kMostValues = 24;
    std::vector<int> graphs = pGetGraphs()->VisibleGraphs();
    std::ranges::rotate(graphs, std::ranges::find(graphs, pGetGraphs()->Trace().iGetGraph()));
    std::erase_if(graphs, [this](int i) { return !pGetGraphs()->GetAt(i).pGetData(); });
    graphs.resize(std::min(graphs.size(), kMostValues));
    return graphs;
}

QStringList CGraph2DView::Readout() const
{
    const CGraph2DVector* pGraphs = pGetGraphs();
    if (!m_bShowTrace || !pGraphs || !bIsComputed(pGraphs->Trace().dGetXValue()))
        return {};
    const CTrace2D& trace = pGraphs->Trace();
    const CData2D& current = *pGraphs->GetAt(trace.iGetGraph()).pGetData();
    QStringList texts{current.sFormatX(trace.dGetXValue()) + ' ' + sUnitsOf(pGraphs->XAxis(), current.GetXUnits())};
    for (const int i : ReadoutGraphs())
    {
        const CData2D& data = *pGraphs->GetAt(i).pGetData();
        // Every value carries its unit, which differs between traces of different modes.
        const double dY = trace.dGetYValue(i);
        texts << (bIsComputed(dY) ? (data.sFormatY(dY) + ' ' + data.GetYUnits()).trimmed() : data.sFormatY(dY));
    }
    return texts;
}

void CGraph2DView::vDrawReadout(QPainter& painter) const
{
    const QRect strip = ReadoutRect();
    painter.fillRect(strip, kReadoutBackground);
    painter.setFont(pGetGraphs()->GetFont().Font());
    const QFontMetrics metrics = painter.fontMetrics();
    const int iGap = metrics.height();
    const QStringList texts = Readout();
    const std::vector<int> graphs = ReadoutGraphs();

    QRect rest = strip.adjusted(iGap / 2, 0, 0, 0);
    for (qsizetype k = 0; k < texts.size(); ++k)
    {
        const int iSwatch = k > 0 && graphs.size() > 1 ? iGap * 3 / 4 : 0;
        const int iWidth = iSwatch + metrics.horizontalAdvance(texts[k]);
        if (iWidth > rest.width())
            break;
        if (iSwatch > 0)
        {
            painter.setPen(Qt::NoPen);
            painter.setBrush(pGetGraphs()->GetAt(graphs[k - 1]).GetColor());
            painter.drawEllipse(QPointF(rest.left() + iGap / 4.0, QRectF(rest).center().y()), iGap / 4.0, iGap / 4.0);
        }
        painter.setPen(kReadoutText);
        painter.drawText(rest.adjusted(iSwatch, 0, 0, 0), Qt::AlignVCenter, texts[k]);
        rest.setLeft(rest.left() + iWidth + iGap);
    }
}

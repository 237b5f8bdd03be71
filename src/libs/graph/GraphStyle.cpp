#include "libs/graph/GraphStyle.h"

#include "framework/Fields.h"
#include "libs/utility/LineWidthComboBox.h"

#include <QGuiApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

namespace
{

/// From this many points on, a wide line is drawn piece by piece on the screen.
constexpr qsizetype kLongLine = 64;

/// Qt outlines a wide polyline as one shape, at a cost that explodes when it crosses itself as noise does. On the
/// screen, Qt fills the pieces that one call gives it together. A picture would keep a shape for each piece, outlined
/// and filled alone each time the picture is shown, which for a page of many long traces takes twice as long as one
/// path of the same pieces; that path gives the very pixels of the screen, too.
void vDrawInPieces(QPainter& painter, const QPolygonF& line)
{
    QPen pen = painter.pen();
    pen.setCapStyle(Qt::SquareCap);
    painter.save();
    painter.setPen(pen);
    if (painter.paintEngine()->type() == QPaintEngine::Picture)
    {
        QPainterPath pieces;
        pieces.reserve(2 * line.size());
        for (qsizetype i = 1; i < line.size(); ++i)
        {
            pieces.moveTo(line[i - 1]);
            pieces.lineTo(line[i]);
        }
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(pieces);
    }
    else
    {
        QList<QLineF> pieces;
        pieces.reserve(line.size());
        for (qsizetype i = 1; i < line.size(); ++i)
            pieces.emplace_back(line[i - 1], line[i]);
        painter.drawLines(pieces);
    }
    painter.restore();
}

} // namespace

QStringList DrawModeNames()
{
    return {"Lines", "Points", "Lines and points"};
}

QPen SGraphStyle::Pen(double dUnit) const
{
    const double dWidth = (iLineWidth == 0 ? 0.5 : iLineWidth) * dUnit;
    return {color, dWidth, Qt::PenStyle(Qt::SolidLine + int(lineStyle)), Qt::RoundCap, Qt::RoundJoin};
}

void SGraphStyle::vDrawLines(QPainter& painter, std::span<const QPolygonF> lines, double dUnit) const
{
    const QPen pen = Pen(dUnit);
    // A picture, such as a page of the print preview, goes to the screen later, where its lines are wide when the
    // screen has more than one pixel to a point.
    const QPaintEngine::Type engine = painter.paintEngine()->type();
    const bool bWideOnScreen =
        (engine == QPaintEngine::Picture && qGuiApp->devicePixelRatio() > 1) ||
        (engine == QPaintEngine::Raster && pen.widthF() * painter.device()->devicePixelRatio() > 1);
    painter.setPen(pen);
    for (const QPolygonF& line : lines)
    {
        if (line.size() == 1) // a point between two gaps, or the only one there is
        {
            painter.setBrush(color);
            painter.drawEllipse(line[0], dUnit, dUnit);
            painter.setBrush(Qt::NoBrush);
        }
        else if (bWideOnScreen && lineStyle == LineStyle::Solid && line.size() >= kLongLine)
            vDrawInPieces(painter, line);
        else
            painter.drawPolyline(line);
    }
}

void SGraphStyle::vDrawPoint(QPainter& painter, QPointF centre, double dUnit) const
{
    const double r = 3 * dUnit;
    const auto at = [&](double dRight, double dDown) { return centre + QPointF(dRight, dDown) * r; };
    painter.setPen(QPen(color, dUnit));
    painter.setBrush(pointType >= PointType::FilledSquare ? QBrush(color) : Qt::NoBrush);
    switch (pointType)
    {
    case PointType::Plus: painter.drawLines({at(-1, 0), at(1, 0), at(0, -1), at(0, 1)}); break;
    case PointType::Cross: painter.drawLines({at(-1, -1), at(1, 1), at(-1, 1), at(1, -1)}); break;
    case PointType::Square:
    case PointType::FilledSquare: painter.drawRect(QRectF(at(-0.9, -0.9), at(0.9, 0.9))); break;
    case PointType::Circle:
    case PointType::FilledCircle: painter.drawEllipse(centre, r, r); break;
    case PointType::Triangle:
    case PointType::FilledTriangle: painter.drawPolygon(QPolygonF({at(0, -1.3), at(1.15, 0.7), at(-1.15, 0.7)})); break;
    case PointType::Diamond:
    case PointType::FilledDiamond:
        painter.drawPolygon(QPolygonF({at(0, -1.25), at(1.25, 0), at(0, 1.25), at(-1.25, 0)}));
        break;
    }
    painter.setBrush(Qt::NoBrush);
}

void SGraphStyle::vDrawSample(QPainter& painter, const QRectF& rect, double dUnit) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (bHasLines())
    {
        // The colour of so short a line is hard to tell at the width of a trace.
        QPen pen = Pen(dUnit);
        pen.setWidthF(pen.widthF() + dUnit / 2);
        painter.setPen(pen);
        painter.drawLine(QPointF(rect.left(), rect.center().y()), QPointF(rect.right(), rect.center().y()));
    }
    if (bHasPoints())
        vDrawPoint(painter, rect.center(), dUnit);
    painter.restore();
}

void SGraphStyle::vFields(CFields& f)
{
    f("Color", color);
    f("DrawMode", drawMode, DrawMode::Lines, DrawMode::LinesAndPoints);
    f("LineStyle", lineStyle, LineStyle::Solid, LineStyle::DashDotDot);
    f("PointType", pointType, PointType::Plus, PointType::FilledDiamond);
    f("LineWidth", iLineWidth, 0, CLineWidthComboBox::kMaxWidth);
}

#pragma once

#include <QColor>
#include <QPen>
#include <QPolygonF>
#include <QStringList>

#include <span>

class CFields;
class QPainter;

enum class DrawMode
{
    Lines = 0,
    Points = 1,
    LinesAndPoints = 2,
};

enum class LineStyle
{
    Solid = 0,
    Dash = 1,
    Dot = 2,
    DashDot = 3,
    DashDotDot = 4,
};

enum class PointType
{
    Plus = 0,
    Cross = 1,
    Square = 2,
    Circle = 3,
    Triangle = 4,
    Diamond = 5,
    FilledSquare = 6,
    FilledCircle = 7,
    FilledTriangle = 8,
    FilledDiamond = 9,
};

/// The names of the draw modes, in the order of their values.
QStringList DrawModeNames();

/// How a trace looks. In the drawing operations `dUnit` is the device length of one screen pixel.
struct SGraphStyle
{
    QColor color = Qt::black;
    DrawMode drawMode = DrawMode::Lines;
    LineStyle lineStyle = LineStyle::Solid;
    PointType pointType = PointType::Circle;
    int iLineWidth = 1; ///< In screen pixels; 0 is a hairline.

    bool bHasLines() const { return drawMode != DrawMode::Points; }
    bool bHasPoints() const { return drawMode != DrawMode::Lines; }

    QPen Pen(double dUnit) const;
    void vDrawLines(QPainter& painter, std::span<const QPolygonF> lines, double dUnit) const;
    void vDrawPoint(QPainter& painter, QPointF centre, double dUnit) const;

    /// A short piece of the trace across the middle of the rectangle, as a legend shows it.
    void vDrawSample(QPainter& painter, const QRectF& rect, double dUnit) const;

    void vFields(CFields& f);
    bool operator==(const SGraphStyle&) const = default;
};

#pragma once

#include <QLineF>
#include <QPolygonF>
#include <QRectF>

#include <optional>
#include <span>
#include <vector>

/// Finds room for labels near their points on a plot, so that none covers another or, where that can be
/// helped, a trace. Labels that are asked for first get the best places.
class CLabelPlacer
{
public:
    /// `dGap` is the clear distance between a label and its point.
    CLabelPlacer(const QRectF& area, double dGap);

    /// Adds the lines of a trace to what labels keep off.
    void vAvoid(std::span<const QPolygonF> lines);

    /// Keeps labels out of a box.
    void vReserve(const QRectF& box) { m_placed.push_back(box); }

    /// The place of a label for `anchor`, wholly inside the area; nothing when there is no room nearby.
    std::optional<QRectF> Place(QPointF anchor, QSizeF size);

    /// The line that leads from a label to just short of its point.
    QLineF Leader(QPointF anchor, const QRectF& box) const;

private:
    int iColumn(double dX) const;
    bool bCoversTrace(const QRectF& box) const;
    bool bMeetsLabel(const QRectF& box) const;
    bool bIsFree(const QRectF& box) const;

    QRectF m_area;
    double m_dGap;
    std::vector<QRectF> m_placed; ///< The labels and their leaders.
    /// For each trace, the topmost and the bottommost position that it reaches in each narrow column.
    std::vector<std::vector<std::pair<double, double>>> m_traces;
};

#include "libs/graph/LabelPlacer.h"

#include <algorithm>
#include <limits>

namespace
{

constexpr int kColumns = 400;

/// Where to try a label, best first: sideways in label widths and upwards in label heights. Below the point come
/// last: under the apex of a band that another trace overtops.
constexpr QPointF kOffsets[] = {{0, 0},     {0.3, 0},    {-0.3, 0},    {0.55, 0},  {-0.55, 0},  {0, 1},       {0.55, 1},
                                {-0.55, 1}, {0, 2},      {0.55, 2},    {-0.55, 2}, {0.7, -0.6}, {-0.7, -0.6}, {0, 3},
                                {0, -1.9},  {0.8, -1.4}, {-0.8, -1.4}, {0, -2.9},  {0.5, -2.9}, {-0.5, -2.9}, {0, -3.9},
                                {1.3, -1},  {-1.3, -1},  {2, -1},      {-2, -1}};

} // namespace

CLabelPlacer::CLabelPlacer(const QRectF& area, double dGap) : m_area(area), m_dGap(dGap) {}

int CLabelPlacer::iColumn(double dX) const
{
    return int(std::clamp((dX - m_area.left()) / m_area.width() * kColumns, 0.0, kColumns - 1.0));
}

void CLabelPlacer::vAvoid(std::span<const QPolygonF> lines)
{
    constexpr double kNever = std::numeric_limits<double>::infinity();
    auto& columns = m_traces.emplace_back(kColumns, std::pair(kNever, -kNever));
    for (const QPolygonF& line : lines)
    {
        for (qsizetype i = 1; i < line.size(); ++i)
        {
            const auto [left, right] =
                std::minmax(line[i - 1], line[i], [](QPointF a, QPointF b) { return a.x() < b.x(); });
            const int iFirst = iColumn(left.x());
            const int iCount = iColumn(right.x()) - iFirst + 1;
            for (int k = 0; k < iCount; ++k)
            {
                const double dIn = std::lerp(left.y(), right.y(), double(k) / iCount);
                const double dOut = std::lerp(left.y(), right.y(), double(k + 1) / iCount);
                auto& [dTop, dBottom] = columns[iFirst + k];
                dTop = std::min({dTop, dIn, dOut});
                dBottom = std::max({dBottom, dIn, dOut});
            }
        }
    }
}

bool CLabelPlacer::bCoversTrace(const QRectF& box) const
{
    for (const auto& columns : m_traces)
        for (int i = iColumn(box.left()); i <= iColumn(box.right()); ++i)
            if (columns[i].first <= box.bottom() && columns[i].second >= box.top())
                return true;
    return false;
}

bool CLabelPlacer::bMeetsLabel(const QRectF& box) const
{
    return std::ranges::any_of(m_placed, [&](const QRectF& placed) { return placed.intersects(box); });
}

bool CLabelPlacer::bIsFree(const QRectF& box) const
{
    return m_area.contains(box) && !bMeetsLabel(box.adjusted(-m_dGap / 2, 0, m_dGap / 2, 0));
}

std::optional<QRectF> CLabelPlacer::Place(QPointF anchor, QSizeF size)
{
    const QRectF above({anchor.x() - size.width() / 2, anchor.y() - m_dGap - size.height()}, size);
    const auto at = [&](QPointF offset) {
        return above.translated(offset.x() * size.width(), -offset.y() * (size.height() + m_dGap / 8));
    };
    for (const QPointF& offset : kOffsets)
    {
        // A far leader may cross other bands, and is only worth that for a point at the very top.
        if (std::abs(offset.x()) > 1 && above.top() >= m_area.top())
            break;
        QRectF box = at(offset);
        if (offset.y() < 0)
            box.moveTop(std::max(box.top(), m_area.top() + m_dGap / 4));
        const QLineF leader = Leader(anchor, box);
        const QRectF path = QRectF(leader.p1(), leader.p2()).normalized().adjusted(-0.1, -0.1, 0.1, 0.1);
        if (!bIsFree(box) || bCoversTrace(box) || bMeetsLabel(path))
            continue;
        m_placed.push_back(path);
        return m_placed.emplace_back(box);
    }
    // On a trace a label would seem to belong to it.
    return bIsFree(above) && !bCoversTrace(above) ? std::optional(m_placed.emplace_back(above)) : std::nullopt;
}

QLineF CLabelPlacer::Leader(QPointF anchor, const QRectF& box) const
{
    QLineF leader({std::clamp(anchor.x(), box.left(), box.right()), std::clamp(anchor.y(), box.top(), box.bottom())},
                  anchor);
    leader.setLength(std::max(leader.length() - m_dGap / 3, m_dGap / 3));
    return leader;
}

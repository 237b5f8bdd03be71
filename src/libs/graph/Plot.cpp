#include "libs/graph/Plot.h"

#include "libs/utility/NumberText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

/// Where a value lies in a range: 0 at its start, 1 at its end. Halving first keeps the widest range finite.
double dFraction(double dValue, const CDoubleRange& range)
{
    constexpr double kFarOutside = 1e9;
    return std::clamp((dValue / 2 - range.dLow / 2) / (range.dHigh / 2 - range.dLow / 2), -kFarOutside, kFarOutside);
}

/// Collects points into lines, keeping only what lies inside a box.
class CClippedLines
{
public:
    explicit CClippedLines(const QRectF& box) : m_box(box) {}

    void vAdd(QPointF to)
    {
        if (m_bStarted)
            vAddSegment(m_last, to);
        else if (m_bInside = m_box.contains(to); m_bInside)
            m_lines.emplace_back() << to;
        m_last = to;
        m_bStarted = true;
    }

    void vBreak() { m_bStarted = false; }
    std::vector<QPolygonF> Take() { return std::move(m_lines); }

private:
    void vAddSegment(QPointF from, QPointF to)
    {
        double dEnter = 0;
        double dLeave = 1;
        const auto narrow = [&](double dStart, double dChange, double dMin, double dMax) {
            if (dChange == 0)
            {
                if (dStart < dMin || dStart > dMax)
                    dLeave = -1;
                return;
            }
            const double dAtMin = (dMin - dStart) / dChange;
            const double dAtMax = (dMax - dStart) / dChange;
            dEnter = std::max(dEnter, std::min(dAtMin, dAtMax));
            dLeave = std::min(dLeave, std::max(dAtMin, dAtMax));
        };
        const QPointF change = to - from;
        if (!m_bInside || !m_box.contains(to))
        {
            narrow(from.x(), change.x(), m_box.left(), m_box.right());
            narrow(from.y(), change.y(), m_box.top(), m_box.bottom());
        }
        if (dEnter <= dLeave)
        {
            if (!m_bInside)
                m_lines.emplace_back() << from + change * dEnter;
            m_lines.back() << (dLeave == 1 ? to : from + change * dLeave);
        }
        m_bInside = dEnter <= dLeave && dLeave == 1;
    }

    QRectF m_box;
    std::vector<QPolygonF> m_lines;
    QPointF m_last;
    bool m_bStarted = false;
    bool m_bInside = false;
};

/// The positions of the lowest and the highest value among those that `accepted` lets through, in order.
template <class Accept>
std::pair<size_t, size_t> Extremes(std::span<const double> values, Accept accepted)
{
    double dLowest = std::numeric_limits<double>::infinity();
    double dHighest = -dLowest;
    size_t iLowest = 0;
    size_t iHighest = 0;
    for (size_t i = 0; i < values.size(); ++i)
    {
        const double dValue = values[i];
        const bool bLower = accepted(dValue) && dValue < dLowest;
        const bool bHigher = accepted(dValue) && dValue > dHighest;
        dLowest = bLower ? dValue : dLowest;
        iLowest = bLower ? i : iLowest;
        dHighest = bHigher ? dValue : dHighest;
        iHighest = bHigher ? i : iHighest;
    }
    return {std::min(iLowest, iHighest), std::max(iLowest, iHighest)};
}

/// The same over the computed values. Those are nearly always all, so they are only sifted when that shows.
std::pair<size_t, size_t> ComputedExtremes(std::span<const double> values)
{
    const auto found = Extremes(values, [](double) { return true; });
    return bIsComputed(values[found.first]) && bIsComputed(values[found.second]) ? found
                                                                                 : Extremes(values, bIsComputed);
}

} // namespace

CPlot CPlot::ForTrace(bool bRescaled) const
{
    CPlot plot = *this;
    if (bRescaled && secondY)
        plot.y = *secondY;
    return plot;
}

double CPlot::dMapDrawX(double dX) const
{
    return area.left() + area.width() * dFraction(dX, x);
}

double CPlot::dMapDrawY(double dY) const
{
    return area.bottom() - area.height() * dFraction(dY, y);
}

double CPlot::dMapRealX(double dDeviceX) const
{
    return std::lerp(x.dLow, x.dHigh, (dDeviceX - area.left()) / area.width());
}

double CPlot::dMapRealY(double dDeviceY) const
{
    return std::lerp(y.dLow, y.dHigh, (area.bottom() - dDeviceY) / area.height());
}

bool CPlot::bContains(CDoublePt point) const
{
    const auto within = [](double d) { return d >= 0 && d <= 1; };
    return within(dFraction(point.x, x)) && within(dFraction(point.y, y));
}

std::vector<CDoublePt> CPlot::Points(std::span<const double> xs, std::span<const double> ys) const
{
    constexpr double kFewPoints = 1000;
    const size_t iCount = std::min(xs.size(), ys.size());
    const double dColumns = std::max(1.0, std::ceil(area.width() * dResolution));
    std::vector<CDoublePt> points;
    const auto add = [&](size_t i) { points.push_back({xs[i], ys[i]}); };
    if (iCount <= std::max(kFewPoints, 2 * dColumns))
    {
        for (size_t i = 0; i < iCount; ++i)
            add(i);
        return points;
    }

    // All that lies before or beyond the plot counts as one column on either side.
    const bool bRising = xs.front() < xs[iCount - 1];
    const bool bRightwards = bRising == (x.dLow < x.dHigh);
    size_t iFirst = 0;
    for (int iColumn = -1; iColumn < dColumns; ++iColumn)
    {
        const double dDone = (iColumn + 1) / dColumns;
        const double dEdge = std::lerp(x.dLow, x.dHigh, bRightwards ? dDone : 1 - dDone);
        const auto before = [&](double dX) { return bRising ? dX < dEdge : dX > dEdge; };
        size_t iEnd = iFirst;
        for (size_t iStride = 32; iEnd < iCount && before(xs[iEnd]); iStride *= 2)
        {
            const auto block = xs.subspan(iEnd, std::min(iStride, iCount - iEnd));
            iEnd += std::ranges::partition_point(block, before) - block.begin();
        }
        if (iEnd == iFirst)
            continue;
        if (iColumn < 0)
        {
            add(iEnd - 1);
        }
        else
        {
            const auto [iEarlier, iLater] = ComputedExtremes(ys.subspan(iFirst, iEnd - iFirst));
            add(iFirst + iEarlier);
            if (iLater != iEarlier)
                add(iFirst + iLater);
        }
        iFirst = iEnd;
    }
    if (iFirst < iCount)
        add(iFirst);
    return points;
}

std::vector<QPolygonF> CPlot::Lines(std::span<const double> xs, std::span<const double> ys) const
{
    const double dMargin = 8 * dUnit;
    CClippedLines lines(area.adjusted(-dMargin, -dMargin, dMargin, dMargin));
    for (const CDoublePt& point : Points(xs, ys))
    {
        if (bIsComputed(point.x) && bIsComputed(point.y))
            lines.vAdd(Map(point));
        else
            lines.vBreak();
    }
    return lines.Take();
}

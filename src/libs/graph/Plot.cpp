#include "libs/graph/Plot.h"

#include "libs/graph/Ticks.h"
#include "libs/utility/NumberText.h"

#include <algorithm>
#include <array>
#include <cmath>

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
        const bool bInside =
            to.x() >= m_box.left() && to.x() <= m_box.right() && to.y() >= m_box.top() && to.y() <= m_box.bottom();
        if (bInside && !m_bStarted)
            m_lines.emplace_back() << to;
        else if (bInside && m_bInside)
            m_lines.back() << to;
        else if (m_bStarted)
            vAddCut(m_last, to);
        m_bInside = bInside;
        m_last = to;
        m_bStarted = true;
    }

    void vBreak() { m_bStarted = false; }
    std::vector<QPolygonF> Take() { return std::move(m_lines); }

private:
    /// Adds what the box holds of a segment that has an end outside it.
    void vAddCut(QPointF from, QPointF to)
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
        narrow(from.x(), change.x(), m_box.left(), m_box.right());
        narrow(from.y(), change.y(), m_box.top(), m_box.bottom());
        if (dEnter > dLeave)
            return;
        if (!m_bInside)
            m_lines.emplace_back() << from + change * dEnter;
        m_lines.back() << from + change * dLeave;
    }

    QRectF m_box;
    std::vector<QPolygonF> m_lines;
    QPointF m_last;
    bool m_bStarted = false;
    bool m_bInside = false;
};

/// The lowest and the highest of the computed values; not a number when there is none.
CDoubleRange Extremes(std::span<const double> values)
{
    // Four running results keep the processor busy, and values that are not computed are rare enough to be sifted
    // out only when one shows.
    constexpr size_t kLanes = 4;
    std::array<double, kLanes> lowest;
    lowest.fill(values.back());
    std::array<double, kLanes> highest = lowest;
    size_t i = 0;
    for (; i + kLanes <= values.size(); i += kLanes)
    {
#pragma GCC unroll 4
        for (size_t k = 0; k < kLanes; ++k)
        {
            lowest[k] = std::min(lowest[k], values[i + k]);
            highest[k] = std::max(highest[k], values[i + k]);
        }
    }
    CDoubleRange range{std::ranges::min(lowest), std::ranges::max(highest)};
    for (; i < values.size(); ++i)
        range = range.Union({values[i], values[i]});
    if (bIsComputed(range.dLow) && bIsComputed(range.dHigh))
        return range;

    std::optional<CDoubleRange> computed;
    vExtend(computed, values);
    return computed.value_or(CDoubleRange{NAN, NAN});
}

/// How many of the values pass the test, of which those that do come first. `iGuess` is tried before searching.
size_t iCountLeading(std::span<const double> values, size_t iGuess, auto passes)
{
    for (size_t i = std::max<size_t>(iGuess, 2) - 1; i <= iGuess + 1 && i < values.size(); ++i)
        if (passes(values[i - 1]) && !passes(values[i]))
            return i;
    return std::ranges::partition_point(values, passes) - values.begin();
}

/// Calls `take` with the X and Y values of each column of the plot that holds points of a rising or falling curve,
/// and with the nearest point beyond either edge. A short curve, which may also run in any way, goes point by point.
void vForEachColumn(const CPlot& plot, double dColumns, std::span<const double> xs, std::span<const double> ys,
                    auto take)
{
    constexpr double kFewPoints = 1000;
    const size_t iCount = std::min(xs.size(), ys.size());
    const auto takeRun = [&](size_t iFirst, size_t iLength) {
        take(xs.subspan(iFirst, iLength), ys.subspan(iFirst, iLength));
    };
    dColumns = std::max(1.0, std::ceil(dColumns));
    if (iCount <= std::max(kFewPoints, 2 * dColumns))
    {
        for (size_t i = 0; i < iCount; ++i)
            takeRun(i, 1);
        return;
    }

    const bool bRising = xs.front() < xs[iCount - 1];
    const auto [dFrom, dTo] =
        bRising == (plot.x.dLow < plot.x.dHigh) ? plot.x : CDoubleRange{plot.x.dHigh, plot.x.dLow};
    size_t iFirst = 0;
    size_t iLength = 0;
    for (int iEdge = 0; iEdge <= dColumns; ++iEdge, iFirst += iLength)
    {
        // Only a few X values of each column are read, too far apart for the processor to fetch them by itself.
        constexpr size_t kColumnsAhead = 6;
        constexpr size_t kSpread = 4;
        if (const size_t iAhead = iFirst + kColumnsAhead * iLength; iAhead >= kSpread && iAhead + kSpread < iCount)
        {
            __builtin_prefetch(&xs[iAhead - kSpread]);
            __builtin_prefetch(&xs[iAhead + kSpread]);
        }
        const double dEdge = dFrom + (dTo - dFrom) * (iEdge / dColumns);
        iLength = iCountLeading(xs.subspan(iFirst, iCount - iFirst), iLength,
                                [=](double dX) { return bRising ? dX < dEdge : dX > dEdge; });
        if (iLength > 0 && iEdge == 0)
            takeRun(iLength - 1, 1);
        else if (iLength > 0)
            takeRun(iFirst, iLength);
    }
    if (iFirst < iCount)
        takeRun(iFirst, 1);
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

std::vector<CDoublePt> CPlot::Points(std::span<const double> xs, std::span<const double> ys, double dSpacing) const
{
    std::vector<CDoublePt> points;
    vForEachColumn(*this, area.width() / dSpacing, xs, ys, [&](auto columnX, auto columnY) {
        const CDoubleRange range = Extremes(columnY);
        for (const double dY : {range.dLow, range.dHigh})
        {
            if (!bIsComputed(dY))
                continue;
            const CDoublePt point{columnX[std::ranges::find(columnY, dY) - columnY.begin()], dY};
            if (bContains(point) && (points.empty() || points.back() != point))
                points.push_back(point);
        }
    });
    return points;
}

std::vector<QPolygonF> CPlot::Lines(std::span<const double> xs, std::span<const double> ys) const
{
    const double dMargin = 8 * dUnit;
    CClippedLines lines(area.adjusted(-dMargin, -dMargin, dMargin, dMargin));
    double dLastY = ys.empty() ? 0 : ys.front();
    vForEachColumn(*this, area.width() * dResolution, xs, ys, [&](auto columnX, auto columnY) {
        const CDoubleRange range = Extremes(columnY);
        if (!bIsComputed(range.dLow) || !bIsComputed(columnX.front()))
            return lines.vBreak();
        // Entering a column at the nearer extreme follows a smooth curve exactly, and crosses noise only once.
        const bool bUpwards = dLastY < range.dLow / 2 + range.dHigh / 2;
        dLastY = bUpwards ? range.dHigh : range.dLow;
        if (columnX.size() > 1)
            lines.vAdd(Map({columnX.front(), bUpwards ? range.dLow : range.dHigh}));
        lines.vAdd(Map({columnX.back(), dLastY}));
    });
    return lines.Take();
}

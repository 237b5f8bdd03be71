// The ranges and modes of a graph collection's axes.

#include "libs/graph/Graph2DVector.h"

#include "libs/data/Data2D.h"
#include "libs/graph/Ticks.h"

#include <algorithm>

namespace
{

constexpr size_t kMostEarlierRanges = 100;

CDoubleRange Ordered(CDoubleRange range)
{
    return CDoubleRange::Ordered(range.dLow, range.dHigh);
}

/// The range, made to run the way that `model` does.
CDoubleRange Like(CDoubleRange range, CDoubleRange model)
{
    range = Ordered(range);
    return model.dLow <= model.dHigh ? range : CDoubleRange{range.dHigh, range.dLow};
}

/// Both together, in the directions of the first.
SAxisRanges Joined(const SAxisRanges& first, const SAxisRanges& second)
{
    return {Like(Ordered(first.x).Union(Ordered(second.x)), first.x),
            Like(Ordered(first.y).Union(Ordered(second.y)), first.y)};
}

template <class Mode>
std::vector<Mode> CommonModes(const CGraph2DVector& graphs, std::vector<Mode> (CData2D::*offered)() const,
                              Mode (CData2D::*current)() const)
{
    const CData2D* pLeading = graphs.pGetLeadingData();
    if (!pLeading)
        return {};
    std::vector<Mode> modes = (pLeading->*offered)();
    for (int i = 0; i < graphs.GetSize(); ++i)
    {
        if (const CData2D* pData = graphs.GetAt(i).pGetData())
        {
            const std::vector<Mode> own = (pData->*offered)();
            std::erase_if(modes,
                          [&](Mode mode) { return mode != (pLeading->*current)() && !std::ranges::count(own, mode); });
        }
    }
    return modes;
}

} // namespace

std::vector<int> CGraph2DVector::GraphsOnCommonAxis() const
{
    std::vector<int> graphs = VisibleGraphs();
    std::erase_if(graphs, [this](int i) { return !GetAt(i).pGetData(); });
    const auto rescaled = [this](int i) { return GetAt(i).bGetRescale(); };
    if (!std::ranges::all_of(graphs, rescaled))
        std::erase_if(graphs, rescaled);
    return graphs;
}

SAxisRanges CGraph2DVector::DataRanges() const
{
    std::optional<CDoubleRange> x;
    std::optional<CDoubleRange> y;
    for (const int i : GraphsOnCommonAxis())
    {
        vExtend(x, GetAt(i).pGetData()->XValues());
        vExtend(y, GetAt(i).pGetData()->YValues());
    }
    return {x.value_or(Ordered(GetXRange())), y.value_or(Ordered(GetYRange()))};
}

SAxisRanges CGraph2DVector::AutoRanges() const
{
    const std::vector<int> graphs = GraphsOnCommonAxis();
    if (std::ranges::none_of(graphs, [this](int i) { return GetAt(i).pGetData()->iGetNumPts() > 0; }))
        return ScaleRanges();
    // A line may end on the frame, but a lone point would be cut in half there.
    const bool bOnlyPoints = std::ranges::none_of(graphs, [this](int i) { return GetAt(i).Style().bHasLines(); });
    const SAxisRanges data = DataRanges();
    return {Like(bOnlyPoints ? RoomyRange(data.x) : DrawableRange(data.x), GetXRange()),
            Like(RoomyRange(data.y), GetYRange())};
}

SAxisRanges CGraph2DVector::ScaleOf(int iGraph) const
{
    const CData2D& data = *GetAt(iGraph).pGetData();
    const bool bInDefaultModes = !m_defaultModes || m_defaultModes == std::pair(data.eGetXMode(), data.eGetYMode());
    if (iGraph == 0 && m_resetRanges && bInDefaultModes)
        return *m_resetRanges;
    const CDoubleRange y = data.GetYScale();
    const bool bFromPoints = data.iGetNumPts() > 0 && y == data.GetYRangeFromData();
    return {DrawableRange(data.GetXScale()), bFromPoints ? RoomyRange(y) : DrawableRange(y)};
}

SAxisRanges CGraph2DVector::ScaleRanges() const
{
    std::optional<SAxisRanges> ranges;
    for (const int i : GraphsOnCommonAxis())
        ranges = ranges ? Joined(*ranges, ScaleOf(i)) : ScaleOf(i);
    return ranges.value_or(Ranges());
}

void CGraph2DVector::vTakeInScale(int iGraph)
{
    if (GetAt(iGraph).pGetData() && std::ranges::count(GraphsOnCommonAxis(), iGraph))
        vRestartAxes(iGraph == 0 ? ScaleOf(0) : Joined(Ranges(), ScaleOf(iGraph)));
}

bool CGraph2DVector::bPushAxes(CDoubleRange x, CDoubleRange y)
{
    if (DrawableRange(x) != x || DrawableRange(y) != y)
        return false;
    m_bRangesChosen = true;
    if (SAxisRanges{x, y} == Ranges())
        return true;
    for (const auto& [pAxis, range] : {std::pair(&m_xAxis, x), std::pair(&m_yAxis, y)})
    {
        if (pAxis->m_stack.size() > kMostEarlierRanges)
            pAxis->m_stack.erase(pAxis->m_stack.begin() + 1);
        pAxis->m_stack.push_back(range);
    }
    vRedraw();
    return true;
}

void CGraph2DVector::vUndoAxes()
{
    if (m_xAxis.iGetStackSize() < 2)
        return;
    m_xAxis.m_stack.pop_back();
    m_yAxis.m_stack.pop_back();
    vRedraw();
}

void CGraph2DVector::vRestartAxes(SAxisRanges ranges)
{
    m_xAxis.m_stack = {DrawableRange(ranges.x)};
    m_yAxis.m_stack = {DrawableRange(ranges.y)};
    vRedraw();
}

void CGraph2DVector::vSetRange(CDoubleRange x, CDoubleRange y)
{
    m_bRangesChosen = true;
    vRestartAxes({x, y});
}

void CGraph2DVector::vResetAxes()
{
    vRestartAxes(AutoRanges());
}

void CGraph2DVector::vResetYAxis()
{
    vRestartAxes({GetXRange(), AutoRanges().y});
}

void CGraph2DVector::vWidenYAxisToData()
{
    const CDoubleRange shown = Ordered(GetYRange());
    const CDoubleRange data = DataRanges().y;
    if (shown.bContains(data.dLow) && shown.bContains(data.dHigh))
        return;
    bPushAxes(GetXRange(), Like(shown.Union(RoomyRange(data)), GetYRange()));
}

void CGraph2DVector::vScaleResetAxes()
{
    m_bRangesChosen = false;
    vRestartAxes(ScaleRanges());
}

void CGraph2DVector::vSetResetAxesRange(CDoubleRange x, CDoubleRange y)
{
    m_resetRanges = {DrawableRange(x), DrawableRange(y)};
}

std::vector<XMode> CGraph2DVector::OfferedXModes() const
{
    return CommonModes(*this, &CData2D::OfferedXModes, &CData2D::eGetXMode);
}

std::vector<YMode> CGraph2DVector::OfferedYModes() const
{
    if (m_bYModeFixed && pGetLeadingData())
        return {pGetLeadingData()->eGetYMode()};
    return CommonModes(*this, &CData2D::OfferedYModes, &CData2D::eGetYMode);
}

SAxisRanges CGraph2DVector::RangesInModes(XMode xMode, YMode yMode) const
{
    SAxisRanges ranges = Ranges();
    const CData2D* pLeading = pGetLeadingData();
    if (!pLeading)
        return ranges;
    if (xMode != pLeading->eGetXMode())
    {
        // An axis that reaches down to zero has no counterpart in a reciprocal unit.
        const CDoubleRange shown = Ordered(ranges.x).dLow > 0 ? ranges.x : DataRanges().x;
        const auto convert = [&](double dX) { return dCalcX(dCalcX(dX, pLeading->eGetXMode()), xMode); };
        ranges.x = Like(DrawableRange({convert(shown.dLow), convert(shown.dHigh)}), ranges.x);
    }
    if (yMode != pLeading->eGetYMode())
    {
        std::optional<CDoubleRange> y;
        for (const int i : GraphsOnCommonAxis())
            vExtend(y, GetAt(i).pGetData()->YValuesIn(yMode));
        ranges.y = Like(RoomyRange(y.value_or(CDoubleRange{})), ranges.y);
    }
    return ranges;
}

void CGraph2DVector::vSetModes(XMode xMode, YMode yMode)
{
    const CData2D* pLeading = pGetLeadingData();
    if (!pLeading)
        return;
    const std::pair present(pLeading->eGetXMode(), pLeading->eGetYMode());
    xMode = std::ranges::count(OfferedXModes(), xMode) ? xMode : present.first;
    yMode = std::ranges::count(OfferedYModes(), yMode) ? yMode : present.second;
    if (std::pair(xMode, yMode) == present)
        return;

    const SAxisRanges ranges = RangesInModes(xMode, yMode);
    if (!m_defaultModes)
        m_defaultModes = present;
    const auto convert = [&](const CGraph2D& graph) {
        if (graph.pGetData() && xMode != present.first)
            graph.pGetData()->bSetXMode(xMode);
        if (graph.pGetData() && yMode != present.second)
            graph.pGetData()->bSetYMode(yMode);
    };
    for (const auto& pGraph : m_graphs)
        convert(*pGraph);
    std::ranges::for_each(m_stdGraphs, convert);

    // What was set for one unit means nothing in another.
    for (const auto& [pAxis, bChanged] :
         {std::pair(&m_xAxis, xMode != present.first), std::pair(&m_yAxis, yMode != present.second)})
    {
        if (bChanged)
            *pAxis = {};
    }
    if (xMode != present.first)
        m_markers = {};
    vSetRange(ranges.x, ranges.y);
}

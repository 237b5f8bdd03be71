#include "libs/graph/Trace2D.h"

#include "libs/data/Data2D.h"
#include "libs/graph/Graph2DVector.h"
#include "libs/utility/NumberText.h"

#include <algorithm>
#include <numeric>

int CTrace2D::iGetGraph() const
{
    const bool bUsable = m_iGraph >= 0 && m_iGraph < m_graphs.GetSize() && m_graphs.GetAt(m_iGraph).bIsVisible();
    return bUsable ? m_iGraph : m_graphs.iGetFirstVisibleGraph();
}

const CData2D* CTrace2D::pGetData() const
{
    const int iGraph = iGetGraph();
    const CData2D* pData = iGraph < 0 ? nullptr : m_graphs.GetAt(iGraph).pGetData();
    return pData && pData->iGetNumPts() > 0 ? pData : nullptr;
}

int CTrace2D::iGetPoint(const CData2D& data) const
{
    const CDoubleRange axis = m_graphs.GetXRange();
    return m_storedX ? iNearestIndex(data.StoredCurve().x, *m_storedX)
                     : data.iGetIndexFromX(std::midpoint(axis.dLow, axis.dHigh));
}

double CTrace2D::dGetXValue() const
{
    const CData2D* pData = pGetData();
    return pData ? pData->GetValue(iGetPoint(*pData)).x : kNotComputed;
}

double CTrace2D::dGetYValue(int iGraph) const
{
    const CData2D* pData = m_graphs.GetAt(iGraph).pGetData();
    return pData ? ValueAt(pData->Curve(), dGetXValue()).value_or(kNotComputed) : kNotComputed;
}

void CTrace2D::vMoveTo(int iGraph, double dX)
{
    m_iGraph = iGraph;
    if (const CData2D* pData = pGetData())
        m_storedX = pData->StoredCurve().x[pData->iGetIndexFromX(dX)];
}

void CTrace2D::vStep(int iPoints)
{
    const CData2D* pData = pGetData();
    if (!pData)
        return;
    const CDoubleRange axis = m_graphs.GetXRange();
    const int iLeft = pData->iGetIndexFromX(axis.dLow);
    const int iRight = pData->iGetIndexFromX(axis.dHigh);
    const qint64 iWanted = iGetPoint(*pData) + qint64(iLeft <= iRight ? iPoints : -iPoints);
    m_storedX = pData->StoredCurve().x[std::clamp<qint64>(iWanted, std::min(iLeft, iRight), std::max(iLeft, iRight))];
}

void CTrace2D::vChangeGraph(int iDirection)
{
    const std::vector<int> visible = m_graphs.VisibleGraphs();
    if (visible.empty())
        return;
    const auto iPlace = std::ranges::find(visible, iGetGraph()) - visible.begin();
    m_iGraph = visible[(iPlace + iDirection + std::ssize(visible)) % std::ssize(visible)];
}

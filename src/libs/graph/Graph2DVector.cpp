#include "libs/graph/Graph2DVector.h"

#include "libs/data/Data2D.h"

#include <algorithm>

CGraph2DVector::CGraph2DVector() : m_stdLines(CStdLineOptions().m_slots)
{
    const CGraphVectorOptions options;
    m_display.bGrid = options.m_bShowGrid;
    m_display.gridIncrement = options.m_eGridIncrement;

    const CStdLineTypeOptions stdStyles;
    for (int i = 0; i < kNumStdLines; ++i)
    {
        m_stdGraphs[i].vSetStyle(stdStyles.m_styles[i]);
        m_stdGraphs[i].m_pOwner = this;
    }
}

CGraph2DVector::~CGraph2DVector() = default;

int CGraph2DVector::Add(std::unique_ptr<CGraph2D> pGraph)
{
    pGraph->m_pOwner = this;
    m_graphs.push_back(std::move(pGraph));
    if (!m_bRangesChosen)
        vTakeInScale(GetSize() - 1);
    vRedraw();
    return GetSize() - 1;
}

std::unique_ptr<CGraph2D> CGraph2DVector::RemoveAt(int iIndex)
{
    std::unique_ptr<CGraph2D> pGraph = std::move(m_graphs.at(iIndex));
    m_graphs.erase(m_graphs.begin() + iIndex);
    pGraph->m_pOwner = nullptr;
    if (iIndex == 0)
        m_resetRanges.reset();
    vRedraw();
    return pGraph;
}

void CGraph2DVector::vMove(int iFrom, int iTo)
{
    std::unique_ptr<CGraph2D> pGraph = std::move(m_graphs.at(iFrom));
    m_graphs.erase(m_graphs.begin() + iFrom);
    m_graphs.insert(m_graphs.begin() + std::clamp(iTo, 0, GetSize()), std::move(pGraph));
    vRedraw();
}

void CGraph2DVector::vRemoveAll()
{
    m_graphs.clear();
    m_resetRanges.reset();
    m_defaultModes.reset();
    m_bArithGraph = false;
    vRestartAxes({{0, 1}, {0, 1}});
    m_bRangesChosen = false;
}

std::vector<int> CGraph2DVector::VisibleGraphs() const
{
    std::vector<int> visible;
    for (int i = 0; i < GetSize(); ++i)
        if (GetAt(i).bIsVisible())
            visible.push_back(i);
    return visible;
}

int CGraph2DVector::iGetFirstVisibleGraph() const
{
    const auto found = std::ranges::find_if(m_graphs, &CGraph2D::bIsVisible);
    return found == m_graphs.end() ? -1 : int(found - m_graphs.begin());
}

CFirstVisibleOnly::CFirstVisibleOnly(CGraph2DVector& graphs, int iMost) : m_graphs(graphs)
{
    const std::vector<int> visible = graphs.VisibleGraphs();
    if (int(visible.size()) > iMost)
        m_hidden.assign(visible.begin() + iMost, visible.end());
    for (const int i : m_hidden)
        graphs.GetAt(i).vSetVisible(false);
}

CFirstVisibleOnly::~CFirstVisibleOnly()
{
    for (const int i : m_hidden)
        m_graphs.GetAt(i).vSetVisible(true);
}

void CGraph2DVector::vSetAllGraphsVisible()
{
    for (const auto& pGraph : m_graphs)
        pGraph->vSetVisible(true);
}

CData2D* CGraph2DVector::pGetLeadingData() const
{
    return m_graphs.empty() ? nullptr : GetAt(std::max(0, iGetFirstVisibleGraph())).pGetData();
}

void CGraph2DVector::vSetPresentation(Presentation presentation)
{
    m_presentation = presentation;
    vRedraw();
}

bool CGraph2DVector::bHasOnePlot() const
{
    return !bIsArranged() || iGetNumberVisibleGraphs() <= 1;
}

bool CGraph2DVector::bFitsHalfPage() const
{
    constexpr int kMostTiles = 4;
    return bHasOnePlot() || (m_presentation == Presentation::Tile && iGetNumberVisibleGraphs() <= kMostTiles);
}

void CGraph2DVector::vShowGrid(bool bShow)
{
    m_display.bGrid = bShow;
    vRedraw();
}

void CGraph2DVector::vSetTitle(const QString& sTitle)
{
    m_display.sTitle = sTitle;
    vRedraw();
}

void CGraph2DVector::vSetStdLine(bool bShow)
{
    m_display.bStdLines = bShow;
    vRedraw();
}

void CGraph2DVector::vSetFont(const CLogFont& font)
{
    m_display.font = font;
    vRedraw();
}

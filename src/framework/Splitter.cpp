#include "framework/Splitter.h"

#include "framework/FrameWnd.h"

#include <utility>

CTorSplitterWnd::CTorSplitterWnd(CFrameWnd& frame, Qt::Orientation orientation) : QSplitter(orientation), m_frame(frame)
{
    setChildrenCollapsible(false);
    setHandleWidth(3);
}

void CTorSplitterWnd::vDeletePane(int iPane)
{
    delete pGetPane(iPane);
    vApplyProportions();
}

void CTorSplitterWnd::vSetProportions(QList<int> shares, QList<int> resizedShares)
{
    m_shares = std::move(shares);
    m_resizedShares = std::move(resizedShares);
    vApplyProportions();
}

void CTorSplitterWnd::resizeEvent(QResizeEvent* pEvent)
{
    QSplitter::resizeEvent(pEvent);
    if (!m_resizedShares.isEmpty())
        m_shares = std::exchange(m_resizedShares, {});
    vApplyProportions();
}

void CTorSplitterWnd::vSetPane(int iPane, QWidget* pPane)
{
    delete pGetPane(iPane);
    insertWidget(iPane, pPane);
    vApplyProportions();
    if (auto* pView = dynamic_cast<CView*>(pPane))
        m_frame.vAdopt(*pView);
}

void CTorSplitterWnd::vApplyProportions()
{
    if (m_shares.isEmpty())
        return;
    // Scaled up, because Qt takes a size below a pane's minimum for that minimum.
    QList<int> sizes;
    for (int i = 0; i < count(); ++i)
        sizes << m_shares.value(i, 1) * 2000;
    setSizes(sizes);
}

#include "modes/scan/ScanFrame.h"

#include "framework/Splitter.h"
#include "modes/scan/ScanView.h"
#include "tools/UVPeakView.h"

CScanDoc& CScanFrame::Document() const
{
    return static_cast<CScanDoc&>(*GetActiveDocument());
}

CScanView& CScanFrame::GraphView() const
{
    return *m_pSplitter->pGetPane<CScanView>(0);
}

CView* CScanFrame::pGetLowerPane() const
{
    return m_pSplitter->pGetPane<CView>(1);
}

void CScanFrame::vAddPane(SLowerPane pane)
{
    std::erase_if(m_panes, [&](const SLowerPane& other) { return other.id == pane.id; });
    m_panes.push_back(std::move(pane));
}

SLowerPane CScanFrame::PeakPane()
{
    return {.id = Command::PeakTable,
            .create = pMake<CUVPeakView>,
            .enabled = [this] { return !Document().bIsViewOnly() && !GraphView().bIsDerivativeData(); },
            .bNeedsUnderived = true};
}

const SLowerPane* CScanFrame::pFindPane(std::optional<Command> id) const
{
    const auto found = std::ranges::find(m_panes, id, [](const SLowerPane& pane) { return std::optional(pane.id); });
    return found == m_panes.end() ? nullptr : &*found;
}

void CScanFrame::OnCreateClient()
{
    m_pSplitter = pSetClient(std::make_unique<CTorSplitterWnd>(*this));
    m_pSplitter->pSetPane(0, pCreateMainView());
    vShowFirstPane();
}

void CScanFrame::vMapCommands()
{
    CDataFrame::vMapCommands();
    for (const SLowerPane& pane : m_panes)
    {
        const auto bIsShown = [this, id = pane.id] { return m_shown == id; };
        const auto vToggle = [=, this, id = pane.id] { bChoosePane(bIsShown() ? std::nullopt : std::optional(id)); };
        CCommandEntry& entry = On(pane.id, vToggle).Checked(bIsShown);
        if (pane.enabled)
            entry.Enabled(pane.enabled);
    }
}

bool CScanFrame::bShowPane(Command id)
{
    const SLowerPane* pPane = pFindPane(id);
    if (!pPane)
        return false;
    if (std::exchange(m_shown, id) != id)
    {
        auto pView = pPane->create();
        // In a small window the pane keeps to its share, and does not crowd out the graph.
        pView->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        pView->setMinimumSize(1, 1);
        m_pSplitter->pSetPane(1, std::move(pView));
        SetActiveView(&GraphView());
        OnPaneChanged();
    }
    m_pSplitter->vSetProportions(pPane->shares, pPane->resizedShares);
    return true;
}

void CScanFrame::vHidePane(Command id)
{
    if (m_shown != id)
        return;
    m_shown.reset();
    SetActiveView(&GraphView());
    m_pSplitter->vDeletePane(1);
    OnPaneChanged();
}

bool CScanFrame::bChoosePane(std::optional<Command> id)
{
    if (id && !bShowPane(*id))
        return false;
    if (!id && m_shown)
        vHidePane(*m_shown);
    m_chosen = id;
    return true;
}

void CScanFrame::vHidePanesForDerivative()
{
    if (const SLowerPane* pPane = pFindPane(m_shown); pPane && pPane->bNeedsUnderived)
        vHidePane(pPane->id);
}

void CScanFrame::vShowHiddenPane()
{
    if (m_chosen && m_shown != m_chosen)
        bShowPane(*m_chosen);
}

void CScanFrame::vRestoreChosenPane()
{
    if (m_chosen)
        bShowPane(*m_chosen);
}

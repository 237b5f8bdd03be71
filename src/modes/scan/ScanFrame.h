#pragma once

#include "app/DataFrame.h"

class CScanDoc;
class CScanView;
class CTorSplitterWnd;

/// A view that can stand below the graph.
struct SLowerPane
{
    Command id; ///< The switch in the View menu.
    std::function<std::unique_ptr<CView>()> create;
    std::function<bool()> enabled; ///< The rule of the switch; may be empty.
    /// The pane leaves when the spectra become derivatives, and comes back with Reset if the analyst had chosen it.
    bool bNeedsUnderived = false;
    QList<int> shares{2, 1};  ///< Of the graph and the pane in the height of the window.
    QList<int> resizedShares; ///< Those from the window's next resize on, where they differ.
};

/// The window of a scan: the graph, and below it at most one of the mode's panes.
class CScanFrame : public CDataFrame
{
public:
    /// The switch of the pane that is shown.
    std::optional<Command> ShownPane() const { return m_shown; }
    /// Null while the graph fills the window.
    CView* pGetLowerPane() const;

    /// Replaces whatever pane is shown. False when the window has no such pane.
    bool bShowPane(Command id);
    /// The same as the analyst's choice, which Reset restores; nothing chooses the graph alone.
    bool bChoosePane(std::optional<Command> id);
    /// Does nothing unless that pane is shown.
    void vHidePane(Command id);

    void vHidePanesForDerivative();
    void vRestoreChosenPane();
    /// Shows the chosen pane if a derivative took it away.
    void vShowHiddenPane();

protected:
    explicit CScanFrame(DataType type) : CDataFrame(type) {}

    CScanDoc& Document() const;
    CScanView& GraphView() const;

    /// For the constructor of a mode's frame. A pane replaces an earlier one with the same switch.
    void vAddPane(SLowerPane pane);
    /// The peak table, for those who want it under a rule of their own.
    SLowerPane PeakPane();
    /// Shows or chooses the pane that a new window opens with.
    virtual void vShowFirstPane() = 0;
    /// Another pane is shown, or none.
    virtual void OnPaneChanged() {}

    void OnCreateClient() override;
    void vMapCommands() override;

private:
    const SLowerPane* pFindPane(std::optional<Command> id) const;

    std::vector<SLowerPane> m_panes;
    CTorSplitterWnd* m_pSplitter = nullptr;
    std::optional<Command> m_shown;
    std::optional<Command> m_chosen;
};

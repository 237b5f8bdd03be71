#pragma once

#include "framework/View.h"

#include <QSplitter>

#include <memory>

/// The splitter of a frame's panes. A pane is a view or another splitter; panes can be swapped while the window is up.
class CTorSplitterWnd : public QSplitter
{
public:
    /// Qt::Vertical gives rows.
    explicit CTorSplitterWnd(CFrameWnd& frame, Qt::Orientation orientation = Qt::Vertical);

    int iPaneCount() const { return count(); }
    /// The pane, if there is one of that class.
    template <class Pane = QWidget>
    Pane* pGetPane(int iPane) const
    {
        return iPane < count() ? dynamic_cast<Pane*>(widget(iPane)) : nullptr;
    }

    /// Replaces the pane, or appends it if iPane is the count. The frame adopts it if it is a view.
    template <class Pane>
    Pane* pSetPane(int iPane, std::unique_ptr<Pane> pPane)
    {
        vSetPane(iPane, pPane.get());
        return pPane.release();
    }
    /// Does nothing if there is no such pane.
    void vDeletePane(int iPane);

    /// The panes' shares, such as {2, 1}. They are restored whenever the splitter is resized or its panes change;
    /// from the first resize on, the resized shares take their place where they are given.
    void vSetProportions(QList<int> shares, QList<int> resizedShares = {});

protected:
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    void vSetPane(int iPane, QWidget* pPane);
    void vApplyProportions();

    CFrameWnd& m_frame;
    QList<int> m_shares;
    QList<int> m_resizedShares;
};

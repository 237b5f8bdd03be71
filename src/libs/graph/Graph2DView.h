#pragma once

#include "framework/View.h"
#include "libs/graph/Graph2DVector.h"

#include <QImage>
#include <QPointer>

/// Where a graph view sits.
enum class GraphHost
{
    Frame,      ///< A pane of a window, with the active-pane border.
    Plain,      ///< The same without the border, inside another view.
    Picking,    ///< A dialog that takes X values from right clicks. The cursor follows the mouse; there is no menu.
    HighAbs,    ///< The same without the picking.
    Arithmetic, ///< A preview of the arithmetic dialog.
    OpenSpec,   ///< A preview of the Load Spectrum dialog.
};

/// Shows a graph collection, and lets the user zoom it and read it with the cursor.
///
/// Dragging a box zooms. A click puts the cursor on the nearest trace, from where it can be dragged or moved with
/// the arrow keys. The graph is kept as a picture, so that moving the cursor does not draw the traces again.
class CGraph2DView : public CView
{
    Q_OBJECT

public:
    explicit CGraph2DView(QWidget* pParent = nullptr);

    /// The collection shown: the view's document, unless vSetGraphs gave another. May be null.
    CGraph2DVector* pGetGraphs() const;
    /// For a view whose document is not itself the collection, or that has no document.
    void vSetGraphs(CGraph2DVector* pGraphs);

    GraphHost GetHost() const { return m_host; }
    void vSetHost(GraphHost host);
    bool bIsInDialog() const { return m_host != GraphHost::Frame && m_host != GraphHost::Plain; }

    void vShowTrace(bool bShow);
    bool bIsTraceVisible() const { return m_bShowTrace; }
    void vShowGrid(bool bShow);
    bool bIsGridShown() const;

    // Autoscale, back to the measurement scale, and one step back. The first two can be undone.
    void vResetAxes();
    void vScaleResetAxes();
    void vUndoAxes();

    /// Where the plots lie in the widget.
    const std::vector<CPlot>& Plots();
    /// What the line below the graph says about the cursor: its X, then the values, from the current trace on.
    QStringList Readout() const;

    void OnUpdate(CView* pSender, int iHint) override;
    /// One page with the graph: on the upper half of an upright page when it fits there.
    void OnPrint(QPainter& painter, CPrintInfo& info) override;
    QSize sizeHint() const override { return {480, 320}; }
    QSize minimumSizeHint() const override { return {160, 100}; }

signals:
    /// With GraphHost::Picking: the user right-clicked a plot, and this is the X of the nearest point.
    void picked(double dX);

protected:
    /// Trace, Grid, Overlay, Stack, Tile, Scale, Reset Axes, Autoscale, Restore Scale, Copy (as a picture),
    /// Print and Print Preview.
    void vMapCommands() override;
    /// Whether Overlay, Stack and Tile are enabled; by default unless there is exactly one trace.
    virtual bool bCanArrange() const;
    /// Runs the sheet with the Axes page.
    virtual void OnScale();
    /// The collection's printer font, unless overridden.
    virtual CLogFont PrintFont() const;
    /// By default Grid and the commands of the axes.
    virtual void OnContextMenu(const QPoint& screenPoint);

    void resizeEvent(QResizeEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void contextMenuEvent(QContextMenuEvent* pEvent) override;

private:
    struct SDrag
    {
        CPlot plot;
        QPointF from;
        QPointF to;
        bool bMovesCursor = false;
        bool bZooms = false;
    };

    void vInvalidate();
    void vPostDrawAhead();
    void vDrawAhead();
    void vPush(SAxisRanges (CGraph2DVector::*ranges)() const);
    void vArrange(Presentation presentation);
    void OnResetAxes();

    QRect ReadoutRect() const;
    const CPlot* pPlotAt(QPointF point);
    int iNearestGraph(const CPlot& plot, QPointF point) const;
    bool bCursorFollowsMouse() const { return m_host == GraphHost::Picking || m_host == GraphHost::HighAbs; }
    bool bIsOnCursor(const CPlot& plot, QPointF point) const;
    void vPutCursor(int iGraph, const CPlot& plot, QPointF point);
    /// Makes a change to the cursor, and repaints only where that shows.
    void vChangeCursor(const std::function<void(CTrace2D&)>& change);
    QRegion CursorRegion() const;
    void vDrawCursor(QPainter& painter) const;
    std::vector<int> ReadoutGraphs() const;
    void vDrawReadout(QPainter& painter) const;

    QPointer<CGraph2DVector> m_pOwnGraphs;
    QPointer<CGraph2DVector> m_pWatched;
    GraphHost m_host = GraphHost::Frame;
    bool m_bShowTrace;
    QImage m_picture;
    bool m_bStale = true;
    bool m_bDrawing = false;
    bool m_bDrawAheadPosted = false;
    std::vector<CPlot> m_plots;
    std::optional<SDrag> m_drag;
};

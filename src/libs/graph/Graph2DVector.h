#pragma once

#include "framework/Document.h"
#include "libs/data/YMode.h"
#include "libs/graph/Axis2D.h"
#include "libs/graph/Graph2D.h"
#include "libs/graph/GraphOptions.h"
#include "libs/graph/Trace2D.h"
#include "libs/utility/LogFont.h"
#include "libs/utility/XMode.h"

#include <memory>

class CGraph2DView;
class CStrip;
class QMimeData;

enum class Presentation
{
    Overlay = 0,
    Stack = 1,
    Tile = 2,
    Arithmetic = 3, ///< The result of spectral arithmetic, in one plot; its second operand stays hidden.
};

/// So many traces can be stacked or tiled.
inline constexpr int kMostArrangedPlots = 10;

/// What the label of a peak says.
enum class LabelType
{
    X = 0,
    Y = 1,
    XAndY = 2,
    Number = 3,
    None = 4,
};

/// Which way the labels of peaks run.
enum class AnnotationMode
{
    Horizontal = 0,
    Vertical = 1,
};

/// The settings of a graph that are not those of one trace or one axis.
struct SGraphDisplay
{
    QString sTitle; ///< While it is empty, a lone trace is headed by its name.
    bool bGrid = true;
    GridIncrement gridIncrement = GridIncrement::Major;
    LabelType labelType = LabelType::X;
    AnnotationMode annotationMode = AnnotationMode::Horizontal;
    bool bLegend = true;
    bool bStdLines = true;
    CLogFont font = CDefaultLogFont();
    CLogFont printFont = CDefaultPrintLogFont();
};

/// The marks that the calculation dialogs put on a graph.
struct SGraphMarkers
{
    std::optional<double> start;
    std::optional<double> end;
    std::optional<double> peak;
    std::optional<std::pair<CDoublePt, CDoublePt>> halfBandwidth;
};

/// How many lines high a graph is that takes the upper half of a page of that many lines.
constexpr int iHalfPageLines(int iLinesPerPage)
{
    return std::max(1, iLinesPerPage / 2 - 3);
}

struct SAxisRanges
{
    CDoubleRange x;
    CDoubleRange y;

    bool operator==(const SAxisRanges&) const = default;
};

/// Traces in order, with the axes, the cursor and the settings that they share. One routine draws them for the
/// screen, the printer and the metafile. It belongs to the user-interface thread, and so do the data it shows.
///
/// Its operations have the views draw again. After changing a public member or the data, call vRedraw or
/// UpdateAllViews.
class CGraph2DVector : public CDocument
{
    Q_OBJECT

public:
    /// Starts from the saved graph options.
    CGraph2DVector();
    ~CGraph2DVector() override;

    // Traces

    /// Appends the trace and answers its index. Until ranges are chosen, the axes follow the measurement scales.
    int Add(std::unique_ptr<CGraph2D> pGraph);
    std::unique_ptr<CGraph2D> RemoveAt(int iIndex);
    /// Puts a trace at another place in the order.
    void vMove(int iFrom, int iTo);
    /// Also forgets the ranges.
    void vRemoveAll();
    int GetSize() const { return int(m_graphs.size()); }
    CGraph2D& GetAt(int iIndex) const { return *m_graphs.at(iIndex); }

    std::vector<int> VisibleGraphs() const;
    int iGetNumberVisibleGraphs() const { return int(VisibleGraphs().size()); }
    /// -1 when none is visible.
    int iGetFirstVisibleGraph() const;
    void vSetAllGraphsVisible();
    /// The data that the axes take their units from: those of the first visible trace, else of the first; or null.
    CData2D* pGetLeadingData() const;

    /// The trace of a standard line. It is drawn in every plot while it has data.
    CGraph2D& GetAtStd(int iSlot) { return m_stdGraphs.at(iSlot); }
    const CGraph2D& GetAtStd(int iSlot) const { return m_stdGraphs.at(iSlot); }

    // Display

    Presentation eGetPresentation() const { return m_presentation; }
    void vSetPresentation(Presentation presentation);
    /// True for a stack and for tiles.
    bool bIsArranged() const { return m_presentation == Presentation::Stack || m_presentation == Presentation::Tile; }
    /// True when the visible traces share one plot.
    bool bHasOnePlot() const;
    /// False for a stack, and for more than four tiles, which need a whole page.
    bool bFitsHalfPage() const;
    /// True when the collection holds more than one trace.
    virtual bool bIsOverlay() const { return GetSize() > 1; }
    bool bIsArithGraph() const { return m_bArithGraph; }

    void vShowGrid(bool bShow);
    void vSetTitle(const QString& sTitle);
    void vSetStdLine(bool bShow);
    void vSetFont(const CLogFont& font);
    const CLogFont& GetFont() const { return m_display.font; }
    const CLogFont& GetPrintLogFont() const { return m_display.printFont; }
    void vRedraw() { emit redrawNeeded(); }

    // Axes

    CAxis2D& XAxis() { return m_xAxis; }
    const CAxis2D& XAxis() const { return m_xAxis; }
    CAxis2D& YAxis() { return m_yAxis; }
    const CAxis2D& YAxis() const { return m_yAxis; }
    CDoubleRange GetXRange() const { return m_xAxis.GetRange(); }
    CDoubleRange GetYRange() const { return m_yAxis.GetRange(); }
    SAxisRanges Ranges() const { return {GetXRange(), GetYRange()}; }

    /// The least ranges that hold the points of the visible traces.
    SAxisRanges DataRanges() const;
    /// Those with room around the points, in the present directions of the axes.
    SAxisRanges AutoRanges() const;
    /// The measurement scales of the visible traces, taken together.
    SAxisRanges ScaleRanges() const;

    /// Shows other ranges and keeps the present ones for vUndoAxes. False, changing nothing, for a range that is
    /// not finite or has no width.
    bool bPushAxes(CDoubleRange x, CDoubleRange y);
    void vUndoAxes();

    // These forget the earlier ranges.

    void vSetRange(CDoubleRange x, CDoubleRange y);
    /// To AutoRanges.
    void vResetAxes();
    /// The Y axis to AutoRanges; the X axis stays.
    void vResetYAxis();
    /// To ScaleRanges.
    void vScaleResetAxes();
    /// Widens the Y axis, where it cuts a visible trace, until it holds every point with some room; a range that
    /// holds them all stays. The earlier ranges are kept for vUndoAxes.
    void vWidenYAxisToData();

    /// Ranges that stand in for the first trace's measurement scale while its modes are the default ones.
    void vSetResetAxesRange(CDoubleRange x, CDoubleRange y);
    /// Unless this is called, those are the modes that the data had before vSetModes first changed them.
    void vSetXYDefaultMode(XMode xMode, YMode yMode) { m_defaultModes = {xMode, yMode}; }

    /// What may be typed on the Axes page.
    virtual CDoubleRange GetXAxisLimits() const { return {-1e9, 1e9}; }
    virtual CDoubleRange GetYAxisLimits() const { return {-1e12, 1e12}; }

    /// The modes that every trace can be shown in.
    std::vector<XMode> OfferedXModes() const;
    std::vector<YMode> OfferedYModes() const;
    void vFixYMode(bool bFixed) { m_bYModeFixed = bFixed; }
    bool bIsYModeFixed() const { return m_bYModeFixed; }
    /// Shows all data in these modes, as far as they are offered, and takes the axes along.
    virtual void vSetModes(XMode xMode, YMode yMode);
    /// The ranges that the axes would have after vSetModes.
    SAxisRanges RangesInModes(XMode xMode, YMode yMode) const;

    // Cursor

    CTrace2D& Trace() { return m_trace; }
    const CTrace2D& Trace() const { return m_trace; }
    /// The user clicked a plot, and this trace was the nearest.
    virtual void vHitTest(CGraph2DView& /*view*/, int /*iGraph*/, CDoublePt /*point*/) {}

    // Drawing

    /// Draws the whole graph, with its legend, and answers where its plots came to lie.
    std::vector<CPlot> DrawAll(QPainter& painter, const QRectF& rect, const CLogFont& font, bool bLegend = true);
    /// For a report, which prints the legend apart with vDrawLinePtn.
    void vDrawAll(QPainter& painter, const QRectF& rect, const CLogFont& font) { DrawAll(painter, rect, font, false); }
    /// Prints a sample and the name of each visible trace.
    void vDrawLinePtn(CStrip& strip) const;

    /// The graph as an enhanced metafile of 120 mm by 80 mm.
    QByteArray Metafile();
    /// Writes the graph as a metafile (the name's "Matefile") to `sPath`. Throws CFileException.
    void vSaveMatefile(const QString& sPath);
    /// Adds the graph to clipboard data, as a metafile and as an image of the same size.
    void vAddPicture(QMimeData& data);

    SGraphDisplay m_display;
    SGraphMarkers m_markers;
    std::array<SStdLineSlot, kNumStdLines> m_stdLines;
    /// Trace 1 is the hidden second operand of an arithmetic result.
    bool m_bArithGraph = false;

signals:
    /// Something that is drawn has changed.
    void redrawNeeded();

protected:
    friend class CGraphPainter;

    /// Before each drawing, for a collection that fits its axes to what it draws.
    virtual void vPrepareDraw() {}
    /// Draws the inside of one plot: the grid, the standard lines, the traces and the markers. The painter is
    /// clipped to the plot and has the pen of its first trace.
    virtual void vDraw(QPainter& painter, const CPlot& plot) const;
    /// Draws nothing while the grid is switched off.
    void vDrawGrid(QPainter& painter, const CPlot& plot) const;

private:
    /// The visible traces with data, less those that have a Y axis of their own.
    std::vector<int> GraphsOnCommonAxis() const;
    SAxisRanges ScaleOf(int iGraph) const;
    void vTakeInScale(int iGraph);
    void vRestartAxes(SAxisRanges ranges);
    void vDrawMarkers(QPainter& painter, const CPlot& plot) const;
    /// Draws the traces side by side on the processor's cores where that gives the same pixels; false, having drawn
    /// nothing, where it would not.
    bool bDrawTracesInBands(QPainter& painter, const CPlot& plot) const;

    std::vector<std::unique_ptr<CGraph2D>> m_graphs;
    std::array<CGraph2D, kNumStdLines> m_stdGraphs;
    Presentation m_presentation = Presentation::Overlay;
    CAxis2D m_xAxis;
    CAxis2D m_yAxis;
    bool m_bRangesChosen = false;
    std::optional<SAxisRanges> m_resetRanges;
    std::optional<std::pair<XMode, YMode>> m_defaultModes;
    bool m_bYModeFixed = false;
    CTrace2D m_trace{*this};
};

/// While it lives, only the first so many of the visible traces are shown: for a page that has room for no more.
class CFirstVisibleOnly
{
public:
    CFirstVisibleOnly(CGraph2DVector& graphs, int iMost);
    ~CFirstVisibleOnly();
    CFirstVisibleOnly(const CFirstVisibleOnly&) = delete;
    CFirstVisibleOnly& operator=(const CFirstVisibleOnly&) = delete;

private:
    CGraph2DVector& m_graphs;
    std::vector<int> m_hidden;
};

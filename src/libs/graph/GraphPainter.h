#pragma once

#include "libs/graph/Graph2DVector.h"
#include "libs/graph/Ticks.h"

#include <QFontMetricsF>

/// Lays out and draws one picture of a collection: all that surrounds the plots, and the labels of the peaks.
/// Every size follows from the font and the resolution of the device.
class CGraphPainter
{
public:
    CGraphPainter(const CGraph2DVector& graphs, QPainter& painter, const CLogFont& font);

    std::vector<CPlot> Draw(QRectF rect, bool bLegend);

private:
    /// How the plots are arranged, and what each needs beside itself.
    struct SGrid
    {
        int iColumns = 1;
        int iRows = 1;
        bool bStacked = false; ///< Only the lowest plot has X labels, and the names stand inside the plots.
        bool bNamed = false;   ///< Each plot has a line above it for its name.
    };

    SGrid Grid() const;
    std::vector<CPlot> UnplacedPlots() const;
    void vPlace(std::vector<CPlot>& plots, const SGrid& grid, const QRectF& rect) const;
    CTicks XTicks(const CPlot& plot) const;
    CTicks YTicks(CDoubleRange range, double dHeight) const;
    /// The labels of a Y axis: those of YTicks, or in a plot too low for two of them, the two ends of the finest
    /// graduation that reaches both.
    struct SYLabels
    {
        CTicks ticks;
        std::vector<double> values;
    };
    SYLabels YLabels(CDoubleRange range, double dHeight) const;
    double dLabelWidth(const CTicks& ticks) const;

    QString sTitle() const;
    void vDrawText(const QRectF& rect, int iAlignment, const QString& sText, const QColor& color) const;
    void vDrawUpright(const QRectF& rect, const QString& sText, const QColor& color) const;
    /// Answers the width that it took from the right of the rectangle.
    double dDrawLegend(const QRectF& rect) const;
    void vDrawAxisTitles(const std::vector<CPlot>& plots, const QRectF& rect) const;
    void vDrawPlot(const CPlot& plot, const SGrid& grid, bool bXLabels) const;
    void vDrawXAxis(const CPlot& plot, bool bLabels) const;
    void vDrawYAxis(const CPlot& plot, bool bSecond) const;
    void vDrawPeakLabels(const CPlot& plot, const QRectF& taken) const;
    /// The first visible trace that has a Y axis of its own, or null.
    const CGraph2D* pRescaledGraph() const;

    const CGraph2DVector& m_graphs;
    QPainter& m_painter;
    QFont m_font;
    QFontMetricsF m_metrics;
    double m_dLine; ///< The height of a line of text.
    double m_dUnit;
};

/// The device length of one screen pixel.
double dPixelLength(const QPaintDevice& device);

/// The name of a trace in legends; empty without data.
QString sTraceName(const CGraph2D& graph);

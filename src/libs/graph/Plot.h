#pragma once

#include "libs/utility/DoubleRange.h"

#include <QPolygonF>
#include <QRectF>

#include <optional>
#include <span>
#include <vector>

/// One framed plot of a graph: where it lies on the device and which values its edges stand for.
///
/// `x.dLow` is the value at the left edge and `y.dLow` the one at the bottom, so a range whose ends are
/// exchanged gives an axis that runs backwards. Both ranges are finite and have a width.
struct CPlot
{
    QRectF area;
    CDoubleRange x{0, 1};
    CDoubleRange y{0, 1};
    /// The device length of one screen pixel: what a thin line measures on a printer or in a metafile.
    double dUnit = 1;
    /// How many columns of a trace are told apart within one device unit.
    double dResolution = 1;
    bool bPrinting = false;
    /// The indexes of the collection's graphs that are shown here.
    std::vector<int> graphs;
    /// The range of the axis at the right, when rescaled traces share the plot with others.
    std::optional<CDoubleRange> secondY;
    /// The distances between the labelled marks of the axes.
    CDoublePt tickStep{1, 1};

    /// The plot as a trace sees it: a rescaled one takes the second Y axis, if there is one.
    CPlot ForTrace(bool bRescaled) const;

    double dMapDrawX(double dX) const;
    double dMapDrawY(double dY) const;
    QPointF Map(CDoublePt point) const { return {dMapDrawX(point.x), dMapDrawY(point.y)}; }
    double dMapRealX(double dDeviceX) const;
    double dMapRealY(double dDeviceY) const;

    /// Whether the point lies within both axes, their ends included.
    bool bContains(CDoublePt point) const;

    // A long curve, which must rise or fall in X, is reduced to its lowest and highest value in each column of the
    // plot: no spike is lost, and the result grows with the width of the plot only.

    /// The lines that show a curve, in device coordinates and cut off just outside the area. A value that is not a
    /// number, or is marked as not computed, leaves a gap.
    std::vector<QPolygonF> Lines(std::span<const double> xs, std::span<const double> ys) const;

    /// The points of a curve that get a symbol, with columns that are `dSpacing` device units wide.
    std::vector<CDoublePt> Points(std::span<const double> xs, std::span<const double> ys, double dSpacing) const;
};

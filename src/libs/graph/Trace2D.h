#pragma once

#include <optional>

class CData2D;
class CGraph2DVector;

/// The trace cursor of a collection. It stands on a point of the current graph, and stays at that place in the
/// spectrum when the data are processed or shown in another unit.
class CTrace2D
{
public:
    explicit CTrace2D(const CGraph2DVector& graphs) : m_graphs(graphs) {}

    /// The graph that the cursor follows: the one last chosen while it is visible, else the first visible one;
    /// -1 without any.
    int iGetGraph() const;

    /// The X of the cursor, which starts at the middle of the axis; not computed when there are no points.
    double dGetXValue() const;

    /// The value of a graph at the cursor; not computed where that graph has none.
    double dGetYValue(int iGraph) const;

    /// Goes to the point of a graph that is nearest to the X.
    void vMoveTo(int iGraph, double dX);

    /// Moves by that many points, rightwards for a positive number, without leaving the X axis.
    void vStep(int iPoints);

    /// Goes over to the next visible graph, or for -1 to the previous one.
    void vChangeGraph(int iDirection);

private:
    /// Those of the current graph; null while it has no points.
    const CData2D* pGetData() const;
    int iGetPoint(const CData2D& data) const;

    const CGraph2DVector& m_graphs;
    int m_iGraph = -1;
    std::optional<double> m_storedX; ///< In the unit that the data are stored in.
};

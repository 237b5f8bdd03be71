#pragma once

#include "libs/utility/DoubleRange.h"

#include <QString>

#include <vector>

/// One axis of a graph collection: the range it shows, on top of the ranges it showed before.
///
/// A range runs from `dLow` at the left or the bottom to `dHigh`; with `dLow` above `dHigh` the axis runs
/// backwards. The collection changes both its axes together, so that their stacks stay in step.
class CAxis2D
{
public:
    CDoubleRange GetRange() const { return m_stack.back(); }

    /// 1 while there is no earlier range to go back to.
    int iGetStackSize() const { return int(m_stack.size()); }

    /// Shown in place of the data's unit text when it is not empty.
    QString m_sUnits;
    /// The distance between labels; 0 lets the graph choose.
    double m_dLabelInc = 0;

private:
    friend class CGraph2DVector;

    std::vector<CDoubleRange> m_stack{{0, 1}};
};

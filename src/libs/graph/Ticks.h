#pragma once

#include "libs/utility/DoubleRange.h"

#include <QString>

#include <optional>
#include <span>
#include <vector>

/// The graduation of an axis: labelled marks at round values, and the marks between them.
class CTicks
{
public:
    /// Steps of 1, 2 or 5 times a power of ten that divide `range` into at most `dMostSteps` parts.
    /// A `dWantedStep` above zero is used instead, multiplied up as far as is needed to keep that limit.
    CTicks(CDoubleRange range, double dMostSteps, double dWantedStep = 0);

    double dStep() const { return m_dStep; }

    /// The multiples of a `iDivisions`th of the step that lie in the range, ascending.
    std::vector<double> Values(int iDivisions = 1) const;

    /// Into how many parts the small marks divide a step.
    int iMinorDivisions() const;

    /// The label of a mark; all labels of one axis have the same number of decimals.
    QString Text(double dValue) const;

private:
    double m_dMin;
    double m_dMax;
    double m_dStep;
};

/// The nearest range that an axis can show: finite, and wide enough for its values to be told apart.
/// Its direction is kept.
CDoubleRange DrawableRange(CDoubleRange range);

/// A rising range that holds `range` with some room at both ends, and ends at round values. It does not
/// cross zero unless the values do.
CDoubleRange RoomyRange(CDoubleRange range);

/// Widens a range to hold those of the values that are computed.
void vExtend(std::optional<CDoubleRange>& range, std::span<const double> values);

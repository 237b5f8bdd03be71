#pragma once

#include <algorithm>

/// A point in data units.
struct CDoublePt
{
    double x = 0;
    double y = 0;

    void vFields(auto& f)
    {
        f("X", x);
        f("Y", y);
    }
    bool operator==(const CDoublePt&) const = default;
};

/// A closed interval. The operations expect dLow <= dHigh; Ordered() makes such a range of any two ends.
struct CDoubleRange
{
    double dLow = 0;
    double dHigh = 0;

    static constexpr CDoubleRange Ordered(double dA, double dB) { return {std::min(dA, dB), std::max(dA, dB)}; }

    constexpr double dSpan() const { return dHigh - dLow; }
    constexpr bool bContains(double dValue) const { return dLow <= dValue && dValue <= dHigh; }
    constexpr double dClamp(double dValue) const { return std::min(std::max(dValue, dLow), dHigh); }

    /// The smallest range that holds both.
    constexpr CDoubleRange Union(const CDoubleRange& other) const
    {
        return {std::min(dLow, other.dLow), std::max(dHigh, other.dHigh)};
    }

    /// What the two have in common; dLow > dHigh when that is nothing.
    constexpr CDoubleRange Intersection(const CDoubleRange& other) const
    {
        return {std::max(dLow, other.dLow), std::min(dHigh, other.dHigh)};
    }

    void vFields(auto& f)
    {
        f("Low", dLow);
        f("High", dHigh);
    }
    bool operator==(const CDoubleRange&) const = default;
};

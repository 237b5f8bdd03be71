#pragma once

// Fields of a record that loading refuses outside a range.

#include "framework/Fields.h"
#include "libs/utility/DoubleRange.h"

#include <algorithm>

inline void vRanged(CFields& f, const QString& sName, double& dValue, CDoubleRange range)
{
    f(sName, dValue, range.dLow, range.dHigh);
}

/// The range holds for each of the values. Only for a record that is itself a field, since it always throws.
template <class T, size_t N>
void vRanged(CFields& f, const QString& sName, std::array<T, N>& values, CDoubleRange range)
{
    f(sName, values);
    const auto bFits = [range](T value) { return range.dLow <= value && value <= range.dHigh; };
    if (f.bIsLoading() && !std::ranges::all_of(values, bFits))
        throw CArchiveException();
}

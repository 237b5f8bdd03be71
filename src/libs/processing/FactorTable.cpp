#include "libs/processing/FactorTable.h"

#include "framework/Fields.h"
#include "libs/utility/NumberText.h"

#include <algorithm>

namespace
{
std::vector<SFactor> Sorted(std::vector<SFactor> rows)
{
    std::ranges::sort(rows, {}, &SFactor::dWavelength);
    return rows;
}
} // namespace

void SFactor::vFields(CFields& f)
{
    f("WL", dWavelength, kWavelengths.dLow, kWavelengths.dHigh);
    f("Factor", dFactor, kFactors.dLow, kFactors.dHigh);
}

CFactorTable CFactorTable::Flat(CDoubleRange range, double dStep, double dFactor)
{
    CFactorTable table;
    for (int i = 0; i < kMaxRows; ++i)
    {
        const double dWavelength = range.dLow + i * dStep;
        if (dWavelength > range.dHigh && !bIsSameX(dWavelength, range.dHigh))
            break;
        table.m_rows.push_back({std::min(dWavelength, range.dHigh), dFactor});
    }
    return table;
}

bool CFactorTable::bIsSound() const
{
    const std::vector<SFactor> rows = Sorted(m_rows);
    return !rows.empty() && std::ranges::adjacent_find(rows, bIsSameX, &SFactor::dWavelength) == rows.end();
}

CValuesResult CFactorTable::At(CValueSpan wavelengths) const
{
    if (!bIsSound())
        return std::nullopt;
    const std::vector<SFactor> rows = Sorted(m_rows);

    std::vector<double> factors;
    factors.reserve(wavelengths.size());
    for (const double dWavelength : wavelengths)
    {
        const auto above = std::ranges::upper_bound(rows, dWavelength, {}, &SFactor::dWavelength);
        if (above == rows.begin() || above == rows.end())
        {
            factors.push_back(above == rows.begin() ? rows.front().dFactor : rows.back().dFactor);
            continue;
        }
        const SFactor& below = *std::prev(above);
        const double dShare = (dWavelength - below.dWavelength) / (above->dWavelength - below.dWavelength);
        factors.push_back(std::lerp(below.dFactor, above->dFactor, dShare));
    }
    return factors;
}

bool CFactorTable::bIsCoveredBy(CValueSpan wavelengths) const
{
    return std::ranges::all_of(m_rows, [&](const SFactor& row) { return bCoversX(wavelengths, row.dWavelength); });
}

std::optional<double> CFactorTable::WeightedMean(SCurve curve) const
{
    double dSum = 0;
    double dWeights = 0;
    for (const SFactor& row : m_rows)
    {
        dSum += row.dFactor * ValueAt(curve, row.dWavelength).value_or(kNoValue);
        dWeights += row.dFactor;
    }
    return dWeights > 0 && bIsComputed(dSum) ? std::optional(dSum / dWeights) : std::nullopt;
}

void CFactorTable::vFields(CFields& f)
{
    f.vList("Rows", m_rows, 0, kMaxRows);
}

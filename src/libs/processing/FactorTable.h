#pragma once

#include "libs/processing/Curve.h"

class CFields;

struct SFactor
{
    static constexpr CDoubleRange kWavelengths{100, 5000};
    static constexpr CDoubleRange kFactors{0, 10000};

    void vFields(CFields& f);
    bool operator==(const SFactor&) const = default;

    double dWavelength = kWavelengths.dLow; ///< In nm.
    double dFactor = 1;
};

/// A factor for each of some wavelengths, in any order: weights, corrections, or the values of a white plate.
struct CFactorTable
{
    static constexpr int kMaxRows = 501;

    /// The same factor at every step from one wavelength to the other, for as many rows as a table takes.
    static CFactorTable Flat(CDoubleRange range, double dStep, double dFactor);

    /// True when there are rows, and no two have the same wavelength.
    bool bIsSound() const;
    /// The factor at each wavelength: on the line between two rows, and that of the nearest row outside the table.
    /// Nothing for a table that is not sound.
    CValuesResult At(CValueSpan wavelengths) const;
    /// Whether a curve over nm reaches all the rows.
    bool bIsCoveredBy(CValueSpan wavelengths) const;
    /// The sum of factor times value over the rows, divided by the sum of the factors. Nothing when the curve lacks a
    /// value or all factors are zero.
    std::optional<double> WeightedMean(SCurve curve) const;

    void vFields(CFields& f);
    bool operator==(const CFactorTable&) const = default;

    std::vector<SFactor> m_rows;
};

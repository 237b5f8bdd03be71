#pragma once

#include "libs/graph/TextTable.h"

class CSpecifySpec;
class CUVSpectrumVector;

/// The values of the first ten visible spectra at the wavelengths in use: a row for each spectrum, headed by its
/// name, and a column for each wavelength. Between two points the value is interpolated; outside a spectrum the cell
/// is empty. Units and decimals are those of the first spectrum. Without spectra there are no columns either.
STextTable SpecifiedValuesTable(const CUVSpectrumVector& spectra, CSpecifySpec wavelengths);

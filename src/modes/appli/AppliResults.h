#pragma once

// The results of the applied calculations as texts.

#include "libs/spectrum/UVAppliData.h"
#include "modes/appli/Results.h"

/// The rows of the results that the parameters ask for: of paint for a paint scan, and the others for any other.
CResultRows AppliResults(const CUVAppliData& calculation, ResultUse eUse);

/// Those results and their conditions, as far as the spectrum's report parameters ask for them.
CScanReport AppliReport(const CUVAppliData& calculation, const std::optional<SSpectrumCorrection>& heldCorrection);

/// One row for each fringe: the wavelength and the value of its apex and of its valley.
STextTable FringeTable(const CUVAppliData& calculation);

STextTable FactorListing(const CFactorTable& factors, const QString& sHeading = "Factor");

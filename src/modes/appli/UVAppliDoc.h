#pragma once

#include "libs/spectrum/UVAppliData.h"
#include "modes/appli/CorrectingDoc.h"

/// Spectra with the parameters of the applied calculations, kept in a .UDA file.
class CUVAppliDoc : public CCorrectingDoc<CUVAppliCalcParam>
{
public:
    CUVAppliDoc();

    /// The calculations of one of its spectra, with the document's parameters.
    CUVAppliData AppliData(const CUVScanData& data) const;
    CScanReport ModeResults(const CUVScanData& data) const override;
    QString sMeasurementType() const override;

protected:
    /// A paint scan is corrected for its white plate only.
    bool bSuitsCorrection(const CUVScanData& data) const override { return !data.bIsSolarPaintScan(); }
    void OnRunNotCorrected() override;
};

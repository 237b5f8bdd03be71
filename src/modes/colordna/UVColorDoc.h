#pragma once

#include "libs/spectrum/UVColorData.h"
#include "modes/appli/CorrectingDoc.h"

/// Spectra that are evaluated as colours. Its correction is that of the thickness.
class CUVColorDoc : public CCorrectingDoc<CUVColorCalcParam>
{
public:
    CUVColorDoc();

    /// The colour of one of its spectra, by the present parameters.
    CUVColorData ColorData(const CUVScanData& data) const;
    QString sIlluminantName() const;

    /// Reads the standard from its file, if that is still to be done. False when it could not be read: all its
    /// values are 100 then, and the parameters no longer name a file, so that nobody tries again.
    bool bReadReferenceData();

    void vTakeCalcParam(const CUVMethod& method) override;
    void vGiveCalcParam(CUVMethod& method) const override;
    CScanReport ModeResults(const CUVScanData& data) const override;
    QString sMeasurementType() const override;

protected:
    bool bSuitsCorrection(const CUVScanData& data) const override { return bIsPercentMode(data.eGetYMode()); }
    /// A paint scan has a colour like any other, and may share the window with them.
    bool bBeginReading(const CUVProcScanFile& /*file*/) override { return true; }
    void vPrepareImport(CUVScanData& data, const SOlderFormat& format) override;

private:
    std::optional<colorresult_rec> CalcReferenceFile(const QString& sPath) const;
    STextTable Conditions(const CUVScanData& data, bool bWithDifference) const;
};

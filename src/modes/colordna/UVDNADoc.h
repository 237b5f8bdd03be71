#pragma once

#include "libs/spectrum/UVDNAData.h"
#include "modes/appli/CalcDoc.h"

/// Spectra that are evaluated as nucleic acids. They are read as absorbances, and stay so.
class CUVDNADoc : public CCalcDoc<CUVDNACalcParam>
{
public:
    CUVDNADoc() : CCalcDoc(DataType::DNA, &CUVMethod::m_dna) {}

    /// The results of one of its spectra, by the present parameters.
    CUVDNAData DNAData(const CUVScanData& data) const { return {data, m_param}; }

    CScanReport ModeResults(const CUVScanData& data) const override;
    QString sMeasurementType() const override;

protected:
    bool bBeginReading(const CUVProcScanFile& file) override;
    void vPrepareScan(CUVScanData& data, const CUVProcScanFile& file) override;
    void vPrepareImport(CUVScanData& data, const SOlderFormat& format) override;
};

#pragma once

#include "libs/method/SpecifySpec.h"
#include "modes/scan/ScanDoc.h"

/// Wavelength scans. The applied, colour, nucleic-acid and validation documents derive from this one: each changes
/// m_mode in its constructor and overrides the hooks of CScanDoc.
class CUVWaveDoc : public CScanDoc
{
public:
    CUVWaveDoc();

    /// After this the document is only for viewing.
    CUVSpectrum& pAddScan(std::unique_ptr<CUVScanData> pData) override;
    bool bIsViewOnly() const override { return m_bPhotom; }

    std::unique_ptr<CUVSpectrumVector> pCreateEmpty() const override;
    CUVSpectrumView* pCreateView(QWidget* pParent) override;
    bool OnOpenDocument(const QString& sPath) override;

    CSpecifySpec* pGetSpecifySpec() override { return &m_SpecifySpec; }
    QString GetDataTableText(bool bTitle) const override;
    bool bHasReportPage() const override { return m_mode.type == DataType::Wavelength; }

protected:
    int iNewCapacity() const override { return 44000; }
    /// Keeps paint scans and other spectra apart.
    bool bBeginReading(const CUVProcScanFile& file) override;
    void vOnSpectraRead() override;
    DataType eResultType() const override;
    bool bAddDerivative(const std::shared_ptr<const CFilterStep>& pStep) override;
    void vPrintDataTable(CStrip& strip) const override;

private:
    short LoadDataFile(const QString& sPath);

    CSpecifySpec m_SpecifySpec;
    bool m_bPhotom = false;
};

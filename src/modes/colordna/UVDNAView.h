#pragma once

#include "libs/spectrum/UVScanData.h"
#include "modes/appli/ResultView.h"
#include "report/DDEReport.h"

class CUVDNADoc;

/// The nucleic-acid results, in a row for each visible spectrum. It copies and prints the hidden ones too.
class CUVDNAView : public CResultView, public CReportSource
{
public:
    CUVDNAView();

    std::vector<STextTable> Tables() const override;
    QString sGetText() const override;

    void vWriteReportData(CDDEReportArray& array) override;
    bool bReportsForDocument() const override { return true; }

protected:
    CResultRows ShownResults() override;

private:
    CUVDNADoc& Document() const;
    CResultRows Results(const CScanDataList& spectra) const;
};

#pragma once

#include "modes/appli/ResultView.h"
#include "modes/appli/UVAppliDoc.h"
#include "report/DDEReport.h"

/// The result pane of an applied document. Its check boxes are the document's own result switches.
class CUVAppliView : public CSpectrumResultView, public CReportSource
{
public:
    CUVAppliView();

    CUVAppliDoc& Document() const { return static_cast<CUVAppliDoc&>(*GetDocument()); }

    void OnInitialUpdate() override;
    void vWriteReportData(CDDEReportArray& array) override;
    bool bReportsForDocument() const override { return true; }

protected:
    CResultRows Results(const CUVScanData& data, ResultUse eUse) const override;

private:
    void vAddSwitches();

    bool m_bHasSwitches = false;
};

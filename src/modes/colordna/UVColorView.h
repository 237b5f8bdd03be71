#pragma once

#include "libs/processing/ColorValues.h"
#include "modes/appli/ResultView.h"
#include "report/DDEReport.h"

class CUVColorDoc;

/// The colour values of one spectrum, below the choice of observer, illuminant and colour difference. That choice
/// goes into the document's parameters at once, and does not count as a change of the document.
class CUVColorView : public CSpectrumResultView, public CReportSource
{
public:
    CUVColorView();

    QString sGetText() const override;
    void OnUpdate(CView* pSender, int iHint) override;

    void vWriteReportData(CDDEReportArray& array) override;
    bool bReportsForDocument() const override { return true; }

protected:
    CResultRows ShownResults() override;
    CResultRows Results(const CUVScanData& data, ResultUse eUse) const override;
    QString sConditionLine(ResultUse eUse) const override;

private:
    CUVColorDoc& Document() const;
    /// Reads the standard if the differences are shown. False when that failed.
    bool bHasStandard() const;
    void vApplyCondition();

    SViewing m_viewing;
    bool m_bColorDifference = false;
};

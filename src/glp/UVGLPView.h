#pragma once

#include "glp/GLPDocuments.h"
#include "glp/ReportingView.h"
#include "tools/ScanPane.h"

/// The result of a check, below the graph of its scans. It leaves when other spectra join them.
class CUVGLPView : public CScanPane
{
public:
    QString sGetText() const override;

protected:
    void vFill() override;
    CLogFont PrintFont() const override { return CDefaultPrintLogFont(); }
};

/// The items of a hardware check.
class CUVGLPHardInitView : public CReportingView<CTablePane>
{
public:
    void OnUpdate(CView* pSender, int iHint) override;
    QString sGetText() const override;

protected:
    void vPrintBody(CStrip& strip, bool bReport) const override;

private:
    const CGLPResult* pResult() const { return static_cast<const CUVGLPHardInitDoc&>(Document()).pGetGLPResult(); }
};

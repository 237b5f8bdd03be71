#pragma once

#include "glp/ReportingView.h"

#include <QTableView>

class QScrollArea;

/// A table that is as large as its contents, for a page that scrolls as a whole.
class CUVGLPList : public QTableView
{
public:
    explicit CUVGLPList(STextTable table);
};

/// The summary of a report, and below it the tables that its footnotes refer to.
class CUVGLPReportView : public CReportingView<CView>
{
public:
    CUVGLPReportView();

    void OnUpdate(CView* pSender, int iHint) override;

protected:
    void vPrintBody(CStrip& strip, bool bReport) const override;
    bool bPrintsLeaded() const override { return true; }

private:
    QScrollArea* m_pScroll;
};

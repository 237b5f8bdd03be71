#pragma once

#include "libs/quantitation/PhotLists.h"
#include "modes/photometry/PhotometryReport.h"
#include "report/DDEReport.h"

/// The pane with the results of a photometry document. It prints either its list or, after Report, the run's report.
class CUVUnknownListView : public CUVUnknownList, public CReportSource
{
public:
    CUVUnknownListView();

    void OnUpdate(CView* pSender, int iHint) override;

    /// Edits the samples' weights, solvents and dilutions.
    void vConcCorrectionFactor();

    // The report goes to the data system's template, into a sheet, or on paper, as the run's report parameters say.

    /// Makes this the active pane; pages are previewed.
    void vActivateAndReport();
    /// Pages go straight to the printer.
    void vReportWithoutPreview();
    /// One record for the whole run.
    void vWriteReportData(CDDEReportArray& array) override;

    bool OnPreparePrinting(CPrintInfo& info) override;
    void OnBeginPrinting(QPainter& painter, CPrintInfo& info) override;
    void OnPrint(QPainter& painter, CPrintInfo& info) override;
    void OnEndPrinting(CPrintInfo& info) override;
    void OnEndPrintPreview(CPrintInfo& info) override;

private:
    void vReport(bool bPreview);
    void vWriteReportFile();

    bool m_bPrintsReport = false;
    std::optional<CPhotometryReport> m_report;
};

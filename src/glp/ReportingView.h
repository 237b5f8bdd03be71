#pragma once

#include "framework/PropertySheet.h"
#include "framework/View.h"
#include "glp/GLPDocuments.h"
#include "libs/graph/Strip.h"
#include "monitor/CheckPanel.h"

/// Who ran the checks of a report, when, and on which instrument.
class CUVInfoProp : public CPropertyPage
{
public:
    explicit CUVInfoProp(const CUVGLPReportDoc& document);

private:
    QString m_sAccessory; ///< Read-only, and of as many lines as it has.
};

void vShowGLPProperties(const CUVGLPReportDoc& document);
/// What stands above the tables of a report: its title or its operator, its date, its file and its instrument.
void vPrintGLPReportHead(CStrip& strip, const CUVGLPReportDoc& document);
void vPrintGLPPageNumber(CStrip& strip);

/// A view of a summary report or a hardware check. Print gives its tables alone, and Report gives them with the head
/// and the page numbers of a report.
template <class View>
class CReportingView : public View, public CDirectReporter
{
public:
    void vReportWithoutPreview() override { vPrintReport(true); }

    bool OnPreparePrinting(CPrintInfo& info) override
    {
        if (this->bTakeHeldReport())
            m_bReport = true;
        info.m_bDirect = m_bDirect;
        return true;
    }

    void OnPrint(QPainter& painter, CPrintInfo& info) override
    {
        CStrip strip(painter, info, CDefaultPrintLogFont(), bPrintsLeaded());
        if (m_bReport)
            vPrintGLPReportHead(strip, Document());
        vPrintBody(strip, m_bReport);
        strip.vFinish();
        if (m_bReport)
            vPrintGLPPageNumber(strip);
    }

    void OnEndPrinting(CPrintInfo&) override
    {
        m_bReport = false;
        m_bDirect = false;
    }

    void OnEndPrintPreview(CPrintInfo& info) override
    {
        if (m_bReport)
            this->vHoldReportAfterPreview();
        View::OnEndPrintPreview(info);
    }

protected:
    const CUVGLPReportDoc& Document() const { return static_cast<const CUVGLPReportDoc&>(*this->GetDocument()); }

    virtual void vPrintBody(CStrip& strip, bool bReport) const = 0;
    /// Whether its pages are printed on a leaded strip, whose lines stand apart by more than their text, as those of a
    /// summary do.
    virtual bool bPrintsLeaded() const { return false; }

    void vMapCommands() override
    {
        View::vMapCommands();
        this->On(Command::Print, &CView::OnFilePrint);
        this->On(Command::PrintPreview, &CView::OnFilePrintPreview);
        this->On(Command::Properties, [this] { vShowGLPProperties(Document()); });
        this->On(Command::Report, [this] {
            m_bReport = true;
            this->OnFilePrintPreview();
        });
    }

private:
    void vPrintReport(bool bDirect)
    {
        m_bReport = true;
        m_bDirect = bDirect;
        this->OnFilePrint();
    }

    bool m_bReport = false;
    bool m_bDirect = false;
};

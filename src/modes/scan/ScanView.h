#pragma once

#include "libs/spectrum/UVSpectrumView.h"
#include "modes/scan/ScanDoc.h"

class CGraphAxesProp;
class CPropertySheet;
class CScanFrame;

/// The graph of a scan window, with the commands that process, exchange and report its spectra.
class CScanView : public CUVSpectrumView
{
public:
    /// The hint of UpdateAllViews when the cursor has been shown or hidden.
    static constexpr int kHintCursor = 101;

    CScanDoc& Document() const { return static_cast<CScanDoc&>(*GetDocument()); }

    /// True while the spectra are derivatives that have not been saved.
    bool bIsDerivativeData() const;
    /// Shows spectra that were processed, marks the document changed, and takes away the panes that do not suit a
    /// derivative.
    void vShowProcessed();

    /// Keeps a window that has received spectra from being saved over the file it came from.
    void vRenameAsOverlay();
    void vSetModifiedAndUpdate();

    void vActivateAndReport() override;
    void vReportWithoutPreview() override;

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, int iHint) override;
    bool OnPreparePrinting(CPrintInfo& info) override;
    void OnPrint(QPainter& painter, CPrintInfo& info) override;
    void OnEndPrinting(CPrintInfo& info) override;
    void OnEndPrintPreview(CPrintInfo& info) override;

protected:
    explicit CScanView(QWidget* pParent);

    void vMapCommands() override;
    bool bCanArrange() const override;
    void OnContextMenu(const QPoint& screenPoint) override;
    void OnBorderPressed(Qt::MouseButton button) override;
    void dragEnterEvent(QDragEnterEvent* pEvent) override;
    void dropEvent(QDropEvent* pEvent) override;

    /// The rule that the commands share which work on one spectrum over wavelengths or time.
    bool bHasOneProcessableSpectrum() const;

    // What the modes do differently

    /// The order that the Derivative dialog proposes.
    virtual int iDefaultDerivativeOrder() const = 0;
    /// The rule of Overlay and Paste.
    virtual bool bCanAddSpectra() const;
    /// False when the spectra come from more than one run, and so have no one method.
    virtual bool bIsOneRun() const { return Document().GetSize() < 2; }
    /// What Read Cursor Data calls a spectrum.
    virtual QString sReadoutName(const CUVScanData& data) const { return data.GetNameForGraph(); }
    virtual void vAdjustContextMenu(Command, CCmdUI&) const {}
    /// The property pages that follow those of the graph, and those of the data.
    virtual void vAddGraphPages(CPropertySheet&) {}
    virtual void vAddDataPages(CPropertySheet&, const CGraphAxesProp&) {}

private:
    enum class PrintJob
    {
        Graph,
        Report,
        DirectReport,
    };

    CScanFrame* pGetScanFrame() const;
    bool bIsArithmeticResult() const;
    bool bIsOverlaidDerivative() const;
    void vHidePanesForDerivative();
    void vMapProcessCommands();
    void vMapExchangeCommands();

    void OnEditProperties();
    void OnVisibleSpectra();
    void OnReflectMethod();
    void OnReadCursorData();

    bool bCanProcess() const;
    bool bCanCombine() const;
    bool bCanCorrectHighAbs() const;
    void OnDataSmooth();
    void OnDataDerivative();
    void OnDataFindPeaks();
    void OnDataReset();
    void OnHighAbsCorrection();

    bool bAcceptsDrop(const QMimeData& data) const;
    bool bPaste(const QByteArray& bytes);
    void OnDataOverlay();

    void vReport(PrintJob job);
    void vWriteSheetReport();
    bool bPrintsLandscape() const;

    PrintJob m_printJob = PrintJob::Graph;
    bool m_bDragging = false; ///< This view is the source of the running drag.
};

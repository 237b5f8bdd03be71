#pragma once

#include "framework/Clock.h"
#include "framework/CommandTarget.h"
#include "framework/Menu.h"
#include "framework/Printing.h"

#include <QWidget>

class CDocument;
class CFrameWnd;

/// A widget that shows a document, in a frame or in a dialog. It paints itself or lays out children within
/// contentsRect(). To be printed it maps Print and PrintPreview to OnFilePrint and OnFilePrintPreview, and overrides
/// the operations of CPrintable.
class CView : public QWidget, public CCmdTarget, public CPrintable
{
public:
    explicit CView(QWidget* pParent = nullptr);
    ~CView() override;

    /// Null before the view is attached and after the document is destroyed.
    CDocument* GetDocument() const { return m_pDocument; }
    /// Null in a dialog.
    CFrameWnd* GetParentFrame() const { return m_pFrame; }
    /// A frame attaches its views. A dialog does it itself and then calls OnInitialUpdate. Null detaches.
    void vAttach(CDocument* pDocument);

    /// The document is loaded and the view is in its place. Calls OnUpdate.
    virtual void OnInitialUpdate();
    /// The document has changed. Repaints.
    virtual void OnUpdate(CView* pSender, int iHint);
    /// The view became, or ceased to be, the active one of the active frame.
    virtual void OnActivateView(bool bActive);

    void OnFilePrint();
    void OnFilePrintPreview();
    /// The document's title.
    QString sJobName() const override;
    /// One page with a picture of the widget.
    void OnPrint(QPainter& painter, CPrintInfo& info) override;
    /// The preview has closed. Calls OnEndPrinting.
    virtual void OnEndPrintPreview(CPrintInfo& info);

    /// This view, its document, its frame, the main frame, the application.
    std::vector<CCmdTarget*> Route() override;

protected:
    /// Gives the view a border that shows whether it is the active pane, and that is a handle for dragging.
    void vShowPaneBorder(bool bShow = true);
    /// A button went down on that border; the view is already active.
    virtual void OnBorderPressed(Qt::MouseButton) {}
    void vShowContextMenu(const CMenuItems& items, const QPoint& screenPoint, const CMenuAdjuster& adjust = {});

    // A view that prints a report besides its plain pages: a print or preview that begins within two seconds after the
    // report's preview has closed, such as the one of the preview's Print button, is of the report too.

    /// The preview that is closing showed the report.
    void vHoldReportAfterPreview();
    /// Whether a print or preview that begins now is of the report. Only the first after the preview is.
    bool bTakeHeldReport();

    bool event(QEvent* pEvent) override;

private:
    friend class CDocument;
    friend class CFrameWnd;

    CDocument* m_pDocument = nullptr;
    CFrameWnd* m_pFrame = nullptr;
    bool m_bActive = false;
    bool m_bPaneBorder = false;
    std::optional<CClock::TimePoint> m_reportHeldUntil;
};

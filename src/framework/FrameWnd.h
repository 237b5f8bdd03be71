#pragma once

#include "framework/CommandTarget.h"
#include "framework/View.h"

#include <QPointer>

#include <memory>

class CDocTemplate;
class CDocument;
class CPreviewView;
class QStackedWidget;

/// What every frame does: it holds the views of one document, knows which is active, and can show a print preview in
/// their place. See CMDIChildWnd and CTopFrameWnd.
class CFrameWnd : public CCmdTarget
{
public:
    ~CFrameWnd() override;

    QWidget& Window() const { return m_window; }
    /// Fills the frame for a document, through OnCreateClient. The views get their initial update afterwards.
    void vLoadFrame(CDocument& document);
    /// Shows the frame and brings it to the front.
    virtual void ActivateFrame() = 0;
    /// Removes the frame without a question. Its views go at once, the object itself a little later.
    virtual void DestroyWindow();

    virtual CDocument* GetActiveDocument() const { return m_pDocument; }
    virtual CView* GetActiveView() const { return m_pActiveView; }
    void SetActiveView(CView* pView);
    const std::vector<CView*>& Views() const { return m_views; }
    /// Takes in a view that has been put among the frame's widgets: attaches it to the document and, if the frame is
    /// already up, gives it its initial update. The first becomes the active one. CTorSplitterWnd does this itself.
    void vAdopt(CView& view);

    void vBeginPreview(CView& view);
    void vEndPreview();
    bool bIsPreviewing() const { return m_pPreview != nullptr; }

    /// The active view, the document, this frame, and on to the application.
    std::vector<CCmdTarget*> Route() override;
    /// The part of the route from this frame on. A frame can add a pane that is to get commands while another is
    /// active.
    virtual std::vector<CCmdTarget*> FrameRoute() = 0;

protected:
    explicit CFrameWnd(QWidget& window) : m_window(window) {}

    /// Builds the client and gives it to pSetClient. By default that is the template's view alone.
    virtual void OnCreateClient();
    /// The view of the document's template.
    std::unique_ptr<CView> pCreateMainView() const;
    /// Makes the widget the frame's content, and adopts it if it is a view.
    template <class Widget>
    Widget* pSetClient(std::unique_ptr<Widget> pClient)
    {
        vSetClient(pClient.get());
        return pClient.release();
    }
    /// The user closes the window: ends a preview instead, or asks the document and closes it with its last frame.
    /// False when the window stays.
    virtual bool OnClose();

    /// Puts the widget that holds client and preview into the window.
    virtual void vSetContent(QWidget* pContent) = 0;
    /// Tells the active view that the frame became, or ceased to be, the active one.
    void vSetFrameActive(bool bActive);
    /// For the destructor of a derived class, whose members the views may still refer to.
    void vDestroyViews();
    bool bSuspendsCommands() const override { return bIsPreviewing(); }

private:
    friend class CView;
    void vSetClient(QWidget* pClient);
    void vForget(CView& view);
    void vActivateView();

    QWidget& m_window;
    CDocument* m_pDocument = nullptr;
    QPointer<QStackedWidget> m_pContent;
    CPreviewView* m_pPreview = nullptr;
    std::vector<CView*> m_views;
    CView* m_pActiveView = nullptr;
    bool m_bLoaded = false;
    bool m_bFrameActive = false;
};

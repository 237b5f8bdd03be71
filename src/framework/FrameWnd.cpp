#include "framework/FrameWnd.h"
#include "framework/TextFit.h"

#include "framework/DocTemplate.h"
#include "framework/Document.h"
#include "framework/PreviewView.h"

#include <QApplication>
#include <QStackedWidget>

CFrameWnd::~CFrameWnd()
{
    vDestroyViews();
}

void CFrameWnd::vLoadFrame(CDocument& document)
{
    m_pDocument = &document;
    m_window.setWindowTitle(sShortened(document.GetTitle(), kMostInTitle));
    m_pContent = new QStackedWidget;
    vSetContent(m_pContent);
    OnCreateClient();
    m_bLoaded = true;
    // An initial update may swap panes; a new pane gets its own from vAdopt.
    for (CView* pView : std::vector<QPointer<CView>>(m_views.begin(), m_views.end()))
        if (pView)
            pView->OnInitialUpdate();
}

void CFrameWnd::DestroyWindow()
{
    vEndPreview();
    m_window.hide();
    vDestroyViews();
    m_window.deleteLater();
}

void CFrameWnd::SetActiveView(CView* pView)
{
    if (pView == m_pActiveView)
        return;
    CView* pOld = std::exchange(m_pActiveView, pView);
    if (!m_bFrameActive)
        return;
    if (pOld)
        pOld->OnActivateView(false);
    vActivateView();
}

void CFrameWnd::vActivateView()
{
    if (!m_pActiveView)
        return;
    m_pActiveView->OnActivateView(true);
    if (!bIsPreviewing() && !m_pActiveView->isAncestorOf(m_window.window()->focusWidget()))
        m_pActiveView->setFocus();
}

void CFrameWnd::vAdopt(CView& view)
{
    view.m_pFrame = this;
    view.vAttach(m_pDocument);
    m_views.push_back(&view);
    QObject::connect(qApp, &QApplication::focusChanged, &view, [this, &view](QWidget*, const QWidget* pNow) {
        if (view.isAncestorOf(pNow))
            SetActiveView(&view);
    });
    if (m_bLoaded)
        view.OnInitialUpdate();
    if (!m_pActiveView)
        SetActiveView(&view);
}

void CFrameWnd::vBeginPreview(CView& view)
{
    vEndPreview();
    CPrintInfo info{.m_strDocName = view.sJobName()};
    if (!view.OnPreparePrinting(info))
    {
        view.OnEndPrinting(info);
        return;
    }
    m_pPreview = new CPreviewView(view, info);
    m_pContent->setCurrentIndex(m_pContent->addWidget(m_pPreview));
    m_pPreview->setFocus();
}

void CFrameWnd::vEndPreview()
{
    if (!m_pPreview)
        return;
    CPreviewView* pPreview = std::exchange(m_pPreview, nullptr);
    m_pContent->removeWidget(pPreview);
    pPreview->deleteLater();
    // The focus has just fallen to the first pane.
    SetActiveView(&pPreview->View());
    pPreview->View().OnEndPrintPreview(pPreview->Info());
    if (m_bFrameActive)
        vActivateView();
}

std::vector<CCmdTarget*> CFrameWnd::Route()
{
    return m_pActiveView ? m_pActiveView->Route() : FrameRoute();
}

void CFrameWnd::OnCreateClient()
{
    pSetClient(pCreateMainView());
}

std::unique_ptr<CView> CFrameWnd::pCreateMainView() const
{
    return m_pDocument->GetDocTemplate()->Type().view();
}

bool CFrameWnd::OnClose()
{
    if (bIsPreviewing())
    {
        vEndPreview();
        return false;
    }
    const QPointer<CDocument> pDocument = m_pDocument;
    if (pDocument && !pDocument->CanCloseFrame(*this))
        return false;
    if (pDocument && !pDocument->bHasOtherFrame(*this))
        pDocument->OnCloseDocument();
    else
        DestroyWindow();
    return true;
}

void CFrameWnd::vSetFrameActive(bool bActive)
{
    if (std::exchange(m_bFrameActive, bActive) == bActive)
        return;
    if (bActive)
        vActivateView();
    else if (m_pActiveView)
        m_pActiveView->OnActivateView(false);
}

void CFrameWnd::vDestroyViews()
{
    m_bFrameActive = false;
    m_pPreview = nullptr;
    delete m_pContent;
    m_pDocument = nullptr;
}

void CFrameWnd::vSetClient(QWidget* pClient)
{
    delete m_pContent->widget(0);
    m_pContent->insertWidget(0, pClient);
    if (auto* pView = dynamic_cast<CView*>(pClient))
        vAdopt(*pView);
}

void CFrameWnd::vForget(CView& view)
{
    QObject::disconnect(qApp, nullptr, &view, nullptr);
    if (m_pPreview && &m_pPreview->View() == &view)
        delete std::exchange(m_pPreview, nullptr);
    std::erase(m_views, &view);
    if (m_pActiveView != &view)
        return;
    m_pActiveView = nullptr;
    if (!m_views.empty())
        SetActiveView(m_views.front());
}

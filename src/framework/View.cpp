#include "framework/View.h"

#include "framework/Document.h"
#include "framework/FrameWnd.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace
{
constexpr int kBorderWidth = 4;
constexpr std::chrono::milliseconds kReportHeld{2000};
} // namespace

CView::CView(QWidget* pParent) : QWidget(pParent)
{
    setFocusPolicy(Qt::StrongFocus);
}

CView::~CView()
{
    if (m_pFrame)
        m_pFrame->vForget(*this);
    vAttach(nullptr);
}

void CView::vAttach(CDocument* pDocument)
{
    if (m_pDocument)
        std::erase(m_pDocument->m_views, this);
    m_pDocument = pDocument;
    if (m_pDocument)
        m_pDocument->m_views.push_back(this);
}

void CView::OnInitialUpdate()
{
    OnUpdate(nullptr, 0);
}

void CView::OnUpdate(CView*, int)
{
    update();
}

void CView::OnActivateView(bool bActive)
{
    m_bActive = bActive;
    if (m_bPaneBorder)
        update(QRegion(rect()) - contentsRect());
}

void CView::OnFilePrint()
{
    Print(*this, false, window());
}

QString CView::sJobName() const
{
    return m_pDocument ? m_pDocument->GetTitle() : QString();
}

void CView::OnFilePrintPreview()
{
    if (m_pFrame)
        m_pFrame->vBeginPreview(*this);
}

void CView::OnPrint(QPainter& painter, CPrintInfo& info)
{
    info.m_nMaxPage = 1;
    const QPixmap picture = grab(contentsRect());
    painter.drawPixmap(
        QRect(info.m_rectDraw.topLeft(), picture.size().scaled(info.m_rectDraw.size(), Qt::KeepAspectRatio)), picture);
}

void CView::OnEndPrintPreview(CPrintInfo& info)
{
    OnEndPrinting(info);
}

void CView::vHoldReportAfterPreview()
{
    m_reportHeldUntil = CClock::Now() + kReportHeld;
}

bool CView::bTakeHeldReport()
{
    const auto until = std::exchange(m_reportHeldUntil, std::nullopt);
    return until && CClock::Now() < *until;
}

std::vector<CCmdTarget*> CView::Route()
{
    std::vector<CCmdTarget*> route{this};
    if (m_pDocument)
        route.push_back(m_pDocument);
    if (m_pFrame)
        std::ranges::copy(m_pFrame->FrameRoute(), std::back_inserter(route));
    return route;
}

void CView::vShowPaneBorder(bool bShow)
{
    m_bPaneBorder = bShow;
    setContentsMargins(QMargins() + (bShow ? kBorderWidth : 0));
}

void CView::vShowContextMenu(const CMenuItems& items, const QPoint& screenPoint, const CMenuAdjuster& adjust)
{
    vTrackPopupMenu(items, screenPoint, *this, this, adjust);
}

bool CView::event(QEvent* pEvent)
{
    if (pEvent->type() == QEvent::MouseButtonPress && m_pFrame)
        m_pFrame->SetActiveView(this);
    if (pEvent->type() == QEvent::MouseButtonPress && m_bPaneBorder)
    {
        if (const auto& press = *static_cast<QMouseEvent*>(pEvent); !contentsRect().contains(press.pos()))
        {
            OnBorderPressed(press.button());
            return true;
        }
    }
    const bool bBorderFollows = pEvent->type() == QEvent::Paint && m_bPaneBorder;
    const bool bHandled = QWidget::event(pEvent);
    if (bBorderFollows)
    {
        QPainter painter(this);
        painter.setClipRegion(QRegion(rect()) - contentsRect());
        painter.fillRect(rect(), palette().window());
        painter.fillRect(rect() - QMargins(2, 2, 2, 2), m_bActive ? palette().highlight() : palette().mid());
    }
    return bHandled;
}

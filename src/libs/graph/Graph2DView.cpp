#include "libs/graph/Graph2DView.h"

#include "framework/Clipboard.h"
#include "framework/MessageBox.h"
#include "libs/data/Data2D.h"
#include "libs/graph/GraphProps.h"
#include "libs/graph/Strings.h"

#include <QContextMenuEvent>
#include <QPainter>
#include <QScopedValueRollback>

#include <algorithm>

CGraph2DView::CGraph2DView(QWidget* pParent) : CView(pParent), m_bShowTrace(CGraphViewOptions().m_bShowTrace)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    vShowPaneBorder();
}

CGraph2DVector* CGraph2DView::pGetGraphs() const
{
    return m_pOwnGraphs ? m_pOwnGraphs.data() : dynamic_cast<CGraph2DVector*>(GetDocument());
}

void CGraph2DView::vSetGraphs(CGraph2DVector* pGraphs)
{
    m_pOwnGraphs = pGraphs;
    vInvalidate();
}

void CGraph2DView::vSetHost(GraphHost host)
{
    m_host = host;
    vShowPaneBorder(host == GraphHost::Frame);
    vInvalidate();
}

void CGraph2DView::OnUpdate(CView*, int)
{
    vInvalidate();
}

void CGraph2DView::vInvalidate()
{
    // A collection that fits its axes while it is drawn must not start another drawing by that.
    if (m_bDrawing)
        return;
    m_bStale = true;
    vPostDrawAhead();
}

void CGraph2DView::vPostDrawAhead()
{
    // Drawn in the paint event, a graph of many long traces would hold the window without a sign of progress. So it
    // is drawn first, and only then is the view marked for a repaint, which shows it.
    if (!std::exchange(m_bDrawAheadPosted, true))
        QMetaObject::invokeMethod(this, &CGraph2DView::vDrawAhead, Qt::QueuedConnection);
}

void CGraph2DView::vDrawAhead()
{
    m_bDrawAheadPosted = false;
    // A hidden view is drawn when it is shown.
    if (!isVisible())
        return;
    Plots();
    update();
}

// Commands

void CGraph2DView::vMapCommands()
{
    CView::vMapCommands();
    const auto hasGraphs = [this] { return pGetGraphs() != nullptr; };
    On(Command::Trace, [this] { vShowTrace(!m_bShowTrace); }).Checked(&CGraph2DView::bIsTraceVisible);
    On(Command::Grid, [this] { vShowGrid(!bIsGridShown()); }).Checked(&CGraph2DView::bIsGridShown);
    On(Command::Scale, &CGraph2DView::OnScale).Enabled(hasGraphs);
    On(Command::ResetAxes, &CGraph2DView::OnResetAxes).Enabled(hasGraphs);
    On(Command::Autoscale, &CGraph2DView::vResetAxes);
    On(Command::RestoreScale, &CGraph2DView::vUndoAxes).Enabled([this] {
        return pGetGraphs() && pGetGraphs()->XAxis().iGetStackSize() > 1;
    });

    const auto mapArrangement = [this](Command id, Presentation presentation) {
        const auto offered = [this] { return pGetGraphs() && bCanArrange(); };
        On(id, [=, this] { vArrange(presentation); }).Enabled(offered).Checked([=, this] {
            return offered() && pGetGraphs()->eGetPresentation() == presentation;
        });
    };
    mapArrangement(Command::Overlay, Presentation::Overlay);
    mapArrangement(Command::Stack, Presentation::Stack);
    mapArrangement(Command::Tile, Presentation::Tile);

    On(Command::Copy, [this] {
        const CWaitCursor wait;
        auto pData = std::make_unique<QMimeData>();
        pGetGraphs()->vAddPicture(*pData);
        vSetClipboard(std::move(pData));
    }).Enabled(hasGraphs);
    On(Command::Print, &CView::OnFilePrint).Enabled(hasGraphs);
    On(Command::PrintPreview, &CView::OnFilePrintPreview).Enabled(hasGraphs);
}

void CGraph2DView::vShowTrace(bool bShow)
{
    m_bShowTrace = bShow;
    vInvalidate();
}

void CGraph2DView::vShowGrid(bool bShow)
{
    if (CGraph2DVector* pGraphs = pGetGraphs())
        pGraphs->vShowGrid(bShow);
}

bool CGraph2DView::bIsGridShown() const
{
    return pGetGraphs() && pGetGraphs()->m_display.bGrid;
}

void CGraph2DView::vPush(SAxisRanges (CGraph2DVector::*ranges)() const)
{
    if (CGraph2DVector* pGraphs = pGetGraphs())
    {
        const auto [x, y] = (pGraphs->*ranges)();
        pGraphs->bPushAxes(x, y);
    }
}

void CGraph2DView::vResetAxes()
{
    vPush(&CGraph2DVector::AutoRanges);
}

void CGraph2DView::vScaleResetAxes()
{
    vPush(&CGraph2DVector::ScaleRanges);
}

void CGraph2DView::vUndoAxes()
{
    if (CGraph2DVector* pGraphs = pGetGraphs())
        pGraphs->vUndoAxes();
}

void CGraph2DView::OnResetAxes()
{
    // Processed values may lie anywhere, so the scale that they were measured with is of no use.
    const CGraph2DVector& graphs = *pGetGraphs();
    for (int i = 0; i < graphs.GetSize(); ++i)
        if (const CData2D* pData = graphs.GetAt(i).pGetData())
            if (std::ranges::any_of(pData->ProcessList(), &CSpectrumProcessStep::IsOutput))
                return vResetAxes();
    vScaleResetAxes();
}

bool CGraph2DView::bCanArrange() const
{
    return pGetGraphs()->GetSize() != 1;
}

void CGraph2DView::vArrange(Presentation presentation)
{
    CGraph2DVector& graphs = *pGetGraphs();
    const std::vector<int> visible = graphs.VisibleGraphs();
    const bool bHides = graphs.eGetPresentation() == Presentation::Overlay && presentation != Presentation::Overlay &&
                        visible.size() > kMostArrangedPlots;
    for (size_t k = kMostArrangedPlots; bHides && k < visible.size(); ++k)
        graphs.GetAt(visible[k]).vSetVisible(false);
    graphs.vSetPresentation(presentation);
    if (bHides)
        graphs.UpdateAllViews();
}

void CGraph2DView::OnScale()
{
    CPropertySheet sheet(IDS_SCALE);
    sheet.vOfferApply();
    sheet.AddPage<CGraphAxesProp>(*pGetGraphs());
    sheet.DoModal(window());
}

void CGraph2DView::contextMenuEvent(QContextMenuEvent* pEvent)
{
    if (pGetGraphs() && !bCursorFollowsMouse() && contentsRect().contains(pEvent->pos()))
        OnContextMenu(pEvent->globalPos());
}

void CGraph2DView::OnContextMenu(const QPoint& screenPoint)
{
    vShowContextMenu({Command::Grid, Command::Separator, Command::Scale, Command::ResetAxes, Command::Autoscale},
                     screenPoint);
}

// Drawing

const std::vector<CPlot>& CGraph2DView::Plots()
{
    CGraph2DVector* pGraphs = pGetGraphs();
    if (pGraphs != m_pWatched)
    {
        if (m_pWatched)
            m_pWatched->disconnect(this);
        if (pGraphs)
        {
            connect(pGraphs, &CGraph2DVector::redrawNeeded, this, &CGraph2DView::vInvalidate);
            connect(pGraphs, &QObject::destroyed, this, &CGraph2DView::vInvalidate);
        }
        m_pWatched = pGraphs;
        m_bStale = true;
    }
    const QSize pixels = size() * devicePixelRatio();
    // The progress that a long drawing shows may repaint the window meanwhile: that shows the last picture.
    if (m_bDrawing || (!m_bStale && m_picture.size() == pixels))
        return m_plots;

    // An image, which the traces can be drawn on side by side.
    QImage picture(pixels, QImage::Format_RGB32);
    picture.setDevicePixelRatio(devicePixelRatio());
    std::vector<CPlot> plots;
    m_bStale = false;
    if (!picture.isNull())
    {
        picture.fill(Qt::white);
        if (pGraphs)
        {
            const QScopedValueRollback drawing(m_bDrawing, true);
            QPainter painter(&picture);
            plots = pGraphs->DrawAll(painter, contentsRect().adjusted(0, 0, 0, -ReadoutRect().height()),
                                     pGraphs->GetFont());
        }
    }
    m_picture = std::move(picture);
    m_plots = std::move(plots);
    return m_plots;
}

void CGraph2DView::resizeEvent(QResizeEvent* pEvent)
{
    CView::resizeEvent(pEvent);
    vPostDrawAhead();
}

void CGraph2DView::paintEvent(QPaintEvent*)
{
    Plots();
    QPainter painter(this);
    painter.setClipRect(contentsRect());
    painter.drawImage(0, 0, m_picture);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_bShowTrace && pGetGraphs())
    {
        vDrawCursor(painter);
        vDrawReadout(painter);
    }
    if (m_drag && m_drag->bZooms)
    {
        QColor color = palette().color(QPalette::Active, QPalette::Highlight);
        painter.setPen(color);
        color.setAlpha(36);
        painter.setBrush(color);
        painter.drawRect(QRectF(m_drag->from, m_drag->to).normalized().translated(0.5, 0.5));
    }
    if (bIsInDialog())
    {
        painter.setPen(palette().color(QPalette::Mid));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(contentsRect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

void CGraph2DView::OnPrint(QPainter& painter, CPrintInfo& info)
{
    info.m_nMaxPage = 1;
    CGraph2DVector* pGraphs = pGetGraphs();
    if (!pGraphs || info.m_bCounting)
        return;
    const CLogFont font = PrintFont();
    font.vMap(painter);
    QRect rect = info.m_rectDraw;
    if (const int iLine = painter.fontMetrics().height(); !info.bIsLandscape() && pGraphs->bFitsHalfPage())
        rect.setHeight(iLine * iHalfPageLines(rect.height() / iLine));
    pGraphs->DrawAll(painter, rect, font);
}

CLogFont CGraph2DView::PrintFont() const
{
    return pGetGraphs()->GetPrintLogFont();
}

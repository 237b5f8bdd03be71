#include "tools/GraphPreview.h"

#include <QBoxLayout>
#include <QPainter>

CGraphPreview::CGraphPreview(GraphHost host, QSize size) : m_host(host), m_size(size)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(size / 2);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins({});
    // An empty layout must not shrink the place that the next graph will need.
    pLayout->setSizeConstraint(QLayout::SetNoConstraint);
}

CGraphPreview::~CGraphPreview() = default;

void CGraphPreview::vShow(std::unique_ptr<CUVSpectrumVector> pDocument, bool bGrid)
{
    constexpr double kSmallPoints = 6;
    vClear();
    m_pDocument = std::move(pDocument);
    m_pDocument->vShowGrid(bGrid);
    if (m_bSmallFont)
        m_pDocument->vSetFont({kSmallPoints, m_pDocument->GetPrintLogFont().m_sFaceName});

    m_pView.reset(m_pDocument->pCreateView(this));
    m_pView->vSetHost(m_host);
    m_pView->vShowTrace(true);
    m_pView->OnInitialUpdate();
    connect(m_pView.get(), &CGraph2DView::picked, this, &CGraphPreview::picked);
    layout()->addWidget(m_pView.get());
    m_pView->show();
}

void CGraphPreview::vShowCopyOf(const CUVSpectrumVector& source)
{
    std::unique_ptr<CUVSpectrumVector> pCopy = source.pCreateEmpty();
    pCopy->vCopyCurvesFrom(source);
    vShow(std::move(pCopy));
}

void CGraphPreview::vClear()
{
    m_pView.reset();
    m_pDocument.reset();
    update();
}

void CGraphPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    painter.setBrush(palette().base());
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

std::unique_ptr<CUVSpectrumVector> pCopyOfSpectrum(const SOwnedSpectrum& source)
{
    std::unique_ptr<CUVSpectrumVector> pCopy = source.pOwner->pCreateEmpty();
    pCopy->AddSpectrum(source.pSpectrum->pGetData()->pClone()).vSetStyle(source.pSpectrum->Style());
    if (source.pSpectrum->bGetRescale())
        pCopy->vResetAxes();
    else
        pCopy->vSetRange(source.pOwner->GetXRange(), source.pOwner->GetYRange());
    return pCopy;
}

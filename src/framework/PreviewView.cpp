#include "framework/PreviewView.h"

#include "framework/FrameWnd.h"
#include "framework/ResourceString.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

CPreviewView::CPreviewView(CView& view, CPrintInfo info) : m_view(view), m_info(std::move(info))
{
    m_printer.setOutputFormat(QPrinter::PdfFormat);
    m_printer.setPageLayout(Printer().pageLayout());
    auto* pPages = m_pPages = new QPrintPreviewWidget(&m_printer);
    connect(pPages, &QPrintPreviewWidget::paintRequested, this, [this] { bRunPages(m_view, m_info, m_printer); });

    auto* pBar = new QHBoxLayout;
    pBar->setContentsMargins(6, 6, 6, 6);
    pBar->setSpacing(6);
    const auto addButton = [&](const QString& sText, auto handler) {
        auto* pButton = new QPushButton(sText);
        connect(pButton, &QPushButton::clicked, this, handler);
        pBar->addWidget(pButton);
        return pButton;
    };
    addButton("&Print...", [this] { vLeave(true); });
    m_pPrevious = addButton("Pre&v Page", [this] { vTurnTo(m_pPages->currentPage() - 1); });
    m_pNext = addButton("&Next Page", [this] { vTurnTo(m_pPages->currentPage() + 1); });
    addButton("Zoom &In", [pPages] { pPages->zoomIn(1.5); });
    addButton("Zoom &Out", [pPages] { pPages->zoomOut(1.5); });
    addButton("&Close", [this] { vLeave(false); });
    m_pPosition = new QLabel;
    pBar->addWidget(m_pPosition, 1, Qt::AlignRight);
    connect(pPages, &QPrintPreviewWidget::previewChanged, this, &CPreviewView::vShowPosition);
    new QShortcut(
        Qt::Key_Escape, this, this, [this] { vLeave(false); }, Qt::WidgetWithChildrenShortcut);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins({});
    pLayout->setSpacing(0);
    pLayout->addLayout(pBar);
    pLayout->addWidget(pPages, 1);
    setFocusPolicy(Qt::StrongFocus);
    pPages->updatePreview();
}

void CPreviewView::vLeave(bool bAndPrint)
{
    CView& view = m_view;
    view.GetParentFrame()->vEndPreview();
    if (bAndPrint)
        QTimer::singleShot(0, &view, [&view] { view.OnFilePrint(); });
}

void CPreviewView::vTurnTo(int iPage)
{
    // The preview widget tells of another page when it is scrolled there, not when it is sent there.
    m_pPages->setCurrentPage(iPage);
    vShowPosition();
}

void CPreviewView::vShowPosition()
{
    m_pPosition->setText(sFormat("Page %d of %d", m_pPages->currentPage(), m_pPages->pageCount()));
    m_pPrevious->setEnabled(m_pPages->currentPage() > 1);
    m_pNext->setEnabled(m_pPages->currentPage() < m_pPages->pageCount());
}

#include "app/HelpViewer.h"

#include "framework/Strings.h"

#include <QAbstractTextDocumentLayout>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextTable>
#include <QTreeWidget>

namespace
{
void vStyleTables(QTextDocument& document, const QColor& rule)
{
    for (QTextFrame* pFrame : document.rootFrame()->childFrames())
    {
        auto* pTable = qobject_cast<QTextTable*>(pFrame);
        if (!pTable)
            continue;
        QTextTableFormat format = pTable->format();
        format.setBorderCollapse(true);
        format.setBorder(1);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderBrush(rule);
        format.setCellSpacing(0);
        format.setCellPadding(5);
        format.setTopMargin(6);
        format.setBottomMargin(6);
        pTable->setFormat(format);
    }
}
} // namespace

CHelpViewer::CHelpViewer(QWidget* pParent)
    : QDialog(pParent), m_pContents(new QTreeWidget), m_pBrowser(new QTextBrowser)
{
    setWindowTitle(IDS_APP_TITLE.sText() + " Help");
    auto* pSplitter = new QSplitter;
    pSplitter->addWidget(m_pContents);
    pSplitter->addWidget(m_pBrowser);
    pSplitter->setStretchFactor(1, 1);
    pSplitter->setSizes({310, 730});
    (new QHBoxLayout(this))->addWidget(pSplitter);
    resize(1060, 640);

    m_pContents->setHeaderHidden(true);
    vListTopics();
    connect(m_pContents, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* pItem) {
        if (const auto found = std::ranges::find(m_items, pItem); found != m_items.end())
            vShowTopic(Guide().Topics()[found - m_items.begin()]);
    });

    m_pBrowser->setOpenLinks(false);
    m_pBrowser->document()->setDocumentMargin(18);
    connect(m_pBrowser, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
        if (const SHelpTopic* pTopic = Guide().pFindLink(link.toString(), m_pTopic->sPage))
            vShowTopic(*pTopic);
    });
}

void CHelpViewer::vListTopics()
{
    std::vector<QTreeWidgetItem*> ancestors{m_pContents->invisibleRootItem()};
    for (const SHelpTopic& topic : Guide().Topics())
    {
        ancestors.resize(std::min<size_t>(ancestors.size(), topic.iLevel));
        m_items.push_back(new QTreeWidgetItem(ancestors.back(), {topic.sTitle}));
        ancestors.push_back(m_items.back());
    }
}

void CHelpViewer::vLoadPage(const QString& sPage)
{
    QTextDocument& document = *m_pBrowser->document();
    document.setMarkdown(Guide().sMarkdown(sPage));
    vStyleTables(document, palette().color(QPalette::Mid));

    // Room below the end, so that the last topic too can be brought to the top.
    QTextFrameFormat page = document.rootFrame()->frameFormat();
    page.setBottomMargin(height() * 3 / 4);
    document.rootFrame()->setFrameFormat(page);

    m_headingBlocks.clear();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    {
        QTextBlockFormat format = block.blockFormat();
        if (format.headingLevel() == 0)
            continue;
        format.setTopMargin(18);
        format.setBottomMargin(6);
        QTextCursor(block).setBlockFormat(format);
        m_headingBlocks.push_back(block.blockNumber());
    }
}

void CHelpViewer::vShowTopic(const SHelpTopic& topic)
{
    if (!m_pTopic || m_pTopic->sPage != topic.sPage)
        vLoadPage(topic.sPage);
    m_pTopic = &topic;
    {
        const QSignalBlocker quiet(m_pContents);
        m_pContents->setCurrentItem(m_items[&topic - Guide().Topics().data()]);
    }
    show();
    raise();
    activateWindow();

    int iTop = 0;
    if (topic.iOrdinal > 0 && topic.iOrdinal < std::ssize(m_headingBlocks))
    {
        const QTextDocument& document = *m_pBrowser->document();
        // The page is laid out lazily, and the scroll bar only reaches as far as that has gone.
        document.documentLayout()->documentSize();
        const QTextBlock heading = document.findBlockByNumber(m_headingBlocks[topic.iOrdinal]);
        iTop = qRound(document.documentLayout()->blockBoundingRect(heading).top() - document.documentMargin() / 2);
    }
    m_pBrowser->verticalScrollBar()->setValue(iTop);
}

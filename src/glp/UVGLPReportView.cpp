#include "glp/UVGLPReportView.h"

#include "glp/Strings.h"
#include "libs/graph/TablePane.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>

CUVGLPList::CUVGLPList(STextTable table)
{
    auto* pModel = new CTextTableModel(this);
    pModel->vSetTable(std::move(table));
    setModel(pModel);
    setFont(CDefaultLogFont().Font());
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() * 3 / 2);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setResizeContentsPrecision(-1);

    vPadCells(*this);
    resizeColumnsToContents();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setFixedSize(horizontalHeader()->length() + 2 * frameWidth(),
                 horizontalHeader()->sizeHint().height() + verticalHeader()->length() + 2 * frameWidth());
}

CUVGLPReportView::CUVGLPReportView() : m_pScroll(new QScrollArea)
{
    m_pScroll->setFrameShape(QFrame::NoFrame);
    m_pScroll->setWidgetResizable(true);
    setFocusProxy(m_pScroll);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins({});
    pLayout->addWidget(m_pScroll);
}

void CUVGLPReportView::OnUpdate(CView*, int)
{
    std::vector<STextTable> tables = DetailTables(Document().Data().m_results);
    tables.insert(tables.begin(), SummaryTable(Document().Data().m_results))->sTitle = Document().Data().m_sTitle;

    auto* pPage = new QWidget;
    auto* pLayout = new QVBoxLayout(pPage);
    for (STextTable& table : tables)
    {
        auto* pCaption = new QLabel(table.sTitle);
        pCaption->setTextFormat(Qt::PlainText);
        QFont bold = pCaption->font();
        bold.setBold(true);
        pCaption->setFont(bold);
        auto* pList = new CUVGLPList(std::move(table));
        pList->setAccessibleName(pCaption->text());
        pLayout->addWidget(pCaption);
        pLayout->addWidget(pList, 0, Qt::AlignLeft);
        pLayout->addSpacing(fontMetrics().height() / 2);
    }
    pLayout->addStretch();
    m_pScroll->setWidget(pPage);
}

void CUVGLPReportView::vPrintBody(CStrip& strip, bool bReport) const
{
    STextTable summary = SummaryTable(Document().Data().m_results);
    if (bReport)
    {
        summary.sTitle = IDS_TEST_RESULTS;
        summary.vRemoveColumn(kSummaryFileColumn);
    }
    else
        strip.vSkip(); // The tables alone begin one line down, where a report's head would end.
    // All in the size of the widest, which is the summary's while it names the files.
    const std::vector<STextTable> details = DetailTables(Document().Data().m_results);
    double dScale = strip.dTableScale(summary);
    for (const STextTable& table : details)
        dScale = std::min(dScale, strip.dTableScale(table));
    strip.vTable(summary, false, dScale);
    for (const STextTable& table : details)
    {
        strip.vSkip();
        strip.vKeepTogether(int(table.rows.size()) + 2);
        strip.vTable(table, false, dScale);
    }
}

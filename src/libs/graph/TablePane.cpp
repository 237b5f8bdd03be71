#include "libs/graph/TablePane.h"

#include "framework/Clipboard.h"
#include "framework/Document.h"
#include "framework/MessageBox.h"
#include "libs/graph/Strip.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QProxyStyle>
#include <QStyleOptionHeader>
#include <QTableView>

#include <algorithm>

namespace
{
class CPaddedCells final : public QProxyStyle
{
public:
    explicit CPaddedCells(QTableView& table) : m_table(table) { setParent(&table); }

    QRect subElementRect(SubElement element, const QStyleOption* pOption, const QWidget* pWidget) const override
    {
        QRect rect = QProxyStyle::subElementRect(element, pOption, pWidget);
        if (element == SE_ItemViewItemText)
            rect.adjust(iPadding(), 0, -iPadding(), 0);
        return rect;
    }

    void drawControl(ControlElement element, const QStyleOption* pOption, QPainter* pPainter,
                     const QWidget* pWidget) const override
    {
        const auto* pHeader = qstyleoption_cast<const QStyleOptionHeader*>(pOption);
        if (element != CE_HeaderLabel || !pHeader)
            return QProxyStyle::drawControl(element, pOption, pPainter, pWidget);
        QStyleOptionHeader label = *pHeader;
        label.rect.adjust(iPadding(), 0, -iPadding(), 0);
        QProxyStyle::drawControl(element, &label, pPainter, pWidget);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* pOption, const QSize& size,
                           const QWidget* pWidget) const override
    {
        QSize needed = QProxyStyle::sizeFromContents(type, pOption, size, pWidget);
        if (type == CT_ItemViewItem || type == CT_HeaderSection)
            needed.rwidth() += 2 * iPadding();
        return needed;
    }

private:
    int iPadding() const { return m_table.fontMetrics().averageCharWidth(); }

    const QTableView& m_table;
};
} // namespace

void vPadCells(QTableView& table)
{
    auto* pPadding = new CPaddedCells(table);
    table.setStyle(pPadding);
    table.horizontalHeader()->setStyle(pPadding);
}

CPaneView::CPaneView(QWidget* pParent) : CView(pParent)
{
    vShowPaneBorder();
}

void CPaneView::vMapCommands()
{
    CView::vMapCommands();
    On(Command::Save).Disabled();
    On(Command::Copy, [this] {
        const CWaitCursor wait;
        if (const QString sText = sGetText(); !sText.isEmpty())
            vSetClipboardText(sText);
    });
}

void CPaneView::OnBorderPressed(Qt::MouseButton)
{
    auto pData = std::make_unique<QMimeData>();
    pData->setText(sGetText());
    if (!pData->text().isEmpty())
        DoDragDrop(*this, std::move(pData));
}

CTablePane::CTablePane(QWidget* pParent)
    : CPaneView(pParent), m_pForm(new CForm(this)), m_pTable(new QTableView(this)), m_pTexts(new CTextTableModel(this))
{
    m_pTable->setFrameShape(QFrame::NoFrame);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTable->setAlternatingRowColors(true);
    m_pTable->setShowGrid(false);
    m_pTable->setWordWrap(false);
    m_pTable->setTabKeyNavigation(false);
    m_pTable->verticalHeader()->hide();
    m_pTable->verticalHeader()->setMinimumSectionSize(1);
    m_pTable->horizontalHeader()->setHighlightSections(false);
    m_pTable->horizontalHeader()->setSectionsClickable(false);
    vSetTableFont(CDefaultLogFont());
    vPadCells(*m_pTable);
    setFocusProxy(m_pTable);

    m_pForm->setContentsMargins(4, 3, 4, 3);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins({});
    pLayout->setSpacing(0);
    pLayout->addWidget(m_pForm);
    pLayout->addWidget(m_pTable, 1);
    vSetModel(*m_pTexts);
}

void CTablePane::vMapCommands()
{
    CPaneView::vMapCommands();
    On(Command::Print, &CView::OnFilePrint);
    On(Command::PrintPreview, &CView::OnFilePrintPreview);
}

void CTablePane::OnInitialUpdate()
{
    m_pForm->setVisible(m_pForm->findChild<QWidget*>() != nullptr);
    m_pForm->vLoad();
    CPaneView::OnInitialUpdate();
}

void CTablePane::vShowTable(STextTable table)
{
    m_pTexts->vSetTable(std::move(table));
}

void CTablePane::vSetModel(QAbstractItemModel& model)
{
    m_pTable->setModel(&model);
    connect(&model, &QAbstractItemModel::modelReset, this, &CTablePane::vFitColumns);
    connect(m_pTable->selectionModel(), &QItemSelectionModel::selectionChanged, this, &CTablePane::OnSelectionChanged);
    vFitColumns();
}

void CTablePane::vFitColumns()
{
    m_pTable->resizeColumnsToContents();
}

void CTablePane::vSetTableFont(const CLogFont& font)
{
    m_pTable->setFont(font.Font());
    m_pTable->verticalHeader()->setDefaultSectionSize(m_pTable->fontMetrics().height() * 3 / 2);
}

std::vector<int> CTablePane::SelectedRows() const
{
    std::vector<int> rows;
    for (const QModelIndex& index : m_pTable->selectionModel()->selectedRows())
        rows.push_back(index.row());
    std::ranges::sort(rows);
    return rows;
}

int CTablePane::iSelectedRow() const
{
    const std::vector<int> rows = SelectedRows();
    return rows.empty() ? -1 : rows.front();
}

void CTablePane::vSelectRow(int iRow)
{
    const QModelIndex index = m_pTable->model()->index(iRow, 0);
    if (!index.isValid())
        return m_pTable->clearSelection();
    m_pTable->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_pTable->scrollTo(index);
}

std::vector<STextTable> CTablePane::Tables() const
{
    return {m_pTable->model() == m_pTexts ? m_pTexts->Table() : STextTable::Of(*m_pTable->model())};
}

QString CTablePane::sGetText() const
{
    QStringList texts;
    for (const STextTable& table : Tables())
        texts << table.sText();
    return texts.join('\n');
}

void CTablePane::OnPrint(QPainter& painter, CPrintInfo& info)
{
    CStrip strip(painter, info, PrintFont());
    // The tables of a run that was cut short say so under its title, which carries the mark.
    if (const CDocument* pDocument = GetDocument(); pDocument && !pDocument->bIsComplete())
    {
        strip.vHeading(pDocument->GetTitle());
        strip.vSkip();
    }
    vPrint(strip);
    strip.vFinish();
}

void CTablePane::vPrint(CStrip& strip) const
{
    for (const STextTable& table : Tables())
    {
        strip.vTable(table);
        strip.vSkip();
    }
}

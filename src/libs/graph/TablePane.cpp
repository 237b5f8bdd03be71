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
#include <set>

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

/// A heading that would make its column wider than its cells takes its last words, such as a unit, to a second line
/// while the table is wider than its view.
class CFoldingHeader final : public QHeaderView
{
public:
    explicit CFoldingHeader(QWidget* pParent) : QHeaderView(Qt::Horizontal, pParent) {}

    void vFold(const std::set<int>& sections)
    {
        if (std::exchange(m_folded, sections) != sections && count() > 0)
            headerDataChanged(Qt::Horizontal, 0, count() - 1);
    }

    /// The heading broken at its last blank before a unit in brackets, or else at its last blank.
    static QString sFolded(const QString& sHeading)
    {
        qsizetype iBreak = sHeading.lastIndexOf(" (");
        if (iBreak < 0)
            iBreak = sHeading.lastIndexOf(' ');
        return iBreak <= 0 ? sHeading : sHeading.left(iBreak) + '\n' + sHeading.mid(iBreak + 1);
    }

protected:
    void initStyleOptionForIndex(QStyleOptionHeader* pOption, int iSection) const override
    {
        QHeaderView::initStyleOptionForIndex(pOption, iSection);
        if (m_folded.contains(iSection))
            pOption->text = sFolded(pOption->text);
    }

    QSize sectionSizeFromContents(int iSection) const override
    {
        QSize size = QHeaderView::sectionSizeFromContents(iSection);
        if (!m_folded.contains(iSection))
            return size;
        const QString sHeading = model()->headerData(iSection, orientation(), Qt::DisplayRole).toString();
        const QFontMetrics metrics(font());
        const QSize whole = metrics.size(0, sHeading);
        const QSize folded = metrics.size(0, sFolded(sHeading));
        return size + QSize(folded.width() - whole.width(), folded.height() - whole.height());
    }

private:
    std::set<int> m_folded;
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
    m_pTable->setHorizontalHeader(new CFoldingHeader(m_pTable));
    m_pTable->verticalHeader()->hide();
    m_pTable->verticalHeader()->setMinimumSectionSize(1);
    m_pTable->horizontalHeader()->setHighlightSections(false);
    m_pTable->horizontalHeader()->setSectionsClickable(false);
    vSetTableFont(CDefaultLogFont());
    vPadCells(*m_pTable);
    setFocusProxy(m_pTable);
    m_pTable->viewport()->installEventFilter(this);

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
    auto& header = static_cast<CFoldingHeader&>(*m_pTable->horizontalHeader());
    header.vFold({});
    m_pTable->resizeColumnsToContents();
    if (header.length() <= m_pTable->viewport()->width())
        return;
    std::set<int> folded;
    for (int i = 0; i < header.count(); ++i)
        if (header.sectionSize(i) <= header.sectionSizeHint(i))
            folded.insert(i); // its heading, not its cells, set its width
    header.vFold(folded);
    m_pTable->resizeColumnsToContents();
}

bool CTablePane::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // The viewport learns its width only when the table is laid out, after the pane's own resize and after a fit
    // that was made while the window was still hidden.
    if (pWatched == m_pTable->viewport() && pEvent->type() == QEvent::Resize)
        vFitColumns();
    return CPaneView::eventFilter(pWatched, pEvent);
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

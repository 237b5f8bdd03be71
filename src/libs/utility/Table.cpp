#include "libs/utility/Table.h"

#include "framework/Form.h"
#include "framework/MessageBox.h"
#include "framework/Numbers.h"
#include "framework/Strings.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <algorithm>
#include <numeric>
#include <ranges>

namespace
{
QString sRangeText(const QString& sPattern, const CColInfo& column)
{
    return sFormat(sPattern, sFixed(column.range->dLow, column.iDecimals),
                   sFixed(column.range->dHigh, column.iDecimals));
}
} // namespace

/// Makes the editors, and leaves all decisions about their entries to the table.
class CTable::CDelegate : public QStyledItemDelegate
{
public:
    explicit CDelegate(CTable& table) : QStyledItemDelegate(&table), m_table(table) {}

    QWidget* createEditor(QWidget* pParent, const QStyleOptionViewItem&, const QModelIndex& cell) const override
    {
        const CColInfo& column = m_table.ColInfo(cell.column());
        auto* pEditor = new QLineEdit(pParent);
        pEditor->setFrame(false);
        pEditor->setMaxLength(std::max(column.iMaxChars, int(cell.data().toString().size())));
        if (column.range)
        {
            pEditor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            pEditor->setToolTip(IDS_RANGE.sText() + sRangeText(": %1 - %2", column));
        }
        m_table.m_pEditor = pEditor;
        m_table.m_editedCell = cell;
        return pEditor;
    }

    void setModelData(QWidget* pEditor, QAbstractItemModel*, const QModelIndex& cell) const override
    {
        m_table.vStore(cell, static_cast<QLineEdit*>(pEditor)->text());
    }

    void destroyEditor(QWidget* pEditor, const QModelIndex& cell) const override
    {
        if (pEditor == m_table.m_pEditor)
            m_table.m_pEditor = nullptr;
        QStyledItemDelegate::destroyEditor(pEditor, cell);
    }

protected:
    void initStyleOption(QStyleOptionViewItem* pOption, const QModelIndex& cell) const override
    {
        QStyledItemDelegate::initStyleOption(pOption, cell);
        if (m_table.ColInfo(cell.column()).range)
            pOption->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
    }

    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::KeyPress && pObject == m_table.m_pEditor)
        {
            const auto& key = static_cast<const QKeyEvent&>(*pEvent);
            if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
            {
                m_table.vOnEnter();
                return true;
            }
            if (!key.text().isEmpty() &&
                m_table.ColInfo(m_table.m_editedCell.column()).sIgnoredChars.contains(key.text()))
                return true;
        }
        return QStyledItemDelegate::eventFilter(pObject, pEvent);
    }

private:
    CTable& m_table;
};

CTable::CTable(QWidget* pParent) : QTableWidget(pParent)
{
    setItemDelegate(new CDelegate(*this));
    setSelectionBehavior(SelectRows);
    setEditTriggers(DoubleClicked | SelectedClicked | EditKeyPressed | AnyKeyPressed);
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() * 3 / 2);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);

    connect(this, &QTableWidget::itemSelectionChanged, this, [this] { vRowsAreSelected(int(SelectedRows().size())); });
    for (const auto changed : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(model(), changed, this, [this] { vRowsAreEntried(rowCount()); });
}

CTable::~CTable()
{
    // The base class hides and empties itself, which would come back to members that are gone.
    vDeleteEditCtrl();
    disconnect(this, &QTableWidget::itemSelectionChanged, this, nullptr);
    disconnect(model(), &QAbstractItemModel::rowsRemoved, this, nullptr);
}

void CTable::vSetColumns(std::vector<CColInfo> columns)
{
    vDeleteEditCtrl();
    setRowCount(0);
    m_columns = std::move(columns);
    setColumnCount(int(m_columns.size()));
    for (int i = 0; i < columnCount(); ++i)
        setHorizontalHeaderItem(i, new QTableWidgetItem(m_columns[i].sTitle));
    vFitColumns();
}

void CTable::vSetColInfo(int iColumn, const CColInfo& info)
{
    m_columns.at(iColumn) = info;
    horizontalHeaderItem(iColumn)->setText(info.sTitle);
    for (int iRow = 0; iRow < rowCount(); ++iRow)
        vSetCellText(iRow, iColumn, GetCellText(iRow, iColumn));
    vFitColumns();
}

int CTable::iInsertRow(int iRow, const QStringList& texts)
{
    if (rowCount() >= m_iMaxRows)
        return -1;
    if (iRow < 0 || iRow > rowCount())
        iRow = rowCount();
    insertRow(iRow);
    for (int i = 0; i < columnCount(); ++i)
        vSetCellText(iRow, i, texts.value(i));
    return iRow;
}

int CTable::iDeleteRows(int iFirst, int iCount)
{
    vDeleteEditCtrl();
    iCount = std::min(iCount, rowCount() - iFirst);
    return model()->removeRows(iFirst, iCount) ? iCount : 0;
}

void CTable::vDeleteSelectedRows()
{
    const std::vector<int> rows = SelectedRows();
    for (const int iRow : rows | std::views::reverse)
        iDeleteRows(iRow, 1);
    iUnselectAll();
}

QString CTable::GetCellText(int iRow, int iColumn) const
{
    const QTableWidgetItem* pItem = item(iRow, iColumn);
    return pItem ? pItem->text() : QString();
}

void CTable::vSetCellText(int iRow, int iColumn, const QString& sText)
{
    if (!model()->hasIndex(iRow, iColumn))
        return;
    if (!item(iRow, iColumn))
        setItem(iRow, iColumn, new QTableWidgetItem);
    QTableWidgetItem& cell = *item(iRow, iColumn);
    cell.setFlags(cell.flags().setFlag(Qt::ItemIsEditable, ColInfo(iColumn).bEditable));
    cell.setText(sText);
}

std::vector<int> CTable::SelectedRows() const
{
    std::vector<int> rows;
    for (const QModelIndex& row : selectionModel()->selectedRows())
        rows.push_back(row.row());
    std::ranges::sort(rows);
    return rows;
}

int CTable::iUnselectAll()
{
    const int iSelected = int(SelectedRows().size());
    clearSelection();
    return iSelected;
}

void CTable::vSetFocusEditCtrl(int iRow, int iColumn)
{
    vDeleteEditCtrl();
    const QModelIndex cell = model()->index(iRow, iColumn);
    setCurrentIndex(cell);
    scrollTo(cell);
    setFocus();
    edit(cell, AllEditTriggers, nullptr);
}

void CTable::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    // The scroll bars take in rows just inserted only when the rows are laid out, which Qt leaves for later.
    executeDelayedItemsLayout();
    QTableWidget::scrollTo(index, hint);
    if (index.isValid())
        vBringIntoSight(*viewport(), visualRect(index));
}

bool CTable::bKillEditCtrl()
{
    if (!m_pEditor)
        return true;
    const QString sEntry = m_pEditor->text();
    if (sEntry != m_editedCell.data().toString() && !Accepted(m_editedCell.column(), sEntry))
    {
        vWarn(sRangeText(IDS_ENTER_NUMBER_RANGE, ColInfo(m_editedCell.column())));
        if (m_pEditor)
        {
            m_pEditor->setFocus();
            m_pEditor->selectAll();
        }
        return false;
    }
    const QModelIndex cell = m_editedCell;
    vDeleteEditCtrl();
    vStore(cell, sEntry);
    return true;
}

void CTable::vDeleteEditCtrl()
{
    if (m_pEditor)
        QTableWidget::closeEditor(m_pEditor, QAbstractItemDelegate::NoHint);
}

void CTable::resizeEvent(QResizeEvent* pEvent)
{
    QTableWidget::resizeEvent(pEvent);
    vFitColumns();
}

void CTable::closeEditor(QWidget* pEditor, QAbstractItemDelegate::EndEditHint hint)
{
    // No message here: the focus may have left for a Cancel button.
    const bool bDropped = hint == QAbstractItemDelegate::RevertModelCache;
    if (!bDropped && pEditor == m_pEditor && m_pEditor->text() != m_editedCell.data().toString() &&
        !Accepted(m_editedCell.column(), m_pEditor->text()))
    {
        m_pEditor->setStyleSheet("QLineEdit { color: black; background: #ffd9d9 }");
        return;
    }
    QTableWidget::closeEditor(pEditor, hint);
}

/// The entry as the cell would hold it, or nothing if it is refused.
std::optional<QString> CTable::Accepted(int iColumn, const QString& sEntry) const
{
    const CColInfo& column = ColInfo(iColumn);
    if (!column.range)
        return sEntry;
    if (column.bMayBeEmpty && sEntry.trimmed().isEmpty())
        return QString();
    const std::optional<double> value = ParseNumber(sEntry);
    if (!value || !column.range->bContains(dRoundDigits(*value, column.iDecimals)))
        return std::nullopt;
    return sFixed(*value, column.iDecimals);
}

void CTable::vStore(const QModelIndex& cell, const QString& sEntry)
{
    const QString sOld = cell.data().toString();
    const std::optional<QString> sText = Accepted(cell.column(), sEntry);
    if (sEntry == sOld || !sText || *sText == sOld)
        return;
    vSetCellText(cell.row(), cell.column(), *sText);
    emit CellEdited(cell.row(), cell.column());
}

void CTable::vOnEnter()
{
    const QModelIndex cell = m_editedCell;
    if (bKillEditCtrl() && cell.row() + 1 < rowCount())
        vSetFocusEditCtrl(cell.row() + 1, cell.column());
}

void CTable::vFitColumns()
{
    double dShares = 0;
    for (const CColInfo& column : m_columns)
        dShares += column.dWidth;

    // The columns whose titles need more than their share come first, so that the others can make up for them.
    std::vector<int> order(m_columns.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(),
                             [this](int i) { return horizontalHeader()->sectionSizeHint(i) / m_columns[i].dWidth; });

    int iRoom = viewport()->width();
    for (const int i : order)
    {
        const int iWidth =
            std::max(int(iRoom * m_columns[i].dWidth / dShares + 0.5), horizontalHeader()->sectionSizeHint(i));
        setColumnWidth(i, iWidth);
        iRoom -= iWidth;
        dShares -= m_columns[i].dWidth;
    }
}

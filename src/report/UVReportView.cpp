#include "report/UVReportView.h"

#include "framework/Clipboard.h"
#include "framework/TextFit.h"
#include "report/UVReportDoc.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTableView>

#include <ranges>

namespace
{
constexpr char kTextFormat[] = "text/plain";
constexpr int kSpareRows = 30;
constexpr int kSpareColumns = 16;

/// Marks as text what a spreadsheet would take for a formula.
QString sWithoutFormula(const CSheet& sheet, int iRow, int iColumn)
{
    static const QRegularExpression formula(R"(^\s*[-+=@])");
    const QString sEntry = sheet.sEntry(iRow, iColumn);
    return sEntry.contains(formula) && !sheet.Number(iRow, iColumn) ? '\'' + sEntry : sEntry;
}

/// Rows [iFirst, iEnd) as they are shown. A column stands at the left if most of it is text, and so does a row of
/// text alone, as on the screen.
STextTable Block(const CSheet& sheet, int iFirst, int iEnd)
{
    STextTable table;
    table.rows.resize(iEnd - iFirst);
    for (int iRow = iFirst; iRow < iEnd; ++iRow)
    {
        const auto columns = std::views::iota(0, sheet.iColumns());
        if (std::ranges::none_of(columns, [&](int iColumn) { return sheet.Number(iRow, iColumn).has_value(); }))
            table.wordRows.insert(iRow - iFirst);
    }
    for (int iColumn = 0; iColumn < sheet.iColumns(); ++iColumn)
    {
        int iNumbers = 0;
        int iTexts = 0;
        for (int iRow = iFirst; iRow < iEnd; ++iRow)
        {
            const QString sText = sheet.sShown(iRow, iColumn);
            if (sText.isEmpty())
                continue;
            ++(sheet.Number(iRow, iColumn) ? iNumbers : iTexts);
            QStringList& row = table.rows[iRow - iFirst];
            row.resize(iColumn);
            row << sText;
        }
        if (iTexts > iNumbers)
            table.leftColumns.push_back(iColumn);
    }
    return table;
}
} // namespace

/// The sheet, with some empty rows and columns beyond it to write in.
class CSheetModel : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    const CSheet& Sheet() const
    {
        static const CSheet empty;
        return m_pDocument ? m_pDocument->m_sheet : empty;
    }

    void vShow(CUVReportDoc* pDocument)
    {
        beginResetModel();
        m_pDocument = pDocument;
        m_size = {Sheet().iColumns() + kSpareColumns, Sheet().iRows() + kSpareRows};
        endResetModel();
    }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : m_size.height(); }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : m_size.width(); }
    Qt::ItemFlags flags(const QModelIndex& cell) const override
    {
        return QAbstractTableModel::flags(cell) | Qt::ItemIsEditable;
    }

    QVariant headerData(int iSection, Qt::Orientation orientation, int iRole) const override
    {
        if (iRole != Qt::DisplayRole)
            return {};
        return orientation == Qt::Horizontal ? sGetColumnLetters(iSection + 1) : QString::number(iSection + 1);
    }

    QVariant data(const QModelIndex& cell, int iRole) const override
    {
        switch (iRole)
        {
        case Qt::DisplayRole: return sShortened(Sheet().sShown(cell.row(), cell.column()));
        case Qt::EditRole: return Sheet().sEntry(cell.row(), cell.column());
        case Qt::TextAlignmentRole:
            return int(Qt::AlignVCenter | (Sheet().Number(cell.row(), cell.column()) ? Qt::AlignRight : Qt::AlignLeft));
        default: return {};
        }
    }

    bool setData(const QModelIndex& cell, const QVariant& value, int iRole) override
    {
        if (!m_pDocument || iRole != Qt::EditRole || value == data(cell, iRole))
            return false;
        m_pDocument->m_sheet.vSetEntry(cell.row(), cell.column(), value.toString().replace('\t', ' '));
        m_pDocument->SetModifiedFlag();
        emit dataChanged(cell, cell);
        return true;
    }

private:
    QPointer<CUVReportDoc> m_pDocument;
    QSize m_size{0, 0};
};

CUVReportView::CUVReportView() : m_pModel(new CSheetModel(this))
{
    vShowPaneBorder(false);
    vSetModel(*m_pModel);

    QTableView& grid = TableView();
    grid.setSelectionBehavior(QTableView::SelectItems);
    grid.setSelectionMode(QTableView::ContiguousSelection);
    grid.setEditTriggers(QTableView::DoubleClicked | QTableView::EditKeyPressed | QTableView::AnyKeyPressed);
    grid.setTabKeyNavigation(true);
    grid.setAlternatingRowColors(false);
    grid.setShowGrid(true);
    // A sheet's cells are edited in place over their whole width, as in a spreadsheet, so they keep no padding.
    grid.setStyle(nullptr);
    grid.horizontalHeader()->setStyle(nullptr);
    grid.verticalHeader()->show();
    grid.horizontalHeader()->setMinimumSectionSize(fontMetrics().averageCharWidth() * 12);
    grid.viewport()->installEventFilter(this);
}

void CUVReportView::OnUpdate(CView*, int)
{
    m_pModel->vShow(static_cast<CUVReportDoc*>(GetDocument()));
}

std::vector<STextTable> CUVReportView::Tables() const
{
    const CSheet& sheet = m_pModel->Sheet();
    std::vector<STextTable> blocks;
    for (int iRow = 0, iFirst = 0; iRow <= sheet.iRows(); ++iRow)
    {
        if (iRow < sheet.iRows() && !Block(sheet, iRow, iRow + 1).rows.front().isEmpty())
            continue;
        if (iRow > iFirst)
            blocks.push_back(Block(sheet, iFirst, iRow));
        iFirst = iRow + 1;
    }
    return blocks;
}

QString CUVReportView::sGetText() const
{
    const CSheet& sheet = m_pModel->Sheet();
    QRect range;
    for (const QItemSelectionRange& part : TableView().selectionModel()->selection())
        range |= QRect(part.left(), part.top(), part.width(), part.height());
    range &= QRect(0, 0, sheet.iColumns(), sheet.iRows());

    STextTable table;
    for (int iRow = range.top(); iRow <= range.bottom(); ++iRow)
    {
        QStringList& row = table.rows.emplace_back();
        for (int iColumn = range.left(); iColumn <= range.right(); ++iColumn)
            row << sWithoutFormula(sheet, iRow, iColumn);
    }
    return table.sText();
}

void CUVReportView::vMapCommands()
{
    CTablePane::vMapCommands();
    const auto bHasCell = [this] { return TableView().currentIndex().isValid(); };
    On(Command::Save).Enabled([] { return true; });
    On(Command::Copy).Enabled([this] { return TableView().selectionModel()->hasSelection(); });
    On(Command::Paste, &CUVReportView::OnEditPaste).Enabled([=] { return bHasCell() && bClipboardHas(kTextFormat); });
    On(Command::ObjectEdit, [this] { TableView().edit(TableView().currentIndex()); }).Enabled(bHasCell);
}

bool CUVReportView::eventFilter(QObject* pObject, QEvent* pEvent)
{
    if (pEvent->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent*>(pEvent)->modifiers().testFlag(Qt::ControlModifier))
    {
        bRunCommand(Command::ObjectOpen);
        return true;
    }
    return CTablePane::eventFilter(pObject, pEvent);
}

void CUVReportView::OnEditPaste()
{
    auto& document = static_cast<CUVReportDoc&>(*GetDocument());
    const CSheet pasted = CSheet::FromText(QString::fromUtf8(ClipboardData(kTextFormat)));
    const int iTop = TableView().currentIndex().row();
    const int iLeft = TableView().currentIndex().column();
    for (int iRow = 0; iRow < pasted.iRows(); ++iRow)
    {
        for (int iColumn = 0; iColumn < pasted.iColumns(); ++iColumn)
            document.m_sheet.vSetEntry(iTop + iRow, iLeft + iColumn, pasted.sEntry(iRow, iColumn));
    }
    document.SetModifiedFlag();
    document.UpdateAllViews();
    TableView().setCurrentIndex(m_pModel->index(iTop, iLeft));
}

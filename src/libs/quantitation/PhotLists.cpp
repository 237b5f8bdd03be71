#include "libs/quantitation/PhotLists.h"

#include "framework/TextFit.h"
#include "libs/quantitation/PhotCheckResult.h"
#include "libs/quantitation/PhotometryRun.h"
#include "libs/quantitation/ResultTable.h"
#include "libs/quantitation/StandardTable.h"
#include "libs/quantitation/Strings.h"

#include <QScrollBar>
#include <QTableView>

namespace
{
/// The finished table of a validation check, whose first rows are the measurements.
class CCheckTable final : public CPhotTable
{
public:
    CCheckTable(const CUVUnknownData& unknowns, STextTable table) : CPhotTable(unknowns), m_table(std::move(table))
    {
        const int iEach = unknowns.iGetNumMeasurements();
        for (int iRow = 0; iRow < std::ssize(m_table.rows); ++iRow)
            m_rows.push_back(iRow < unknowns.iGetNumSamp() * iEach ? SPhotRow{iRow / iEach, iRow % iEach, iRow}
                                                                   : SPhotRow{.iStatistic = iRow});
    }

    QStringList Headings() const override { return m_table.headings; }
    QStringList Cells(const SPhotRow& row) const override { return m_table.rows.at(row.iStatistic); }
    std::vector<int> LeftColumns() const override { return m_table.leftColumns; }

private:
    STextTable m_table;
};
} // namespace

class CPhotList::CModel final : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    void vSetTable(std::unique_ptr<CPhotTable> pTable)
    {
        beginResetModel();
        m_pTable = std::move(pTable);
        m_columns = m_pTable ? STextTable{.headings = m_pTable->Headings(), .leftColumns = m_pTable->LeftColumns()}
                             : STextTable{};
        m_cells.assign(Rows().size(), {});
        endResetModel();
    }

    std::span<const SPhotRow> Rows() const { return m_pTable ? m_pTable->Rows() : std::span<const SPhotRow>(); }

    STextTable Table() const
    {
        STextTable table = m_columns;
        for (int iRow = 0; iRow < std::ssize(m_cells); ++iRow)
            table.rows.push_back(Cells(iRow));
        return table;
    }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : int(Rows().size()); }
    int columnCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : int(m_columns.headings.size());
    }

    QVariant data(const QModelIndex& index, int iRole) const override
    {
        if (iRole == Qt::TextAlignmentRole)
            return Alignment(index.column());
        if (iRole == Qt::DisplayRole)
            return sShortened(sCell(index));
        if (iRole == Qt::ForegroundRole && index.column() > 0 && bIsOutOfLimits(sCell(index)))
            return QColor(0xC0, 0x1C, 0x28);
        // The columns are those of the pages and texts; which vial each measurement came from is told on the row.
        if (iRole == Qt::ToolTipRole)
            if (const int iVial = m_pTable->iVial(Rows()[index.row()]); iVial > 0)
                return sFormat("Vial %d", iVial);
        return {};
    }

    QVariant headerData(int iSection, Qt::Orientation orientation, int iRole) const override
    {
        if (orientation != Qt::Horizontal)
            return {};
        if (iRole == Qt::TextAlignmentRole)
            return Alignment(iSection);
        return iRole == Qt::DisplayRole ? m_columns.headings.value(iSection) : QVariant();
    }

private:
    static bool bIsOutOfLimits(const QString& sCell) { return sCell.endsWith(IDS_HIGH) || sCell.endsWith(IDS_LOW); }

    int Alignment(int iColumn) const { return (m_columns.Alignment(iColumn) | Qt::AlignVCenter).toInt(); }

    const QStringList& Cells(int iRow) const
    {
        QStringList& cells = m_cells[iRow];
        if (cells.isEmpty())
            cells = m_pTable->Cells(Rows()[iRow]);
        return cells;
    }

    QString sCell(const QModelIndex& index) const { return Cells(index.row()).value(index.column()); }

    std::unique_ptr<CPhotTable> m_pTable;
    STextTable m_columns;
    mutable std::vector<QStringList> m_cells; ///< Of the rows that have been in sight.
};

CPhotList::CPhotList(QWidget* pParent) : CTablePane(pParent), m_pModel(new CModel(this))
{
    vSetModel(*m_pModel);
}

void CPhotList::vSetRun(const CPhotometryRun* pRun)
{
    const bool bSame = std::exchange(m_pRun, pRun) == pRun;
    const int iSelected = bSame ? iSelectedRow() : -1;
    const int iScrolled = bSame ? TableView().verticalScrollBar()->value() : 0;
    m_pModel->vSetTable(pRun ? pMakeTable(*pRun) : nullptr);
    vSelectRow(iSelected);
    TableView().verticalScrollBar()->setValue(iScrolled);
}

std::vector<STextTable> CPhotList::Tables() const
{
    return {m_pModel->Table()};
}

void CPhotList::OnUpdate(CView*, int)
{
    vRefresh();
}

void CPhotList::vShowMeasurement(int iSample, int iIndex)
{
    const std::span<const SPhotRow> rows = m_pModel->Rows();
    const auto found =
        std::ranges::find_if(rows, [&](const SPhotRow& row) { return row.iSample == iSample && row.iIndex == iIndex; });
    vSelectRow(static_cast<int>(found - rows.begin()));
}

std::optional<SPhotRow> CPhotList::SelectedMeasurement() const
{
    const int iRow = iSelectedRow();
    if (iRow < 0 || !m_pModel->Rows()[iRow].bIsMeasurement())
        return {};
    return m_pModel->Rows()[iRow];
}

QString CUVStandardList::sGetText() const
{
    return m_pRun ? CStandardTable(m_pRun->m_standards).sText(m_pRun->m_settings.m_report.m_bStandardComment)
                  : QString();
}

std::unique_ptr<CPhotTable> CUVStandardList::pMakeTable(const CPhotometryRun& run) const
{
    return std::make_unique<CStandardTable>(run.m_standards);
}

QString CUVUnknownList::sGetText() const
{
    if (!m_pRun)
        return {};
    if (m_pRun->m_pCheck)
        return m_pRun->m_pCheck->ListTable(m_pRun->m_unknowns).sText();
    return CResultTable(m_pRun->m_unknowns).sText(ResultForm::Export, m_pRun->m_settings.m_report.m_bSampleComment);
}

std::unique_ptr<CPhotTable> CUVUnknownList::pMakeTable(const CPhotometryRun& run) const
{
    if (run.m_pCheck)
        return std::make_unique<CCheckTable>(run.m_unknowns, run.m_pCheck->ListTable(run.m_unknowns));
    return std::make_unique<CResultTable>(run.m_unknowns);
}

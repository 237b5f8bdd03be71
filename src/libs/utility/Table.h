#pragma once

#include "libs/utility/DoubleRange.h"

#include <QPointer>
#include <QTableWidget>
#include <limits>
#include <optional>
#include <vector>

class QLineEdit;

/// One column of a CTable: {.sTitle = IDS_CONC, .bEditable = true, .range = {{0, 1e9}}, .iDecimals = 4}.
struct CColInfo
{
    QString sTitle;
    bool bEditable = false;
    std::optional<CDoubleRange> range; ///< Makes it a number column: right-aligned, entries rounded and checked.
    int iDecimals = 0;
    bool bMayBeEmpty = false; ///< Whether a number column takes an empty entry.
    int iMaxChars = 255;
    QString sIgnoredChars; ///< Typing one of these does nothing.
    double dWidth = 1;     ///< Its share of the table's width, relative to the other columns.
};

/// A grid of texts that are edited in place. Enter stores an entry and moves down, Escape drops it. A number
/// outside its column's range never reaches the cell: its editor stays open until it is corrected or dropped.
class CTable : public QTableWidget
{
    Q_OBJECT

public:
    explicit CTable(QWidget* pParent = nullptr);
    ~CTable() override;

    /// Also removes all rows.
    void vSetColumns(std::vector<CColInfo> columns);
    /// Changes a column, keeping its cells.
    void vSetColInfo(int iColumn, const CColInfo& info);
    const CColInfo& ColInfo(int iColumn) const { return m_columns.at(iColumn); }
    void vSetMaxNumRows(int iRows) { m_iMaxRows = iRows; }

    /// Inserts a row before iRow, or at the end for -1. Returns its index, or -1 if the table is full.
    int iInsertRow(int iRow = -1, const QStringList& texts = {});
    /// Returns how many rows went.
    int iDeleteRows(int iFirst, int iCount);
    void vDeleteSelectedRows();

    QString GetCellText(int iRow, int iColumn) const;
    void vSetCellText(int iRow, int iColumn, const QString& sText);

    /// In ascending order.
    std::vector<int> SelectedRows() const;
    /// Returns how many rows were selected.
    int iUnselectAll();

    /// Opens the editor on a cell.
    void vSetFocusEditCtrl(int iRow, int iColumn);
    /// Also brings the cell into sight where the table is among fields that scroll.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    /// Stores the open editor's entry and closes it. False, with a message, if the entry is refused.
    /// A dialog calls this before it reads the cells.
    bool bKillEditCtrl();
    /// Closes the open editor and drops its entry.
    void vDeleteEditCtrl();

signals:
    /// The user changed a cell; it already holds the new text.
    void CellEdited(int iRow, int iColumn);

protected:
    /// Told the number of rows, and of selected rows, whenever it changes.
    virtual void vRowsAreEntried(int /*iRows*/) {}
    virtual void vRowsAreSelected(int /*iRows*/) {}

    void resizeEvent(QResizeEvent* pEvent) override;
    void closeEditor(QWidget* pEditor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    class CDelegate;

    std::optional<QString> Accepted(int iColumn, const QString& sEntry) const;
    void vStore(const QModelIndex& cell, const QString& sEntry);
    void vOnEnter();
    void vFitColumns();

    std::vector<CColInfo> m_columns;
    int m_iMaxRows = std::numeric_limits<int>::max();
    QPointer<QLineEdit> m_pEditor;
    QPersistentModelIndex m_editedCell;
};

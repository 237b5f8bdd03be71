#include "libs/graph/TextTable.h"

#include "framework/TextFit.h"

#include <algorithm>

STextTable STextTable::Of(const QAbstractItemModel& model)
{
    STextTable table;
    for (int iColumn = 0; iColumn < model.columnCount(); ++iColumn)
    {
        table.headings << model.headerData(iColumn, Qt::Horizontal).toString();
        if (!(model.index(0, iColumn).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight))
            table.leftColumns.push_back(iColumn);
    }
    for (int iRow = 0; iRow < model.rowCount(); ++iRow)
    {
        QStringList& row = table.rows.emplace_back();
        for (int iColumn = 0; iColumn < model.columnCount(); ++iColumn)
            row << model.index(iRow, iColumn).data().toString();
    }
    return table;
}

int STextTable::iColumnCount() const
{
    qsizetype iColumns = headings.size();
    for (const QStringList& row : rows)
        iColumns = std::max(iColumns, row.size());
    return int(iColumns);
}

Qt::Alignment STextTable::Alignment(int iColumn) const
{
    return std::ranges::count(leftColumns, iColumn) ? Qt::AlignLeft : Qt::AlignRight;
}

void STextTable::vRemoveColumn(int iColumn)
{
    if (iColumn < headings.size())
        headings.removeAt(iColumn);
    for (QStringList& row : rows)
        if (iColumn < row.size())
            row.removeAt(iColumn);
    std::erase(leftColumns, iColumn);
    for (int& iLeft : leftColumns)
        if (iLeft > iColumn)
            --iLeft;
}

QString STextTable::sText() const
{
    QString sText = sTitle.isEmpty() ? QString() : sTitle + '\n';
    if (!headings.isEmpty())
        sText += headings.join('\t') + '\n';
    for (const QStringList& row : rows)
        sText += row.join('\t') + '\n';
    return sText;
}

void CTextTableModel::vSetTable(STextTable table)
{
    beginResetModel();
    m_table = std::move(table);
    m_iColumns = m_table.iColumnCount();
    endResetModel();
}

int CTextTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_table.rows.size());
}

int CTextTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_iColumns;
}

QVariant CTextTableModel::data(const QModelIndex& index, int iRole) const
{
    if (!index.isValid())
        return {};
    if (iRole == Qt::TextAlignmentRole)
        return int(m_table.Alignment(index.column()) | Qt::AlignVCenter);
    return iRole == Qt::DisplayRole ? sShortened(m_table.rows[index.row()].value(index.column())) : QVariant();
}

QVariant CTextTableModel::headerData(int iSection, Qt::Orientation orientation, int iRole) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (iRole == Qt::TextAlignmentRole)
        return int(m_table.Alignment(iSection) | Qt::AlignVCenter);
    return iRole == Qt::DisplayRole ? sShortened(m_table.headings.value(iSection)) : QVariant();
}

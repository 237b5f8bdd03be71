#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <map>
#include <set>
#include <vector>

/// A table of finished texts, as it is shown, copied and printed.
struct STextTable
{
    QString sTitle;       ///< A line above the table; none when empty.
    QStringList headings; ///< No heading line when empty.
    std::vector<QStringList> rows;
    /// The columns of words, which stand at the left. All others hold numbers and stand at the right.
    std::vector<int> leftColumns;

    /// On paper only: a line that is printed in place of an empty row. See CStrip::vAddNote.
    struct SNote
    {
        QString sLabel;
        QString sText;
        int iLabelWidth = 0;
    };
    std::map<int, SNote> notes; ///< By row.
    /// On paper only: a cell that runs over the columns after it, whose own cells of that row stay empty.
    struct SSpan
    {
        int iColumn = 0;
        int iColumns = 2;
    };
    std::map<int, SSpan> spans; ///< By row.
    /// On paper only: rows of words, such as a heading within a block, whose cells all stand at the left.
    std::set<int> wordRows;
    /// On paper only: rows that go on the page of the row before them, such as a sample's further replicates. A run
    /// of them longer than a page is still cut.
    std::set<int> joined;
    bool bBoxed = false; ///< On paper, every cell has a rule around it.

    /// What a model shows, with the alignments of its first row.
    static STextTable Of(const QAbstractItemModel& model);

    int iColumnCount() const;
    Qt::Alignment Alignment(int iColumn) const;
    /// Takes a column out of the headings and the rows; the columns after it keep their alignment. Notes and spans are
    /// left as they are.
    void vRemoveColumn(int iColumn);

    /// The title, the headings and the rows, each ended by a line feed, with tabs between the cells.
    QString sText() const;
};

/// Shows an STextTable in a view.
class CTextTableModel : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    const STextTable& Table() const { return m_table; }
    void vSetTable(STextTable table);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int iRole = Qt::DisplayRole) const override;
    QVariant headerData(int iSection, Qt::Orientation orientation, int iRole = Qt::DisplayRole) const override;

private:
    STextTable m_table;
    int m_iColumns = 0;
};

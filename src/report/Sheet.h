#pragma once

#include <QStringList>
#include <optional>
#include <vector>

class CFields;
class QXmlStreamWriter;

/// The cells of a report. Each holds an entry as it would be typed into a spreadsheet: a number, or a text, which a
/// leading apostrophe keeps from being taken for a number. No entry is ever evaluated.
class CSheet
{
public:
    /// A row for each line, a cell for each piece between tabs.
    static CSheet FromText(const QString& sText);

    /// The range from A1 that has been filled.
    int iRows() const { return int(m_rows.size()); }
    int iColumns() const { return m_iColumns; }

    /// Empty beyond that range.
    QString sEntry(int iRow, int iColumn) const;
    void vSetEntry(int iRow, int iColumn, const QString& sEntry);
    /// The entry without its apostrophe.
    QString sShown(int iRow, int iColumn) const;
    /// Nothing for a text.
    std::optional<double> Number(int iRow, int iColumn) const;

    /// The sheet as a flat OpenDocument spreadsheet, in which every cell is typed as a text or a number. A number
    /// shows as many decimals as its entry, and each column is as wide as its longest entry.
    QByteArray ToOpenDocument() const;

    void vFields(CFields& f);

private:
    void vWriteStyles(QXmlStreamWriter& xml) const;

    std::vector<QStringList> m_rows;
    int m_iColumns = 0;
};

/// The name of a column, counted from 1: "A", "Z", "AA".
QString sGetColumnLetters(int iColumn);

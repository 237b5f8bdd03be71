#include "libs/utility/SpecList.h"

#include "framework/Numbers.h"

#include <set>

namespace
{
constexpr int kUseColumn = 0;
constexpr int kValueColumn = 1;

/// Any wavelength can be typed, so that a row can be filled in before it is used. iSpecListCheck applies the range.
constexpr CDoubleRange kTypeable{0, 1e6};
} // namespace

CSpecList::CSpecList(QWidget* pParent) : CTable(pParent)
{
    setSelectionMode(SingleSelection);
    vSetColumns({{.sTitle = "No."}, {.bEditable = true, .range = kTypeable, .bMayBeEmpty = true, .dWidth = 2.5}});
    connect(this, &QTableWidget::cellChanged, this, [this](int iRow, int iColumn) {
        if (iColumn == kUseColumn)
            emit CellEdited(iRow, iColumn);
    });
}

void CSpecList::vSetItemTitle(const QString& sTitle)
{
    CColInfo column = ColInfo(kValueColumn);
    column.sTitle = sTitle;
    vSetColInfo(kValueColumn, column);
}

void CSpecList::vSetWaveData(std::span<const SSpecListEntry> entries, const CDoubleRange& range, int iDecimals)
{
    const QSignalBlocker notTheUser(this);
    m_range = range;
    iDeleteRows(0, rowCount());

    CColInfo column = ColInfo(kValueColumn);
    column.iDecimals = iDecimals;
    vSetColInfo(kValueColumn, column);
    for (const SSpecListEntry& entry : entries)
    {
        const int iRow = iInsertRow(
            -1, {QString::number(rowCount() + 1), entry.dValue == 0 ? QString() : sFixed(entry.dValue, iDecimals)});
        item(iRow, kUseColumn)->setCheckState(entry.bUsed ? Qt::Checked : Qt::Unchecked);
    }
}

std::vector<SSpecListEntry> CSpecList::WaveData() const
{
    std::vector<SSpecListEntry> entries;
    for (int iRow = 0; iRow < rowCount(); ++iRow)
    {
        entries.push_back({item(iRow, kUseColumn)->checkState() == Qt::Checked,
                           ParseNumber(GetCellText(iRow, kValueColumn)).value_or(0)});
    }
    return entries;
}

SpecListCheck CSpecList::iSpecListCheck()
{
    std::set<double> seen;
    const auto check = [&](double dValue) {
        if (dValue == 0)
            return SpecListCheck::NotEntered;
        if (!m_range.bContains(dValue))
            return SpecListCheck::OutOfRange;
        return seen.insert(dValue).second ? SpecListCheck::Good : SpecListCheck::Duplicated;
    };

    const std::vector<SSpecListEntry> entries = WaveData();
    for (int iRow = 0; iRow < rowCount(); ++iRow)
    {
        const SpecListCheck result = entries[iRow].bUsed ? check(entries[iRow].dValue) : SpecListCheck::Good;
        if (result != SpecListCheck::Good)
        {
            setCurrentCell(iRow, kValueColumn);
            return result;
        }
    }
    return SpecListCheck::Good;
}

#pragma once

#include "libs/utility/Table.h"

#include <span>
#include <vector>

/// One row of a CSpecList.
struct SSpecListEntry
{
    bool bUsed = false;
    double dValue = 0; ///< 0 while nothing is entered.

    bool operator==(const SSpecListEntry&) const = default;
};

/// The first fault among the rows in use.
enum class SpecListCheck
{
    Good = 0,
    OutOfRange = 1,
    Duplicated = 2,
    NotEntered = 3,
};

/// A numbered list of wavelengths, each with a check box that puts it in use. CellEdited reports both kinds
/// of change.
class CSpecList : public CTable
{
public:
    explicit CSpecList(QWidget* pParent = nullptr);

    /// The heading of the values.
    void vSetItemTitle(const QString& sTitle);
    void vSetWaveData(std::span<const SSpecListEntry> entries, const CDoubleRange& range, int iDecimals);
    std::vector<SSpecListEntry> WaveData() const;

    /// Makes the cell at fault the current one. Call bKillEditCtrl first.
    SpecListCheck iSpecListCheck();

private:
    CDoubleRange m_range;
};

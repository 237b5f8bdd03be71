#include "modes/appli/Results.h"

void CResultRows::vAdd(const std::vector<SResultCell>& cells)
{
    QStringList& row = m_table.rows.emplace_back();
    for (const SResultCell& cell : cells)
    {
        if (cell.sUnit.isEmpty())
            row << cell.sText;
        else if (m_eUse == ResultUse::Text)
            row << cell.sText << cell.sUnit;
        else
            row << cell.sText + ' ' + cell.sUnit;
    }
}

#pragma once

#include "framework/MessageBox.h"
#include "libs/graph/TextTable.h"

/// Where the results of a calculation are going.
enum class ResultUse
{
    Screen,
    Text, ///< The clipboard, a drag, an export or a sheet, where a unit has a cell of its own.
    Page,
};

/// One cell of a row of results: words, or a value with its unit.
struct SResultCell
{
    SResultCell(std::convertible_to<QString> auto words, QString sItsUnit = {})
        : sText(std::move(words)), sUnit(std::move(sItsUnit))
    {
    }

    QString sText;
    QString sUnit;
};

/// Why a result is missing, and the picture of the box that tells it.
struct SResultWarning
{
    SResultWarning(std::convertible_to<QString> auto text, MessageIcon eIcon = MessageIcon::Warning)
        : sText(std::move(text)), icon(eIcon)
    {
    }

    QString sText;
    MessageIcon icon;
};

/// The results of a calculation as rows of texts. A mode lists its rows once, for every use.
struct CResultRows
{
    explicit CResultRows(ResultUse eUse) : m_eUse(eUse) {}

    /// vAdd({"Summation", {"50.00", "%"}})
    void vAdd(const std::vector<SResultCell>& cells);

    ResultUse m_eUse;
    STextTable m_table;
    /// Why results are missing. The pane shows each in a box of its own when the analyst has asked for the results.
    QList<SResultWarning> m_warnings;
};

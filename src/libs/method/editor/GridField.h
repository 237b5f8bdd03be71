#pragma once

#include "framework/Form.h"
#include "framework/Numbers.h"
#include "libs/utility/Table.h"

#include <ranges>
#include <vector>

/// A list of records as a numbered table that is edited in place.
template <class TRow>
class CGridField : public CField
{
public:
    struct SColumn
    {
        CColInfo info;
        std::function<QString(const TRow&)> get;
        std::function<void(TRow&, const QString&)> set;
    };
    using CColumns = std::vector<SColumn>;

    static SColumn TextColumn(const QString& sTitle, QString TRow::*pMember, int iMaxChars, double dWidth)
    {
        return {{.sTitle = sTitle, .bEditable = true, .iMaxChars = iMaxChars, .dWidth = dWidth},
                [=](const TRow& row) { return row.*pMember; },
                [=](TRow& row, const QString& sText) { row.*pMember = sText; }};
    }

    static SColumn NumberColumn(const QString& sTitle, double TRow::*pMember, CDoubleRange range, int iDecimals)
    {
        return {{.sTitle = sTitle, .bEditable = true, .range = range, .iDecimals = iDecimals, .dWidth = 2},
                [=](const TRow& row) { return sFixed(row.*pMember, iDecimals); },
                [=](TRow& row, const QString& sText) { row.*pMember = sText.toDouble(); }};
    }

    /// The columns may depend on other fields of the form.
    static CGridField& AddTo(CForm& form, std::vector<TRow>& rows, std::function<CColumns()> columns)
    {
        auto pField = std::unique_ptr<CGridField>(new CGridField(rows, std::move(columns)));
        QObject::connect(&pField->Table(), &CTable::itemSelectionChanged, &form, &CForm::vRefresh);
        return static_cast<CGridField&>(form.Add({}, std::move(pField), 1));
    }

    /// Add, Insert, Delete and Delete All.
    void vAddButtons(CForm& row, int iMostRows, std::function<TRow()> make)
    {
        const auto bHasRoom = [this, iMostRows] { return std::ssize(m_rows) < iMostRows; };
        const auto bHasSelection = [this] { return !Table().SelectedRows().empty(); };

        row.Button("&Add", [this, make] { vInsert(int(m_rows.size()), {make()}); }).EnabledIf(bHasRoom);
        row.Button("&Insert", [this, make] { vInsert(Table().SelectedRows().front(), {make()}); }).EnabledIf([=] {
            return bHasRoom() && bHasSelection();
        });
        row.Button("&Delete", [this] { vDeleteSelected(); }).EnabledIf(bHasSelection);
        row.Button("Delete A&ll",
                   [this] {
                       Table().selectAll();
                       vDeleteSelected();
                   })
            .EnabledIf([this] { return !m_rows.empty(); });
    }

    /// As if the user had entered them. The first becomes the current row.
    void vInsert(int iRow, const std::vector<TRow>& rows)
    {
        if (!Table().bKillEditCtrl())
            return;
        m_rows.insert(m_rows.begin() + iRow, rows.begin(), rows.end());
        vLoad();
        Table().setCurrentCell(iRow, 1);
        Table().setFocus();
        vEdited();
    }

    /// As if the user had entered them in place of all rows.
    void vReplace(const std::vector<TRow>& rows)
    {
        if (!Table().bKillEditCtrl())
            return;
        m_rows.clear();
        vInsert(0, rows);
    }

    void vLoad() override
    {
        m_shown = m_columns();
        std::vector<CColInfo> infos{{.sTitle = "No.", .range = CDoubleRange(), .dWidth = 0.8}};
        for (const SColumn& column : m_shown)
            infos.push_back(column.info);

        const QSignalBlocker notTheUser(Table());
        Table().vSetColumns(std::move(infos));
        for (const TRow& row : m_rows)
        {
            QStringList texts{QString::number(Table().rowCount() + 1)};
            for (const SColumn& column : m_shown)
                texts << column.get(row);
            Table().iInsertRow(-1, texts);
        }
    }

private:
    CGridField(std::vector<TRow>& rows, std::function<CColumns()> columns)
        : CField(new CTable), m_rows(rows), m_columns(std::move(columns))
    {
        QObject::connect(&Table(), &CTable::CellEdited, [this](int iRow, int iColumn) {
            m_shown.at(iColumn - 1).set(m_rows.at(iRow), Table().GetCellText(iRow, iColumn));
            vEdited();
        });
    }

    CTable& Table() const { return *pWidget<CTable>(); }

    void vRefreshWidget() override
    {
        const auto title = [](const SColumn& column) { return column.info.sTitle; };
        if (!std::ranges::equal(m_shown, m_columns(), {}, title, title))
            vLoad();
    }

    void vDeleteSelected()
    {
        const std::vector<int> selected = Table().SelectedRows();
        for (const int iRow : selected | std::views::reverse)
            m_rows.erase(m_rows.begin() + iRow);
        vLoad();
        vEdited();
    }

    std::vector<TRow>& m_rows;
    std::function<CColumns()> m_columns;
    CColumns m_shown;
};

#pragma once

#include "framework/Form.h"
#include "framework/View.h"
#include "libs/graph/TextTable.h"
#include "libs/utility/LogFont.h"

class CStrip;
class QBoxLayout;
class QTableView;

/// Keeps the texts of the cells and headings of a table an average character's width off both edges of their column, so
/// that a number that stands at the right of its column does not run into a word that stands at the left of the next.
/// Fitting a column to its contents makes that room. For a table whose font is set.
void vPadCells(QTableView& table);

/// A pane whose content can be had as text: Copy puts it on the clipboard, and a press on the active-pane border
/// drags it to another program. Save is disabled while such a pane is active.
class CPaneView : public CView
{
public:
    explicit CPaneView(QWidget* pParent = nullptr);

    /// An empty text is neither copied nor dragged.
    virtual QString sGetText() const = 0;

protected:
    void vMapCommands() override;
    void OnBorderPressed(Qt::MouseButton button) override;
};

/// A pane with a table, below a form for any controls that go with it. It prints the table as a strip.
///
/// A subclass fills the table in OnUpdate with vShowTable, or gives it a model of its own once.
class CTablePane : public CPaneView
{
public:
    explicit CTablePane(QWidget* pParent = nullptr);

    QTableView& TableView() const { return *m_pTable; }
    /// It takes no room while it is empty. OnInitialUpdate shows its variables.
    CForm& Form() const { return *m_pForm; }

    /// One row at a time can be selected, unless the table view is told otherwise. In ascending order.
    std::vector<int> SelectedRows() const;
    /// The first of them, or -1.
    int iSelectedRow() const;
    /// Selects the row and scrolls to it; a row that does not exist clears the selection.
    void vSelectRow(int iRow);

    /// What is copied and printed: by default the table as it is shown.
    virtual std::vector<STextTable> Tables() const;
    /// The texts of those, with an empty line between two.
    QString sGetText() const override;

    void OnInitialUpdate() override;
    void OnPrint(QPainter& painter, CPrintInfo& info) override;

protected:
    /// Shows these texts, with the columns fitted to them and no row selected.
    void vShowTable(STextTable table);
    /// Shows a model that outlives the pane's use of it. The columns are fitted whenever it is reset.
    void vSetModel(QAbstractItemModel& model);
    /// Each column as wide as its cells and its heading. Where that is wider than the pane, headings that are wider
    /// than their cells take their unit to a second line.
    void vFitColumns();
    /// The columns are fitted again whenever the table's visible width changes, the first showing included.
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    /// The font of the table on the screen; the rows follow its height.
    void vSetTableFont(const CLogFont& font);

    virtual void OnSelectionChanged() {}
    /// The saved printer font, unless overridden.
    virtual CLogFont PrintFont() const { return CDefaultPrintLogFont(); }
    /// Gives the strip the whole printout: by default the Tables, with an empty line between two.
    virtual void vPrint(CStrip& strip) const;

    /// Also Print and Print Preview.
    void vMapCommands() override;

private:
    CForm* m_pForm;
    QTableView* m_pTable;
    CTextTableModel* m_pTexts;
};

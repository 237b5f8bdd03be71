#include "tools/TakeDataView.h"

#include "framework/Clipboard.h"
#include "framework/MessageBox.h"
#include "libs/graph/Strip.h"
#include "libs/utility/Table.h"
#include "tools/Strings.h"

#include <QBoxLayout>
#include <QPushButton>

namespace
{

/// The table of readings, which keeps the two buttons that delete them in step with itself.
class CTableTake : public CTable
{
public:
    CTableTake(QPushButton& deleteButton, QPushButton& deleteAllButton)
        : m_deleteButton(deleteButton), m_deleteAllButton(deleteAllButton)
    {
        constexpr int kLongestSampleName = 40;
        vSetColumns({{.sTitle = IDS_READOUT_X},
                     {.sTitle = IDS_READOUT_DATA},
                     {.sTitle = IDS_READOUT_SAMPLE, .bEditable = true, .iMaxChars = kLongestSampleName}});
        vSetMaxNumRows(CTakeDataView::kMaxRows);
        deleteButton.setEnabled(false);
        deleteAllButton.setEnabled(false);
    }

protected:
    void vRowsAreSelected(int iRows) override { m_deleteButton.setEnabled(iRows > 0); }
    void vRowsAreEntried(int iRows) override { m_deleteAllButton.setEnabled(iRows > 0); }

private:
    QPushButton& m_deleteButton;
    QPushButton& m_deleteAllButton;
};

} // namespace

CTakeDataView::CTakeDataView()
{
    auto* pDelete = new QPushButton("Delete");
    auto* pDeleteAll = new QPushButton("Delete All");
    m_pTable = new CTableTake(*pDelete, *pDeleteAll);
    connect(pDelete, &QPushButton::clicked, this, &CTakeDataView::OnDelete);
    connect(pDeleteAll, &QPushButton::clicked, this, &CTakeDataView::OnDeleteAll);

    // The table comes first among the children, so that it goes before the buttons that it talks to.
    m_pTable->setParent(this);
    setFocusProxy(m_pTable);
    auto* pButtons = new QHBoxLayout;
    pButtons->addWidget(pDelete);
    pButtons->addWidget(pDeleteAll);
    pButtons->addStretch();
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pButtons);
    pLayout->addWidget(m_pTable);
}

void CTakeDataView::vMapCommands()
{
    CView::vMapCommands();
    On(Command::Copy, &CTakeDataView::OnEditCopy).Enabled([this] { return !m_pTable->SelectedRows().empty(); });
    On(Command::Save).Disabled();
    On(Command::SaveAs).Disabled();
    On(Command::Print, &CView::OnFilePrint);
    On(Command::PrintPreview, &CView::OnFilePrintPreview);
}

bool CTakeDataView::bAddData(const QString& sX, const QString& sData, const QString& sSample)
{
    if (m_pTable->iInsertRow(-1, {sX, sData, sSample}) < 0)
    {
        vWarn(IDS_READOUT_FULL.Format(kMaxRows));
        return false;
    }
    m_pTable->scrollToBottom();
    return true;
}

void CTakeDataView::OnDelete()
{
    if (Ask(IDS_ASK_DELETE_READING) == Answer::Yes)
        m_pTable->vDeleteSelectedRows();
}

void CTakeDataView::OnDeleteAll()
{
    if (Ask(IDS_ASK_DELETE_ALL_READINGS) != Answer::Yes)
        return;
    m_pTable->vDeleteEditCtrl();
    m_pTable->iDeleteRows(0, m_pTable->rowCount());
}

void CTakeDataView::OnEditCopy() const
{
    const STextTable all = STextTable::Of(*m_pTable->model());
    STextTable selected;
    for (const int iRow : m_pTable->SelectedRows())
        selected.rows.push_back(all.rows[iRow]);
    vSetClipboardText(selected.sText());
}

void CTakeDataView::OnPrint(QPainter& painter, CPrintInfo& info)
{
    CStrip strip(painter, info, CDefaultPrintLogFont());
    strip.vTable(STextTable::Of(*m_pTable->model()));
    strip.vFinish();
}

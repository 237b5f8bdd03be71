#include "app/FileNewDlg.h"

#include "app/Strings.h"
#include "framework/Command.h"

#include <QListWidget>

namespace
{
constexpr std::pair<CResourceString, Model> kEntries[] = {
    {IDS_NEW_Q6400_METHOD, Model::Q6400},   {IDS_NEW_Q9100_METHOD, Model::Q9100},
    {IDS_NEW_Q4710_METHOD, Model::Q4710},   {IDS_NEW_Q6901_METHOD, Model::Q6901},
    {IDS_NEW_Q8800_METHOD, Model::Q8800},   {IDS_NEW_Q3500_METHOD, Model::Q3500},
    {IDS_NEW_QH3550_METHOD, Model::QH3550}, {IDS_NEW_QH3550AD_METHOD, Model::QH3550AD},
    {IDS_NEW_Q2600_METHOD, Model::Q2600},   {IDS_SAMPLE_TABLE, Model::None},
};
} // namespace

CFileNewDlg::CFileNewDlg(QWidget* pParent) : CDialog("New", pParent, HelpTopic::FileNew), m_pList(new QListWidget)
{
    m_pList->setIconSize({20, 20});
    for (const auto& [text, iModel] : kEntries)
        new QListWidgetItem(Icon(iModel == Model::None ? "sample-table" : "method"), text, m_pList);
    m_pList->setCurrentRow(0);
    m_pList->setMinimumHeight(m_pList->count() * m_pList->sizeHintForRow(0) + 4 * m_pList->frameWidth());
    connect(m_pList, &QListWidget::itemDoubleClicked, this, &CDialog::accept);
    Form().Add("&New:", m_pList);
}

void CFileNewDlg::OnOK()
{
    // A list that has the focus always has a current row, even when none is selected.
    const int iRow = m_pList->selectedItems().isEmpty() ? -1 : m_pList->currentRow();
    if (iRow >= 0)
        m_iModel = kEntries[iRow].second;
    EndDialog(iRow >= 0);
}

#include "app/FileNewDlg.h"

#include "app/Strings.h"
#include "framework/Command.h"

#include <QListWidget>

namespace
{
/// The models that the dialog offers a method of, in the order of their entries.
std::vector<const SModel*> MethodModels()
{
    std::vector<const SModel*> models;
    for (const SModel& model : Spectrophotometers())
        if (model.iNewMethodPlace > 0)
            models.push_back(&model);
    std::ranges::sort(models, {}, &SModel::iNewMethodPlace);
    return models;
}
} // namespace

CFileNewDlg::CFileNewDlg(QWidget* pParent) : CDialog("New", pParent, HelpTopic::FileNew), m_pList(new QListWidget)
{
    m_pList->setIconSize({20, 20});
    for (const SModel* pModel : MethodModels())
    {
        m_entries.push_back(pModel->iModel);
        new QListWidgetItem(Icon("method"), pModel->sNewMethodEntry, m_pList);
    }
    m_entries.push_back(Model::None);
    new QListWidgetItem(Icon("sample-table"), IDS_SAMPLE_TABLE, m_pList);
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
        m_iModel = m_entries.at(iRow);
    EndDialog(iRow >= 0);
}

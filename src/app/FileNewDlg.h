#pragma once

#include "framework/Dialog.h"
#include "libs/device/Models.h"

class QListWidget;

/// The choice between a new method for one of the models and a new sample table.
class CFileNewDlg : public CDialog
{
public:
    explicit CFileNewDlg(QWidget* pParent = nullptr);

    /// After OK: the model of the new method, or None for a sample table.
    Model m_iModel = Model::None;

protected:
    void OnOK() override;

private:
    QListWidget* m_pList;
    std::vector<Model> m_entries; ///< The model of each entry of the list, None for the sample table.
};

#pragma once

#include "framework/Dialog.h"

enum class SaveQuery
{
    Unanswered = -1,
    Retry = 1,
    DontSave = 2,
    ApplicationFolder = 1189,
};

/// Asks what to do with a result that could not be written. It ends with OK unless the answer is not to save.
class CQuerySaveDialog : public CDialog
{
public:
    explicit CQuerySaveDialog(QWidget* pParent = nullptr);

    SaveQuery m_nResult = SaveQuery::Unanswered;

protected:
    void OnOK() override;
    void OnCancel() override;

private:
    void vAnswer(SaveQuery answer);
};

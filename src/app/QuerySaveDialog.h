#pragma once

#include "framework/Dialog.h"

enum class SaveQuery
{
    Unanswered = -1,
    Retry = 1,
    DontSave = 2,
    ApplicationFolder = 1189,
};

/// Asks what to do with a result that could not be written, saying why. It ends with OK unless the answer is not to
/// save. The application's folder is offered only where it can take the result.
class CQuerySaveDialog : public CDialog
{
public:
    explicit CQuerySaveDialog(const QString& sWhy = {}, bool bOffersApplicationFolder = true,
                              QWidget* pParent = nullptr);

    SaveQuery m_nResult = SaveQuery::Unanswered;

protected:
    void OnOK() override;
    void OnCancel() override;

private:
    void vAnswer(SaveQuery answer);
};

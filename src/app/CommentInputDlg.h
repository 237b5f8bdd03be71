#pragma once

#include "framework/Dialog.h"

/// Asks for a comment on a validation result. It ends with OK only if one was typed.
class CCommentInputDlg : public CDialog
{
public:
    explicit CCommentInputDlg(QString sTarget, QWidget* pParent = nullptr);

    QString m_strComment;
    QString m_strTarget; ///< What is commented on.

protected:
    void OnOK() override;
};

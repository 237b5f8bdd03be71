#include "app/CommentInputDlg.h"

CCommentInputDlg::CCommentInputDlg(QString sTarget, QWidget* pParent)
    : CDialog("Comment Input", pParent, HelpTopic::CommentInput), m_strTarget(std::move(sTarget))
{
    Form().MultiLine("&Comment:", m_strComment, 255);
}

void CCommentInputDlg::OnOK()
{
    if (UpdateData())
        EndDialog(!m_strComment.isEmpty());
}

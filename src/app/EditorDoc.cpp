#include "app/EditorDoc.h"

#include "framework/MessageBox.h"
#include "framework/PropertySheet.h"
#include "libs/method/MethodFileDialogs.h"
#include "libs/method/ProtectedMethods.h"

#include <QBoxLayout>
#include <QScrollArea>

CEditorDoc::CEditorDoc(DialogKind iKind, QString sSaveNewQuestion)
    : m_iKind(iKind), m_sSaveNewQuestion(std::move(sSaveNewQuestion))
{
}

bool CEditorDoc::OnSaveDocument(const QString& sPath)
{
    return bCheckSavePath(m_iKind, sPath) && bApplyEditor() && CDocument::OnSaveDocument(sPath);
}

bool CEditorDoc::SaveModified()
{
    if (!GetPathName().isEmpty())
        return bIsProtected(false) || CDocument::SaveModified();
    const Answer answer = Ask(m_sSaveNewQuestion, Buttons::YesNoCancel);
    return answer == Answer::No || (answer == Answer::Yes && bFileSaveAs());
}

bool CEditorDoc::bFileSaveAs()
{
    if (!bApplyEditor())
        return false;
    const auto path = AskSavePath(m_iKind, GetPathName().isEmpty() ? GetTitle() : GetPathName(), false);
    if (!path || !CDocument::OnSaveDocument(*path))
        return false;
    SetPathName(*path);
    return true;
}

void CEditorDoc::OnFileSave()
{
    if (GetPathName().isEmpty())
        bFileSaveAs();
    else if (!bIsProtected(true))
        DoFileSave();
}

bool CEditorDoc::bApplyEditor()
{
    const auto* pView = pFindView<CEditorView>();
    return !pView || !pView->pGetPropSheet() || pView->pGetPropSheet()->bApply();
}

bool CEditorDoc::bIsProtected(bool bSayWhy) const
{
    return m_iKind == DialogKind::Method && bIsProtectedMethodFile(GetPathName(), bSayWhy);
}

void CEditorView::OnInitialUpdate()
{
    CView::OnInitialUpdate();
    if (m_pSheet)
        return;
    m_pSheet = pCreateSheet();

    // On a small screen the longest pages are taller than the window can be.
    auto* pScroller = new QScrollArea(this);
    pScroller->setFrameShape(QFrame::NoFrame);
    pScroller->setWidgetResizable(true);
    pScroller->setWidget(m_pSheet);
    (new QVBoxLayout(this))->addWidget(pScroller);
    setFocusProxy(m_pSheet);
    connect(m_pSheet, &CPropertySheet::changed, this, [this] { GetDocument()->SetModifiedFlag(); });
}

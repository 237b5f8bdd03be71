#pragma once

// What the method and the sample-table documents share: a window that is nothing but an editor, and the ways to save.

#include "framework/Document.h"
#include "framework/View.h"
#include "libs/method/FileDialogPath.h"

class CPropertySheet;

class CEditorDoc : public CDocument
{
public:
    /// Checks the name and the editor's pages first; a refusal writes nothing.
    bool OnSaveDocument(const QString& sPath) override;
    /// A document that was never saved asks even if it is untouched. A protected method closes without a question.
    bool SaveModified() override;

    /// Asks for a name, without a question before overwriting. True if the document was written and took the name.
    bool bFileSaveAs();

protected:
    CEditorDoc(DialogKind iKind, QString sSaveNewQuestion);

    void OnFileSave() override;
    void OnFileSaveAs() override { bFileSaveAs(); }

private:
    /// Brings the editor's entries into the document. False when a page refuses; it has said why.
    bool bApplyEditor();
    bool bIsProtected(bool bSayWhy) const;

    DialogKind m_iKind;
    QString m_sSaveNewQuestion;
};

/// Holds the editor of its document, and marks the document modified when the user changes anything.
class CEditorView : public CView
{
public:
    void OnInitialUpdate() override;
    /// Null before the initial update.
    CPropertySheet* pGetPropSheet() const { return m_pSheet; }

protected:
    /// A child of this view.
    virtual CPropertySheet* pCreateSheet() = 0;

private:
    CPropertySheet* m_pSheet = nullptr;
};

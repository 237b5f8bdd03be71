#pragma once

#include "app/EditorDoc.h"
#include "framework/MDIChildWnd.h"
#include "libs/method/UVMethod.h"

/// A .UVM file in a window of its own.
class CUVMethodDoc : public CEditorDoc
{
public:
    /// With the model's default method.
    explicit CUVMethodDoc(Model iModel = Model::Q5210, int iInstType = 0);

    void Serialize(CArchive& archive) override;

    /// As last loaded or saved; the editor holds the changes since.
    CUVMethod m_method;
};

class CUVMethodFrame : public CMDIChildWnd
{
public:
    QSize sizeHint() const override { return {845, 678}; }
};

class CUVMethodView : public CEditorView
{
    CPropertySheet* pCreateSheet() override;
};

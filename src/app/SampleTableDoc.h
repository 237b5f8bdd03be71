#pragma once

#include "app/EditorDoc.h"
#include "framework/MDIChildWnd.h"
#include "libs/files/UVSampleTable.h"

/// A .UVS file in a window of its own.
class CSampleTableDoc : public CEditorDoc
{
public:
    CSampleTableDoc();

    void Serialize(CArchive& archive) override;

    /// As last loaded or saved; the editor holds the changes since.
    CUVSampleTable m_table;
};

class CSampleTableFrame : public CMDIChildWnd
{
public:
    QSize sizeHint() const override { return {812, 630}; }
};

class CSampleTableView : public CEditorView
{
    CPropertySheet* pCreateSheet() override;
};

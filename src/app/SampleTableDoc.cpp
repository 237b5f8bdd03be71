#include "app/SampleTableDoc.h"

#include "app/Strings.h"
#include "libs/method/MethodFileDialogs.h"
#include "libs/method/SampleTablePropSheet.h"

CSampleTableDoc::CSampleTableDoc() : CEditorDoc(DialogKind::SampleTable, IDS_SAVE_NEW_SAMPLE_TABLE) {}

void CSampleTableDoc::Serialize(CArchive& archive)
{
    if (archive.IsStoring())
        return vStoreSampleTable(m_table, archive.GetFile(), archive.sGetPath());

    const CUVSampleTableFile file(archive.GetFile());
    file.vCheckGood();
    m_table = file.m_table;
}

CPropertySheet* CSampleTableView::pCreateSheet()
{
    return new CSampleTablePropSheet(static_cast<CSampleTableDoc*>(GetDocument())->m_table,
                                     CSampleTablePropSheet::Use::Document, this);
}

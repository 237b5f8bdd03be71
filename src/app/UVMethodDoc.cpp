#include "app/UVMethodDoc.h"

#include "app/Strings.h"
#include "app/Vantrel.h"
#include "libs/method/MethodFileDialogs.h"
#include "libs/method/UVMethodPropSheet.h"
#include "libs/spectrum/ScanTables.h"

CUVMethodDoc::CUVMethodDoc(Model iModel, int iInstType)
    : CEditorDoc(DialogKind::Method, IDS_SAVE_NEW_METHOD), m_method(iModel, iInstType)
{
}

void CUVMethodDoc::Serialize(CArchive& archive)
{
    if (archive.IsStoring())
        return vStoreMethod(m_method, archive.GetFile(), archive.sGetPath());

    if (!m_method.bLoadMethodFile(CUVMethodFile(archive.GetFile())))
        throw CArchiveException();
    m_method.m_sFileName = sFileName(archive.sGetPath());
    // With no instrument to say otherwise, every setting of the model is on offer.
    m_method.m_instr.m_iRevision = CUVInstrParameters().m_iRevision;
    m_method.m_instr.m_bCanUse12Cell = m_method.m_instr.bHas(Feature::TwelveCell);
}

CPropertySheet* CUVMethodView::pCreateSheet()
{
    return new CUVMethodPropSheet(static_cast<CUVMethodDoc*>(GetDocument())->m_method,
                                  {.bEmbedded = true,
                                   .bPeakArea = CPeakTableOptions().m_bPeakArea,
                                   .illuminantNames = theApp().m_ColorCalcProc.IllumiNames()},
                                  this);
}

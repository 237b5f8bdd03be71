#include "glp/GLPDocuments.h"

#include "glp/Strings.h"
#include "libs/files/UVPhotFile.h"

void vTakeDataIntoYScale(CData2D& data)
{
    const CDoubleRange scale = data.GetYScale();
    const CDoubleRange points = data.GetYRangeFromData();
    // Without a scale of its own the data's is that of its points.
    if (scale != points && !(scale.bContains(points.dLow) && scale.bContains(points.dHigh)))
        data.vSetScale(data.GetXScale(), scale.Union(points));
}

const CGLPResult* CUVGLPPhotometryDoc::pGetGLPResult() const
{
    return Run().m_pCheck ? &static_cast<const CGLPPhotTables&>(*Run().m_pCheck).m_result : nullptr;
}

void CUVGLPPhotometryDoc::Serialize(CArchive& archive)
{
    if (archive.IsLoading() && !CUVFile::bIsPhotometryFile(archive.GetFile()))
        throw CArchiveException();
    CUVPhotometryDoc::Serialize(archive);
    if (archive.IsLoading())
        m_fileHeld = CFileHold(archive.sGetPath());
}

void CUVGLPPhotometryDoc::vLoadPhotFile(CUVPhotFile& file)
{
    const std::optional<CGLPResult> result = StoredResult(file.m_modeRecords);
    CUVPhotometryDoc::vLoadPhotFile(file);
    if (result)
        Run().m_pCheck = std::make_shared<CGLPPhotTables>(*result);
    UpdateAllViews();
}

CUVPhotFile CUVGLPPhotometryDoc::MakePhotFile() const
{
    CUVPhotFile file = CUVPhotometryDoc::MakePhotFile();
    file.m_header.m_sFileType = FileType::GLPPhotometry;
    if (const CGLPResult* pResult = pGetGLPResult())
        file.m_modeRecords = ResultRecords(*pResult);
    return file;
}

CUVGLPReportDoc::CUVGLPReportDoc(QString sFileType, bool (*bIsOfKind)(QIODevice&))
    : m_sFileType(std::move(sFileType)), m_bIsOfKind(bIsOfKind), m_data{IDS_GLP_REPORT_TITLE}
{
}

QString CUVGLPReportDoc::sGetOptionText() const
{
    const QString sOption = m_data.m_results.empty() ? QString() : m_data.m_results.begin()->second.m_sOptionName;
    return (sOption + ' ' + m_data.m_sAccessory).trimmed();
}

void CUVGLPReportDoc::Serialize(CArchive& archive)
{
    if (archive.IsStoring())
    {
        if (!CUVGLPFile(m_sFileType, m_data).bWrite(archive.GetFile()))
            throw CFileException(CFileException::Cause::WriteFailed, archive.sGetPath(),
                                 archive.GetFile().errorString());
        return;
    }
    CUVGLPFile file(archive.GetFile(), m_bIsOfKind);
    file.vCheckGood();
    m_data = std::move(file.m_data);
    if (m_data.m_sTitle.isEmpty())
        m_data.m_sTitle = IDS_GLP_REPORT_TITLE;
    m_fileHeld = CFileHold(archive.sGetPath());
}

void CUVGLPReportDoc::DeleteContents()
{
    m_fileHeld.vRelease();
    m_data = {IDS_GLP_REPORT_TITLE};
}

void CUVGLPReportDoc::vMapCommands()
{
    CDocument::vMapCommands();
    On(Command::Save).Disabled();
    On(Command::SaveAs).Disabled();
}

const CGLPResult* CUVGLPHardInitDoc::pGetGLPResult() const
{
    const auto found = Data().m_results.find(GLPType::Hardware);
    return found == Data().m_results.end() ? nullptr : &found->second;
}

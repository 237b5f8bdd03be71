#include "report/UVReportDoc.h"

#include "framework/Desktop.h"
#include "framework/Fields.h"
#include "framework/MessageBox.h"
#include "libs/files/UVFile.h"
#include "libs/utility/Folders.h"

namespace
{
class CUVReportFile : public CUVFile
{
public:
    explicit CUVReportFile(CSheet sheet) : CUVFile(CMasterDirObj(FileType::Report)), m_sheet(std::move(sheet)) {}
    explicit CUVReportFile(QIODevice& file) { vRead(file, bIsReportFile); }

    void vFields(CFields& f) override { f("Sheet", m_sheet); }

    CSheet m_sheet;
};
} // namespace

void CUVReportDoc::Serialize(CArchive& archive)
{
    if (archive.IsLoading())
    {
        CUVReportFile file(archive.GetFile());
        file.vCheckGood();
        m_sheet = std::move(file.m_sheet);
    }
    else if (!CUVReportFile(m_sheet).bWrite(archive.GetFile()))
        throw CFileException(CFileException::Cause::WriteFailed, archive.sGetPath(), archive.GetFile().errorString());
}

bool CUVReportDoc::bFillFromTextFile(const QString& sPath)
{
    return bReportingErrors([&] {
        const CWaitCursor wait;
        m_sheet = CSheet::FromText(QString::fromUtf8(ReadFile(sPath)));
        UpdateAllViews();
    });
}

void CUVReportDoc::vMapCommands()
{
    CDocument::vMapCommands();
    On(Command::ObjectOpen, &CUVReportDoc::OnObjectOpen).Enabled([this] { return m_sheet.iRows() > 0; });
}

void CUVReportDoc::OnObjectOpen()
{
    const QString sCopy = sGetDefName(sSafeFileName(sBaseName(GetTitle())) + '-', sFolder(Folder::Temp), ".fods");
    if (bReportingErrors([&] { vWriteFile(sCopy, m_sheet.ToOpenDocument()); }) && !bOpenOnDesktop(sCopy))
        vWarn("No spreadsheet program could be started for " + sCopy + '.');
}

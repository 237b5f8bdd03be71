#include "modes/photometry/UVPhotometryDoc.h"

#include "app/Vantrel.h"
#include "framework/MessageBox.h"
#include "framework/Metafile.h"
#include "libs/files/UVPhotFile.h"
#include "libs/legacy/LegacyLines.h"
#include "libs/method/FileDialogPath.h"
#include "libs/method/UVMethod.h"
#include "libs/utility/RunMark.h"
#include "modes/photometry/Strings.h"
#include "modes/photometry/UVUnknownListView.h"
#include "modes/scan/SaveData.h"

#include <QPainter>

namespace
{
constexpr char kExtension[] = ".UDQ";

std::unique_ptr<CPhotometryRun> pMakePlaceholder()
{
    constexpr int kStandards = 5;
    CUVMethod method;
    method.m_instr.m_iMeasMode = MeasMode::Photometry;
    method.m_quant = {.m_wavelengths = {400}, .m_iCalibType = CalibType::First, .m_iStandardReplicates = 3};
    for (int iConc = 0; iConc < kStandards; ++iConc)
        method.m_quant.m_standards.push_back({.m_dConc = double(iConc)});
    // Measured, all at zero, and undated.
    CPhotParamsObj record = CPhotometryRun(method, method.RunConditions()).ToRecord();
    for (SPhotSample& standard : record.m_standards.m_samples)
        for (SPhotMeasurement& measurement : standard.m_measurements)
            measurement.m_readings = {0.0};
    return std::make_unique<CPhotometryRun>(std::move(record));
}

QByteArray BlankMetafile()
{
    CMetafile picture;
    QPainter(&picture).fillRect(0, 0, picture.width(), picture.height(), Qt::white);
    return picture.Bytes();
}
} // namespace

CUVPhotometryDoc::CUVPhotometryDoc()
{
    vSetRun(pMakePlaceholder());
}

void CUVPhotometryDoc::vMapCommands()
{
    CDocument::vMapCommands();
    On(Command::Save).Disabled();
    On(Command::SaveAs).Enabled([this] { return !bIsGLP(); });
}

CUVCalibGraphVector* CUVPhotometryDoc::pGetGraph()
{
    return m_pRun->bHasStandards() || m_pRun->bHasManualCalib() ? &m_graph : nullptr;
}

CUVUnknownListView* CUVPhotometryDoc::pGetSampleList() const
{
    return pFindView<CUVUnknownListView>();
}

void CUVPhotometryDoc::vSetRun(std::unique_ptr<CPhotometryRun> pRun)
{
    // The old run lives until the views have let go of it.
    m_pRun.swap(pRun);
    m_graph.vShowRun(*m_pRun);
    if (!m_pRun->m_graph || !m_graph.bRestoreState(*m_pRun->m_graph))
        m_graph.vRescaleAxes();
    UpdateAllViews();
}

void CUVPhotometryDoc::vRecalculate(CView* pSender)
{
    m_pRun->vRecalculate();
    m_graph.vShowRun(*m_pRun);
    if (m_pRun->bHasManualCalib())
        m_graph.vRescaleAxes();
    vChanged(pSender);
}

void CUVPhotometryDoc::DeleteContents()
{
    m_heldFile.vRelease();
    vSetRun(pMakePlaceholder());
}

void CUVPhotometryDoc::Serialize(CArchive& archive)
{
    if (archive.IsLoading())
        vLoad(archive);
    else if (!MakePhotFile().bWrite(archive.GetFile()))
        throw CFileException(CFileException::Cause::WriteFailed, archive.sGetPath(), archive.GetFile().errorString());
}

void CUVPhotometryDoc::vLoad(CArchive& archive)
{
    QIODevice& file = archive.GetFile();
    const QString& sPath = archive.sGetPath();
    if (bHasExtension(sPath, "UV3"))
        vSetRun(std::make_unique<CPhotometryRun>(CQ6900QuantDataFile(file)));
    else if (CUVFile::bIsPhotometryFile(file))
    {
        CUVPhotFile native(file);
        native.vCheckGood();
        vLoadPhotFile(native);
    }
    else if (CQ4700QuantDataFile::bIsQ4700QuantFile(file))
        vSetRun(std::make_unique<CPhotometryRun>(CQ4700QuantDataFile(file)));
    else if (bHasExtension(sPath, "utq"))
    {
        vSetRun(std::make_unique<CPhotometryRun>(CQ86XQuantDataFile(file)));
        m_heldFile = CFileHold(sPath);
    }
    else
        throw CArchiveException();
}

void CUVPhotometryDoc::vLoadPhotFile(CUVPhotFile& file)
{
    auto pRun = std::make_unique<CPhotometryRun>(std::move(file.m_params));
    if (bIsGLP())
        pRun->m_settings.m_instr.m_sAbsUnit = pRun->m_settings.m_display.GetAbsUnit();
    vSetRun(std::move(pRun));
}

CUVPhotFile CUVPhotometryDoc::MakePhotFile() const
{
    CUVPhotFile file(CMasterDirObj(FileType::Photometry), m_pRun->ToRecord());
    if (m_pRun->bHasStandards())
        file.m_params.m_graph = m_graph.State();
    return file;
}

void CUVPhotometryDoc::ReportSaveLoadException(const QString& sPath, const CException& error, bool bSaving)
{
    if (bSaving || !dynamic_cast<const CFileException*>(&error))
        CDocument::ReportSaveLoadException(sPath, error, bSaving);
}

void CUVPhotometryDoc::vSaveNativeAs(const QString& sPath)
{
    m_heldFile.vRelease();
    vStoreFile(sPath);
    m_bUnsaved = false;
    m_runFile.vRelease(sPath);
    SetPathName(sPath, GetDocTemplate() != nullptr);
    SetModifiedFlag(false);
}

/// False for an extension that stands for no export. Throws CFileException.
bool CUVPhotometryDoc::bExport(const QString& sPath)
{
    return bExportByName(*this, sPath);
}

bool CUVPhotometryDoc::bWriteReportText(const QString& sPath)
{
    vSaveText(sPath, ResultForm::Export);
    return true;
}

bool CUVPhotometryDoc::bWriteMetafile(const QString& sPath)
{
    if (pGetGraph())
        m_graph.vSaveMatefile(sPath);
    else
        vWriteFile(sPath, BlankMetafile());
    return true;
}

bool CUVPhotometryDoc::bSaveFileAs(const QString& sPath)
{
    if (!bHasExtension(sPath, kExtension))
        return bExport(sPath);
    vSaveNativeAs(sPath);
    return true;
}

void CUVPhotometryDoc::vSaveRunText(const QString& sPath)
{
    vSaveText(sPath, m_pRun->m_settings.bUsesSampleTable() ? ResultForm::RunText : ResultForm::Export);
}

bool CUVPhotometryDoc::bSaveRunExport(const SExportFormat& format, const QString& sPath)
{
    // A run without a graph has no picture to give.
    if (format.write == &CExporter::bWriteMetafile && !pGetGraph())
        return true;
    if (format.write != &CExporter::bWriteReportText)
        return (this->*format.write)(sPath);
    vSaveRunText(sPath);
    return true;
}

bool CUVPhotometryDoc::bConvert(ExchangeFormat format, const QString& sPath)
{
    if (!bOffers(ExportFormatOf(format)))
        return false;
    switch (format)
    {
    case ExchangeFormat::JcampDx: return false;
    case ExchangeFormat::FixedText: vSetAllReportItems(); [[fallthrough]];
    case ExchangeFormat::ReportText: vSaveText(sPath, ResultForm::RunText); return true;
    case ExchangeFormat::Metafile:
        if (!m_pRun->bHasStandards())
            return false;
        m_graph.vSaveMatefile(sPath);
        return true;
    }
    return false;
}

bool CUVPhotometryDoc::bSaveChosenFile(const QString& sPath)
{
    CFileDialogPath::vRemember(DialogKind::Data, sPath);
    return bReportingErrors([&] { vSaveNativeAs(sPath); }, MessageIcon::None);
}

void CUVPhotometryDoc::OnFileSaveAs()
{
    // The file's own extension stays as it is written: in another case it would name another file.
    const QString& sPath = GetPathName();
    const QString sProposal = m_bUnsaved                         ? GetTitle() + kExtension
                              : bHasExtension(sPath, kExtension) ? sPath
                                                                 : sWithoutExtension(sPath) + kExtension;
    const auto choice = AskDataFile(theApp().GetPhotometryFileFilter(m_pRun->bHasStandards()).Filters(), sProposal);
    if (!choice || !bCheckPathLength(choice->sPath))
        return;

    const QString& sChosen = choice->sPath;
    if (bHasExtension(sChosen, kExtension))
        bSaveChosenFile(sChosen);
    else if (const SExportFormat* pFormat = pExportFormatFor(sChosen); !pFormat || !bOffers(*pFormat))
        vWarn(IDS_WRONG_FILE_NAME.Format(sFileName(sChosen)));
    else
    {
        try
        {
            bSaveFileAs(sChosen);
        }
        catch (const CException& error)
        {
            vTellPlain(sWithCause(sChosen + " : " + IDS_PROBLEM_SAVING, error));
        }
    }
}

void CUVPhotometryDoc::SetTitle(const QString& sTitle)
{
    CDocument::SetTitle(sMarkedIfIncomplete(sTitle, bIsComplete()));
}

bool CUVPhotometryDoc::SaveModified()
{
    if (m_bReportRunning)
        return false;
    if (sExtension(GetPathName()).isEmpty())
        m_bUnsaved = true;
    if (!m_bUnsaved || IsModified())
        return CDocument::SaveModified();

    const Answer answer = Ask(IDS_ASK_SAVE_DATA.Format(GetTitle()), Buttons::YesNoCancel);
    return answer == Answer::No || (answer == Answer::Yes && bSaveUnderChosenName());
}

bool CUVPhotometryDoc::DoSave(const QString& sPath, bool bReplace)
{
    if (!bReplace)
        return CDocument::DoSave(sPath, false);
    if (!m_bUnsaved && bHasExtension(sPath, kExtension))
        return bReportingErrors([&] { vSaveNativeAs(sPath); }, MessageIcon::None);
    return bSaveUnderChosenName();
}

bool CUVPhotometryDoc::bSaveUnderChosenName()
{
    const QString sProposal = bHasExtension(GetPathName(), kExtension) ? GetPathName()
                              : m_bUnsaved                             ? GetTitle() + kExtension
                                                                       : sWithoutExtension(GetPathName()) + kExtension;
    const auto choice = AskDataFile({NativeFilter(DataType::Photometry)}, sProposal);
    return choice && bHasExtension(choice->sPath, kExtension) && bSaveChosenFile(choice->sPath);
}

void CUVPhotometryDoc::vKeepForNextStart(bool bLetGo)
{
    m_runFile.vKeep([this] { return StoreBytes(); }, bLetGo);
}

void CUVPhotometryDoc::vDetachFromFile(bool bFromFile)
{
    m_bUnsaved = true;
    if (bFromFile)
        m_runFile = CHeldRunFile(GetPathName());
    if (bHasExtension(GetPathName(), kExtension))
        SetPathName(sWithoutExtension(GetPathName()), false);
}

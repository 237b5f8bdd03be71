// Saving, exporting and closing a scan document.

#include "app/Vantrel.h"
#include "framework/LongWork.h"
#include "framework/MessageBox.h"
#include "framework/Strings.h"
#include "libs/method/FileDialogPath.h"
#include "libs/method/Strings.h"
#include "modes/scan/SaveData.h"
#include "modes/scan/ScanDoc.h"
#include "modes/scan/Strings.h"

#include <QBuffer>
#include <QScopeGuard>

void CScanDoc::vMapCommands()
{
    CUVSpectrumVector::vMapCommands();
    const auto bCanSave = [this] { return !bIsGLP() && !bIsViewOnly(); };
    On(Command::SaveAs).Enabled(bCanSave);
    On(Command::Save).Enabled([=, this] { return bCanSave() && !m_bUnsaved && bHasNativeExtension(GetPathName()); });
}

bool CScanDoc::bHasNativeExtension(const QString& sPath) const
{
    return bHasExtension(sPath, NativeFilter(m_mode.type).sExtension);
}

CUVProcScanFile CScanDoc::ScanFile(const CUVSpectrum* pOnly) const
{
    const bool bProcessed = bStoresProcessedValues();
    CUVProcScanFile file(
        CMasterDirObj(m_mode.sFileType, bProcessed ? DataKind::ProcessedSave : m_mode.sUnprocessedKind));
    const QCborMap modeRecords = ModeRecords();
    for (int i = 0; i < GetSize(); ++i)
    {
        vShowProgress(i, GetSize());
        const CUVSpectrum& spectrum = GetAt(i);
        const bool bHiddenOperand = bIsArithGraph() && i == 1;
        if (pOnly ? pOnly == &spectrum : !bHiddenOperand)
            file.m_scans.push_back({DataAt(i).CreateScanObj(bProcessed), spectrum.CreateDispParamObj(), modeRecords});
    }
    return file;
}

QByteArray CScanDoc::NativeBytes(const CUVProcScanFile& file)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!file.bWrite(buffer))
        throw CFileException(CFileException::Cause::WriteFailed, {}, buffer.errorString());
    return buffer.data();
}

/// Answers what was written. The document itself does not change.
QByteArray CScanDoc::WriteScanFile(const QString& sPath, Naming naming)
{
    CUVProcScanFile file = ScanFile();
    for (SStoredScan& scan : file.m_scans)
    {
        const bool bUnnamed = GetSize() == 1 || scan.m_data.m_sFileName.isEmpty();
        if (naming == Naming::All || (naming == Naming::Unnamed && bUnnamed))
            scan.m_data.m_sFileName = sFileName(sPath);
    }

    const QByteArray bytes = NativeBytes(file);
    vShowProgress(1, 2);
    bWritingOwnFile(sPath, [&] {
        vWriteFile(sPath, bytes);
        return true;
    });
    vShowProgress(2, 2);
    return bytes;
}

bool CScanDoc::bWritingOwnFile(const QString& sPath, const std::function<bool()>& write)
{
    // The window's own file is let go only while it is written. It is held again whatever came of that, since the
    // window may stay open also after a save, when another window cancels the closing that asked for it.
    const QString sHeld = m_DataFile.sPath();
    if (!bIsSameFile(sHeld, sPath))
        return write();
    m_DataFile.vRelease();
    const auto holdAgain = qScopeGuard([&] { m_DataFile = CFileHold(sHeld); });
    return write();
}

void CScanDoc::vSaveAndReload(const QString& sPath, Naming naming)
{
    vLoadBytes(WriteScanFile(sPath, naming));
    // As after opening, no one else may write the file that the window shows.
    m_DataFile = CFileHold(sPath);
    SetModifiedFlag(false);
    UpdateAllViews();
}

void CScanDoc::vSaveNativeAs(const QString& sPath, Naming naming)
{
    vSaveAndReload(sPath, naming);
    m_bUnsaved = false;
    m_runFile.vRelease(sPath);
    SetPathName(sPath, GetDocTemplate() != nullptr);
}

/// False for an extension that stands for no export. Throws CFileException.
bool CScanDoc::bExport(const QString& sPath)
{
    return bExportByName(*this, sPath);
}

bool CScanDoc::bWriteJCAMP(const QString& sPath)
{
    vSaveJCAMP(sPath);
    return true;
}

bool CScanDoc::bWriteReportText(const QString& sPath)
{
    vWriteFile(sPath, sGetReportText(AllData(), ReportText::Plain).toUtf8());
    return true;
}

bool CScanDoc::bWriteAscii1(const QString& sPath)
{
    vSaveASCII(sPath, AsciiLayout::Type1);
    return true;
}

bool CScanDoc::bWriteAscii2(const QString& sPath)
{
    vSaveASCII(sPath, AsciiLayout::Type2);
    return true;
}

bool CScanDoc::bWriteMetafile(const QString& sPath)
{
    vSaveMatefile(sPath);
    return true;
}

bool CScanDoc::bConvert(ExchangeFormat format, const QString& sPath)
{
    if (format == ExchangeFormat::FixedText)
    {
        for (CUVScanData* pData : DataSets())
        {
            pData->ReportParam().vSetFixedItems();
            pData->ReportParam().m_bDataTable = false;
        }
    }
    if (format == ExchangeFormat::Metafile && m_mode.type == DataType::Wavelength)
        vSetStdLine(false);
    return bExport(sPath);
}

bool CScanDoc::bFileSave(const QString& sPath)
{
    vSaveAndReload(sPath, Naming::None);
    return true;
}

bool CScanDoc::bFileSaveAs(const QString& sPath)
{
    if (!bHasNativeExtension(sPath))
        return bExport(sPath);
    vSaveNativeAs(sPath);
    return true;
}

void CScanDoc::vSaveRunAs(const QString& sPath)
{
    vSaveNativeAs(sPath, Naming::All);
}

void CScanDoc::OnFileSave()
{
    bReportingErrors([this] { vSaveAndReload(GetPathName(), Naming::None); }, MessageIcon::None);
}

void CScanDoc::OnFileSaveAs()
{
    const SFileTypes types = theApp().GetFileFilter(m_mode.type);
    const auto choice = AskDataFile(types.Filters(), sProposedName());
    if (!choice || !bCheckPathLength(choice->sPath))
        return;

    const QString& sPath = choice->sPath;
    if (bHasNativeExtension(sPath))
    {
        CFileDialogPath::vRemember(DialogKind::Data, sPath);
        bReportingErrors([&] { vSaveNativeAs(sPath); }, MessageIcon::None);
        return;
    }

    // A format that shares its extension with one before it is chosen by its filter, and then written under any name
    // but one with the extension of another format before it: "a.dx" is a JCAMP-DX file whatever the filter.
    const SExportFormat* pChosen = pExportFormatOf(IdOf(*types.templates.at(choice->iFilter)));
    const SExportFormat* pNamed = pExportFormatFor(sPath);
    const bool bByFilter = pChosen && !bIsChosenByName(*pChosen) &&
                           !(pNamed && pNamed < pChosen && !bHasExtension(sPath, pChosen->pExtension));
    bool bKnown = true;
    try
    {
        const CWaitCursor wait;
        bKnown = bByFilter ? (this->*pChosen->write)(sPath) : bExport(sPath);
    }
    catch (const CException& error)
    {
        return vTellPlain(sWithCause(sPath + " : " + IDS_PROBLEM_SAVING, error));
    }
    if (!bKnown && m_mode.type == DataType::Wavelength)
        vTellPlain(IDS_WRONG_FILE_NAME.Format(sFileName(sPath)));
    else if (!bKnown)
        vWarn(IDS_WRONG_FILE_NAME.Format(sFileName(sPath)));
}

QString CScanDoc::sProposedName() const
{
    const QString& sPath = GetPathName();
    const QString& sExtension = NativeFilter(m_mode.type).sExtension;
    // A title is more than a file's name: it may hold blanks and marks.
    if (sPath.isEmpty())
        return sProposeFileName(sExtension);
    // A native extension stays as the file has it: in another case it would name another file.
    if (bHasNativeExtension(sPath))
        return sPath;
    // A dot in the name of an unsaved run belongs to the sample's name.
    return (m_bUnsaved ? sPath : sWithoutExtension(sPath)) + sExtension;
}

void CScanDoc::vFileSaveAs()
{
    const SFileFilter filter = NativeFilter(eResultType());
    const auto choice = AskDataFile({filter}, {});
    if (!choice)
        return;

    const QString& sPath = choice->sPath;
    CFileDialogPath::vRemember(DialogKind::Data, sPath);
    if (!sExtension(sPath).isEmpty() && !bHasExtension(sPath, filter.sExtension))
        return vWarn(IDS_WRONG_FILE_NAME.Format(sFileName(sPath)));
    if (!bCheckPathLength(sPath))
        return;

    try
    {
        WriteScanFile(sPath, Naming::All);
    }
    catch (const CFileException& error)
    {
        return vTellPlain(error.GetCause() == CFileException::Cause::Held ? IDS_NAME_OF_OPEN_FILE.sText()
                                                                          : error.sMessage());
    }
    for (CUVScanData* pData : DataSets())
        pData->m_sFileName = sFileName(sPath);
    SetPathName(sPath);
    SetModifiedFlag(false);
}

bool CScanDoc::OnSaveDocument(const QString& sPath)
{
    return bWritingOwnFile(sPath, [&] { return CUVSpectrumVector::OnSaveDocument(sPath); });
}

bool CScanDoc::DoSave(const QString& sPath, bool bReplace)
{
    // Native data must not replace the file of an older instrument that the document was read from.
    if (bReplace && (sPath.isEmpty() || (sPath == GetPathName() && !bHasNativeExtension(sPath))))
        return bSaveUnderChosenName();
    return CUVSpectrumVector::DoSave(sPath, bReplace);
}

bool CScanDoc::SaveModified()
{
    if (m_bReportRunning)
        return false;
    if (bIsViewOnly())
        return true;
    if (sExtension(GetPathName()).isEmpty())
        m_bUnsaved = true;
    if (!m_bUnsaved)
        return CUVSpectrumVector::SaveModified();

    const Answer answer = Ask(IDS_ASK_SAVE_DATA.Format(GetTitle()), Buttons::YesNoCancel);
    return answer == Answer::No || (answer == Answer::Yes && bSaveUnderChosenName());
}

bool CScanDoc::bSaveUnderChosenName()
{
    const auto choice = AskDataFile({NativeFilter(m_mode.type)}, sProposedName());
    if (!choice || !bHasNativeExtension(choice->sPath))
        return false;
    CFileDialogPath::vRemember(DialogKind::Data, choice->sPath);
    return bReportingErrors([&] { vSaveNativeAs(choice->sPath); }, MessageIcon::None);
}

void CScanDoc::vKeepForNextStart(bool bLetGo)
{
    m_runFile.vKeep([this] { return NativeBytes(ScanFile()); }, bLetGo);
}

void CScanDoc::vDetachFromFile(bool bFromFile)
{
    if (std::exchange(m_bUnsaved, true))
        return;
    m_DataFile.vRelease();
    if (bFromFile)
        m_runFile = CHeldRunFile(GetPathName());
    for (CUVScanData* pData : DataSets())
        if (pData->m_sFileName == sFileName(GetPathName()))
            pData->m_sFileName.clear();
    SetPathName(sWithoutExtension(GetPathName()), false);
}

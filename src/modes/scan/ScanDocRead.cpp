// Reading files of every format into a scan document.

#include "framework/LongWork.h"
#include "framework/MessageBox.h"
#include "framework/Strings.h"
#include "libs/method/Strings.h"
#include "libs/processing/FilterSteps.h"
#include "libs/processing/StepText.h"
#include "modes/scan/ScanDoc.h"
#include "modes/scan/Strings.h"
#include "tools/Strings.h"

#include <QBuffer>

namespace
{
bool bListsExtension(const SOlderFormat& format, const QString& sPath)
{
    return format.extensions.contains(sExtension(sPath), Qt::CaseInsensitive);
}

/// Each scan follows its own display record. In a file that is to be processed again, a later scan without one
/// follows the second scan's.
const CDispParamObj* pDisplayOf(const CUVProcScanFile& file, int iScan)
{
    const auto& own = file.m_scans.at(iScan).m_display;
    if (own || iScan < 2 || file.m_header.m_sDataKind != DataKind::Processed)
        return own ? &*own : nullptr;
    const auto& second = file.m_scans[1].m_display;
    return second ? &*second : nullptr;
}

void vTakeStoredModes(CUVScanData& data, const CDispParamObj& display)
{
    data.bSetXMode(static_cast<XMode>(display.m_iXMode));
    data.bSetYMode(static_cast<YMode>(display.m_iYMode));
}

/// False when the data cannot be shown in the modes of the other.
bool bTakeModesOf(CUVScanData& data, const CUVScanData& other)
{
    return data.bSetXMode(other.eGetXMode()) && data.bSetYMode(other.eGetYMode());
}

struct SReplayed
{
    bool bSecondUsed = false;     ///< as the second operand of an arithmetic
    bool bArithmeticLost = false; ///< An arithmetic with two operands could not be done.
};

/// Does the smoothings, the derivative and the arithmetic of the first scan again.
SReplayed Replay(CUVScanData& data, const CProcessList& steps, bool bFirstScan, CUVScanData* pSecondScan)
{
    SReplayed replayed;
    for (qsizetype i = 0; const CStepPtr& pStep : steps)
    {
        vShowProgress(i++, std::ssize(steps));
        if (const auto pFilter = std::dynamic_pointer_cast<const CFilterStep>(pStep))
            data.bApplyStep(pFilter);

        const auto pArithmetic = std::dynamic_pointer_cast<const CSpectralArithmeticStep>(pStep);
        if (!pArithmetic || !bFirstScan)
            continue;
        if (!pArithmetic->m_eOperator)
        {
            data.bSpectralCalc(pArithmetic);
            continue;
        }
        const bool bDone =
            pSecondScan && bTakeModesOf(*pSecondScan, data) && data.bSpectralCalc(pArithmetic, pSecondScan);
        replayed.bSecondUsed |= bDone;
        replayed.bArithmeticLost |= !bDone;
    }
    return replayed;
}

void vReportWrongMode(const QString& sFileName)
{
    vTellPlain(sFileName.isEmpty() ? IDS_WRONG_DATA_MODE.sText() : IDS_WRONG_DATA_MODE_IN_FILE.Format(sFileName));
}
} // namespace

void CScanDoc::Serialize(CArchive& archive)
{
    bSerializeFile(archive, true);
}

bool CScanDoc::bSerializeFile(CArchive& archive, bool bReplace)
{
    if (archive.IsStoring())
    {
        if (!ScanFile().bWrite(archive.GetFile()))
            throw CFileException(CFileException::Cause::WriteFailed, archive.sGetPath(),
                                 archive.GetFile().errorString());
        return true;
    }

    m_DataFile.vRelease();
    if (bReplace)
    {
        vRemoveAllSpectra();
        vFixYMode(false);
    }

    const int iBefore = GetSize();
    vLoadAnyFormat(archive);
    if (GetSize() == 0)
        throw CArchiveException();
    if (GetSize() == iBefore)
        return false;

    if (bReplace && !archive.sGetPath().isEmpty())
        m_DataFile = CFileHold(archive.sGetPath());
    // Spectra laid over those shown must not be cut by the range chosen for the first.
    if (!bReplace)
        vWidenYAxisToData();
    vOnSpectraRead();
    return true;
}

bool CScanDoc::bAppendFile(const QString& sPath)
{
    const auto pFile = pOpenFile(sPath);
    CArchive archive(*pFile, CArchive::Mode::Load, sPath);
    return bSerializeFile(archive, false);
}

bool CScanDoc::bAppendBytes(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive archive(buffer, CArchive::Mode::Load);

    bool bAdded = false;
    bReportingErrors([&] { bAdded = bSerializeFile(archive, false); });
    return bAdded;
}

bool CScanDoc::OnOpenDocument(const QString& sPath)
{
    const auto text = std::ranges::find(m_mode.olderFormats, LegacyLine::Q91, &SOlderFormat::line);
    if (text != m_mode.olderFormats.end() && bHasExtension(sPath, text->extensions.front()))
    {
        QFile file(sPath);
        if (file.open(QIODevice::ReadOnly) && !CLegacyScanFile::bIsValid(file, text->line, text->kind))
        {
            vWarn(IDS_NO_PERTINENT_FILES);
            return false;
        }
    }
    return CUVSpectrumVector::OnOpenDocument(sPath);
}

void CScanDoc::vLoadAnyFormat(CArchive& archive)
{
    QIODevice& file = archive.GetFile();
    const QString& sPath = archive.sGetPath();
    const bool bQ6900 = std::ranges::any_of(m_mode.olderFormats, [&](const SOlderFormat& format) {
        return format.line == LegacyLine::Q6900 && bListsExtension(format, sPath);
    });

    if (!bQ6900 && m_mode.pIsNativeFile(file))
        return vReadScanFile(CUVProcScanFile(file), sFileName(sPath));

    for (const SOlderFormat& format : m_mode.olderFormats)
    {
        const bool bTried = format.extensions.isEmpty() ? !bQ6900 : bListsExtension(format, sPath);
        if (bTried && CLegacyFile::bIs(file, format.line, format.kind))
            return vImport(archive, format);
    }
    throw CArchiveException();
}

bool CScanDoc::bHasRoom(bool bFullStop) const
{
    if (GetSize() < kMaxSpectra)
        return true;
    vTellPlain(IDS_OVERLAY_LIMIT.sText() + QString::number(kMaxSpectra) + (bFullStop ? "." : ""));
    return false;
}

void CScanDoc::vImport(CArchive& archive, const SOlderFormat& format)
{
    if (!bHasRoom(true))
        return;

    auto pData = pMakeScanData(bIsTimeMode());
    pData->vInitFromFile(CLegacyScanFile(archive.GetFile(), format.line, format.kind));
    pData->m_sFileName = sFileName(archive.sGetPath());
    if (GetSize() > 0)
    {
        if (!bTakeModesOf(*pData, DataAt(0)))
            return vReportWrongMode(pData->m_sFileName);
        pData->ReportParam().vCopyOutputFrom(DataAt(0).ReportParam());
    }
    vPrepareImport(*pData, format);
    vAddRead(std::move(pData));

    if (format.line == LegacyLine::Q86X || format.line == LegacyLine::Q91)
        vScaleResetAxes();
}

void CScanDoc::vAddRead(std::unique_ptr<CUVScanData> pData)
{
    const bool bHidden = bIsArranged() && iGetNumberVisibleGraphs() >= kMostArrangedPlots;
    AddSpectrum(std::move(pData)).vSetVisible(!bHidden);
}

/// All of them at once, so that a damaged scan is found before any is added.
std::vector<std::unique_ptr<CUVScanData>> CScanDoc::DecodeScans(const CUVProcScanFile& file,
                                                                const QString& sFileName) const
{
    const QString sAbsUnit = GetSize() > 0 ? DataAt(0).m_display.sAbsUnit : m_sAbsUnit;
    const bool bRaw =
        file.m_header.m_sDataKind != DataKind::Processed && file.m_header.m_sDataKind != DataKind::ProcessedSave;

    std::vector<std::unique_ptr<CUVScanData>> scans;
    for (int i = 0; i < file.iGetNumScans(); ++i)
    {
        vShowProgress(i, 2 * file.iGetNumScans());
        CUVScanData& data = *scans.emplace_back(pMakeScanData(bIsTimeMode()));
        data.vInitScanData(file.m_scans[i].m_data, sAbsUnit);
        if (data.m_sFileName.isEmpty())
            data.m_sFileName = sFileName;
        if (bRaw && data.m_iRepIndex < 1 && data.InstParam().m_iReplicates > 1)
            data.m_iRepIndex = i + 1;
        if (i > 0)
            data.ReportParam().m_lfPrintFont = scans.front()->ReportParam().m_lfPrintFont;

        if (const CDispParamObj* pDisplay = pDisplayOf(file, i))
        {
            data.vInitEvaluation(*pDisplay);
            vTakeStoredModes(data, *pDisplay);
        }
        else
            bTakeModesOf(data, *scans.front());
    }
    return scans;
}

/// Gives a scan the modes and the report settings of the first spectrum. False when it must keep another Y mode.
bool CScanDoc::bJoinOverlay(CUVScanData& data, bool bKeepsYMode)
{
    CUVScanData& first = DataAt(0);
    if ((bKeepsYMode && data.eGetYMode() != first.eGetYMode()) || !bTakeModesOf(data, first))
        return false;
    data.vFixYMode(first.bIsYModeFixed());

    // A report template describes one run.
    first.ReportParam().m_bReportTemplate = false;
    data.ReportParam().vCopyOutputFrom(first.ReportParam());
    data.ReportParam().m_lfPrintFont = first.ReportParam().m_lfPrintFont;
    return true;
}

void CScanDoc::vReadScanFile(const CUVProcScanFile& file, const QString& sFileName)
{
    if (!bHasRoom(m_mode.bLimitEndsWithStop))
        return;
    file.vCheckGood();
    auto scans = DecodeScans(file, sFileName);
    const bool bReplayed = file.m_header.m_sDataKind == DataKind::Processed;
    const bool bStoredProcessed = file.m_header.m_sDataKind == DataKind::ProcessedSave;
    // The histories at once as well, so that a damaged one keeps the whole file out.
    std::vector<CProcessList> histories;
    for (int i = 0; i < std::ssize(scans); ++i)
    {
        const CDispParamObj* pDisplay = pDisplayOf(file, i);
        histories.push_back(pDisplay && (bReplayed || bStoredProcessed)
                                ? scans[i]->StoredSteps(*pDisplay, bStoredProcessed && m_mode.bJapaneseStepNames)
                                : CProcessList());
    }
    // However long the histories, the file must not keep the program from its analyst and its clients for long.
    qint64 iWork = 0;
    for (int i = 0; bReplayed && i < std::ssize(scans); ++i)
        iWork += iReplayWork(histories[i], scans[i]->Curve());
    if (iWork > kMostReplayWork)
        throw CArchiveException();
    if (scans.empty() || !bBeginReading(file))
        return;

    const int iBefore = GetSize();
    const bool bAppending = iBefore > 0;

    for (int i = 0; i < std::ssize(scans) && bHasRoom(m_mode.bLimitEndsWithStop); ++i)
    {
        vShowProgress(std::ssize(scans) + i, 2 * std::ssize(scans));
        CUVScanData& data = *scans[i];
        const CProcessList& steps = histories[i];
        const bool bKeepsYMode =
            bReplayed ? pFindStep<CDerivativeStep>(steps) != nullptr : bStoredProcessed || bIsYModeFixed();
        if (bAppending && !bJoinOverlay(data, bKeepsYMode))
        {
            vReportWrongMode(sFileName);
            break;
        }
        vPrepareScan(data, file);

        if (bStoredProcessed)
        {
            data.m_bSaveProc = true;
            data.vSetSavedSteps(steps);
            data.vFixYMode(true);
            vFixYMode(true);
        }
        CUVScanData* pSecond = i == 0 && scans.size() > 1 ? scans[1].get() : nullptr;
        SReplayed replayed;
        if (bReplayed)
        {
            const CProgressStep replaying(std::ssize(scans) + i, 2 * std::ssize(scans));
            replayed = Replay(data, steps, i == 0, pSecond);
        }
        if (replayed.bArithmeticLost)
            vTellPlain(IDS_ARITHMETIC_NOT_REPEATED);

        vAddRead(std::move(scans[i]));
        GetAt(GetSize() - 1).vSetRescale(bReplayed && data.bIsDerivative());
        if (replayed.bSecondUsed)
        {
            // In an overlay only the result is wanted, and the second place is not free for its operand.
            if (!bAppending)
                vAddOperand(std::move(scans[1]));
            break;
        }
    }

    if (GetSize() == iBefore)
        return;
    if (std::exchange(m_bAppended, bAppending) != bAppending)
        for (CUVScanData* pData : DataSets())
            pData->m_glpResult.reset();
    vShowRead(bAppending ? nullptr : pDisplayOf(file, GetSize() - 1), bReplayed);
}

void CScanDoc::vAddOperand(std::unique_ptr<CUVScanData> pOperand)
{
    AddSpectrum(std::move(pOperand)).vSetVisible(false);
    m_bArithGraph = true;
    vSetPresentation(Presentation::Arithmetic);
}

/// Sets the font, the labels and the axes for what has been read.
void CScanDoc::vShowRead(const CDispParamObj* pDisplay, bool bReplayed)
{
    if (pDisplay)
        vInitDispData(*pDisplay);
    if (bReplayed && (m_bArithGraph || DataAt(GetSize() - 1).bIsDerivative()))
        vResetAxes();
}

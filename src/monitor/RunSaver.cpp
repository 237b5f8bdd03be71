#include "monitor/RunSaver.h"

#include "app/QuerySaveDialog.h"
#include "app/Vantrel.h"
#include "framework/Strings.h"
#include "monitor/HandOver.h"
#include "monitor/Strings.h"
#include "monitor/UVMonitorDoc.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace
{
int iOptionsOf(const CUVMethod& method)
{
    using namespace RunOption;
    const CUVSampleEntry& saving = method.m_sample;
    const CMethodMonitorParam& monitor = method.m_monitor;
    int iOptions = 0;
    for (const auto& [bWanted, iBit] : {std::pair(monitor.m_bDataWindow, Window),
                                        {saving.m_bAutoFile, KeepFile},
                                        {monitor.m_bAutoReport, Report},
                                        {monitor.m_bMinimize, Minimize},
                                        {monitor.m_bAccumulate, Accumulate},
                                        {saving.m_bAutoFile && saving.m_bAutoMeta, Metafile},
                                        {saving.m_bAutoFile && saving.m_bAutoJcamp, Jcamp},
                                        {saving.m_bAutoFile && saving.m_bAutoText, Text}})
        iOptions |= bWanted ? iBit : 0;
    return iOptions;
}

/// Made safe, because a sample's name is free text that may have come from a file.
QString sNameOf(const CUVSampleEntry& saving, const QString& sSampleName)
{
    // Room is left for a suffix and an ending within the 255 bytes of a name.
    constexpr int kMostBytes = 200;
    const QString sChosen = saving.m_bAutoFile && !saving.m_bNameAsFile ? sFileName(saving.m_sFilePath) : QString();
    QString sName = sSafeFileName(sChosen.isEmpty() ? sSampleName : sChosen);
    while (sName.toUtf8().size() > kMostBytes)
        sName.chop(1);
    return sName.isEmpty() ? "Sample" : sName;
}

SRunPlace PlaceOf(const CUVMethod& method, const QString& sSampleName)
{
    const CUVSampleEntry& saving = method.m_sample;
    const QString sChosenFolder = saving.m_bAutoFile ? sFolderOf(saving.m_sFilePath) : QString();
    return {sNameOf(saving, sSampleName), sChosenFolder.isEmpty() ? sFolder(Folder::Data) : sChosenFolder,
            RunFileEndings(method)};
}

/// Only the samples that the series has come to are part of the run; skipped ones keep their rows.
CPhotParamsObj MeasuredPart(CPhotParamsObj record)
{
    auto& samples = record.m_unknowns.m_samples;
    while (!samples.empty() && std::ranges::none_of(samples.back().m_measurements, &SPhotMeasurement::bIsMeasured))
        samples.pop_back();
    return record;
}

std::function<void(QIODevice&)> WriterOf(const CPhotometryRun& run)
{
    return [&run](QIODevice& file) { run.vWrite(file); };
}
} // namespace

std::optional<QString> SaveUnderUniqueName(CUVMonitorDoc& doc, CUiGate& gate, const QString& sName, QString sTarget,
                                           const QStringList& endings, const std::function<void(QIODevice&)>& write,
                                           const QString& sReplacing)
{
    const QString sDataFolder = sFolder(Folder::Data);
    QString sPath = sReplacing;
    const auto giveUp = [&] {
        if (sPath != sReplacing)
            vReleaseName(sPath);
    };
    for (int iTakenOver = 0;;)
    {
        QString sWhy;
        if (sPath.isEmpty())
            sPath =
                doc.sMakeUniqueFileName(sName, sTarget, endings, theApp().m_bFileNameSuffixSeqNum) + endings.front();
        try
        {
            vWriteFile(sPath, write);
            vReleaseName(sPath);
            return sPath;
        }
        catch (const CFileException& error)
        {
            doc.vLogEvent(IDS_COULD_NOT_SAVE.sText() + sPath + ". " + error.sMessage());
            // Another's file under the name stays, and the run takes a name of its own.
            constexpr int kMostTakeOvers = 3;
            if (error.GetCause() == CFileException::Cause::Taken && ++iTakenOver <= kMostTakeOvers)
            {
                vReleaseName(sPath);
                sPath.clear();
                continue;
            }
            sWhy = bCanWriteInto(sTarget) ? error.sMessage()
                                          : IDS_FOLDER_UNWRITABLE.Format(QDir::toNativeSeparators(sTarget));
        }
        catch (const CException& error)
        {
            doc.vLogEvent(IDS_COULD_NOT_SAVE.sText() + sPath + ". " + error.sMessage());
            sWhy = bCanWriteInto(sTarget) ? error.sMessage()
                                          : IDS_FOLDER_UNWRITABLE.Format(QDir::toNativeSeparators(sTarget));
        }

        // The program's own folder is no way out when it is the one that failed, or cannot be written either.
        const bool bOffersDataFolder = sTarget != sDataFolder && bCanWriteInto(sDataFolder);
        SaveQuery answer = bOffersDataFolder ? SaveQuery::ApplicationFolder : SaveQuery::DontSave;
        gate.bPrompt([&] { return std::make_unique<CQuerySaveDialog>(sWhy, bOffersDataFolder); },
                     [&](const CQuerySaveDialog& dialog, bool bAccepted) {
                         // Closed without a choice, it is not to be asked again and again.
                         answer = bAccepted ? dialog.m_nResult : SaveQuery::DontSave;
                     });
        if (answer == SaveQuery::DontSave)
            return giveUp(), std::nullopt;
        if (answer == SaveQuery::ApplicationFolder && std::exchange(sTarget, sDataFolder) != sDataFolder)
        {
            giveUp();
            sPath.clear();
        }
    }
}

std::optional<QString> SaveFinishedRun(CUVMonitorDoc& doc, CUiGate& gate, const SRunPlace& place,
                                       const std::function<void(QIODevice&)>& write, const QString& sUnfinished,
                                       bool bIntoKept)
{
    const auto path = SaveUnderUniqueName(doc, gate, place.sName, place.sFolder, place.endings, write,
                                          bIntoKept ? sUnfinished : QString());
    if (!sUnfinished.isEmpty())
    {
        if (path && *path != sUnfinished)
            vRemoveOwnFile(sUnfinished);
        CVantrel::vNoteUnfinishedRun(sUnfinished, false);
    }
    return path;
}

bool bSaveRun(CUVMonitorDoc& doc, CUiGate& gate, const SRunFile& run)
{
    const CUVMethod& method = doc.Method();
    const SRunPlace place = PlaceOf(method, run.sSampleName);
    const auto path = SaveFinishedRun(doc, gate, place, run.write, run.sUnfinished);
    auto pRun =
        std::make_unique<COpenDocParams>(path.value_or(sJoinPath(place.sFolder, place.sName) + place.endings[0]),
                                         static_cast<int>(ResultTemplateOf(method)));
    pRun->m_method = method;
    // Not saved, the run is not lost: it goes to a window, from where Save As can choose another folder.
    if (!path && !bSucceeds([&] { pRun->m_unsaved = WrittenBytes(run.write); }))
        return false;
    theApp().vSetOpenRunFile(iOptionsOf(method) | (run.bSeriesGoesOn ? RunOption::BackToMonitor : 0), std::move(pRun));
    return path.has_value();
}

QString sKeepUnfinishedRun(CUVMonitorDoc& doc, const QString& sPath, const QString& sSampleName,
                           const std::function<void(QIODevice&)>& write)
{
    return sKeepUnfinishedRun(doc, sPath, PlaceOf(doc.Method(), sSampleName), write);
}

QString sKeepUnfinishedRun(CUVMonitorDoc& doc, const QString& sPath, const SRunPlace& place,
                           const std::function<void(QIODevice&)>& write)
{
    const auto newName = [&] {
        return doc.sMakeUniqueFileName(place.sName, place.sFolder, place.endings, theApp().m_bFileNameSuffixSeqNum) +
               place.endings.front();
    };
    QString sTarget = sPath.isEmpty() ? newName() : sPath;
    try
    {
        try
        {
            vWriteFile(sTarget, write);
        }
        catch (const CFileException& error)
        {
            // Whatever another put in the place of the kept file, a link above all, is left alone.
            if (error.GetCause() != CFileException::Cause::Taken)
                throw;
            doc.vLogEvent(IDS_COULD_NOT_SAVE.sText() + sTarget + ". " + error.sMessage());
            vReleaseName(sTarget);
            sTarget = newName();
            vWriteFile(sTarget, write);
            CVantrel::vNoteUnfinishedRun(sPath, false);
        }
    }
    catch (const CException& error)
    {
        doc.vLogEvent(IDS_COULD_NOT_SAVE.sText() + sTarget + ". " + error.sMessage());
        if (sTarget != sPath)
            vReleaseName(sTarget);
        return sPath;
    }
    CVantrel::vNoteUnfinishedRun(sTarget, true);
    return sTarget;
}

void vDiscardKeptRun(const QString& sPath)
{
    if (sPath.isEmpty())
        return;
    vRemoveOwnFile(sPath);
    CVantrel::vNoteUnfinishedRun(sPath, false);
}

void vKeepPhotometryData(CUVMonitorDoc& doc, CUiGate& gate)
{
    std::optional<CPhotParamsObj> record;
    QString sPath;
    if (!gate.bCall([&] {
            record = doc.PhotometryRun().ToRecord();
            sPath = doc.m_sPhotometryFile;
        }))
        return;
    record->m_bComplete = false;
    const CPhotometryRun run(MeasuredPart(std::move(*record)));
    sPath = sKeepUnfinishedRun(doc, sPath, run.m_settings.m_sName, WriterOf(run));
    gate.bCall([&] { doc.m_sPhotometryFile = sPath; });
}

void vDiscardPhotometryData(CUVMonitorDoc& doc)
{
    vDiscardKeptRun(std::exchange(doc.m_sPhotometryFile, {}));
}

bool bSavePhotometryData(CUVMonitorDoc& doc, CUiGate& gate)
{
    std::optional<CPhotParamsObj> record;
    QString sUnfinished;
    const auto take = [&] {
        if (std::exchange(doc.m_bUnsavedPhotometry, false))
            record = doc.PhotometryRun().ToRecord();
        sUnfinished = std::exchange(doc.m_sPhotometryFile, {});
    };
    if (!gate.bCall(take) && bIsUiThread())
        take();
    if (!record)
        return true;

    const CPhotometryRun run(MeasuredPart(std::move(*record)));
    return bSaveRun(doc, gate, {run.m_settings.m_sName, WriterOf(run), false, sUnfinished});
}

#include "glp/GLPSaving.h"

#include "app/Vantrel.h"
#include "framework/Numbers.h"
#include "glp/GLPFiles.h"
#include "glp/Strings.h"
#include "libs/files/UVPhotFile.h"
#include "modes/scan/RunFile.h"
#include "monitor/HandOver.h"
#include "monitor/MonitorJob.h"
#include "monitor/RunSaver.h"

#include <QDir>

namespace
{
/// A file holds its own name, which is known only once the file is chosen: make(sFileName) gives its contents.
std::function<void(QIODevice&)> WriterOf(auto make)
{
    return [make](QIODevice& out) {
        // Data kept only in a window name no file.
        const QString sPath = sWrittenPath(out);
        if (!make(sPath.isEmpty() ? QString() : sFileName(sPath)).bWrite(out))
            throw CException(out.errorString());
    };
}

SRunPlace PlaceOf(CMonitorJob& job, TemplateId id, const QString& sName)
{
    const CUVGLPCalcParam& param = job.Method().m_glp;
    if (param.m_sFolder.isEmpty())
        QDir().mkpath(param.sGetGLPFolder());
    return {sSafeFileName(QString(sName).replace(" / ", " ")),
            param.sGetGLPFolder(),
            {std::ranges::find(DocTypeRows(), id, &SDocTypeRow::id)->pExtension}};
}

std::optional<QString> Save(CMonitorJob& job, TemplateId id, const QString& sName, auto make, const SGLPKept& kept = {})
{
    const CUVGLPCalcParam& param = job.Method().m_glp;
    const SRunPlace place = PlaceOf(job, id, sName);
    const auto write = WriterOf(make);
    const auto path = SaveFinishedRun(job.Doc(), job.Gate(), place, write, kept.sPath, kept.sName == sName);
    auto pRun = std::make_unique<COpenDocParams>(
        path.value_or(sJoinPath(place.sFolder, place.sName) + place.endings[0]), static_cast<int>(id));
    // Not saved, the data are not lost: they go to a window, from where Save As can choose another folder.
    if (!path && !bSucceeds([&] { pRun->m_unsaved = WrittenBytes(write); }))
        return std::nullopt;
    theApp().vSetOpenRunFile(RunOption::Window | RunOption::KeepFile | (param.m_bAutoReport ? RunOption::Report : 0),
                             std::move(pRun));
    if (!path)
        return std::nullopt;
    return sFileName(*path);
}

SGLPKept Kept(CMonitorJob& job, TemplateId id, const QString& sName, auto make, const SGLPKept& kept)
{
    return {sKeepUnfinishedRun(job.Doc(), kept.sPath, PlaceOf(job, id, sName), WriterOf(make)), sName};
}

CGLPResult Named(CGLPResult result, const QString& sFileName)
{
    result.m_sFileName = sFileName;
    return result;
}

CGLPResultDataObj ResultData(const CMonitorJob& job, const QString& sFileName, CGLPResults results)
{
    const CRunConditions run = job.Doc().RunConditions();
    return {.m_sTitle = job.Method().m_glp.m_sTitle,
            .m_sOperator = run.m_sOperator,
            .m_sModelName = run.m_instr.Info().sName,
            .m_iInstType = run.m_instr.m_iInstType,
            .m_iMeasurementSystem = run.m_instr.iGetMeasurementSystem(),
            .m_sTestDate = GetCurrentDateTimeString(),
            .m_sRomVersion = run.m_sROMVersion,
            .m_sSerialNumber = run.m_sSerialNumber,
            .m_sAccessory = run.m_sAccessory,
            .m_sFileName = sFileName,
            .m_results = std::move(results)};
}
} // namespace

namespace
{
auto ScanFileOf(const CGLPResult& result, const CScanDataList& scans, bool bFinished)
{
    return [&result, &scans, bFinished](const QString& sFileName) {
        const bool bTime = scans.front()->bIsTimeScan();
        // What was judged is what is kept.
        const bool bProcessed = scans.front()->bHasProcYData();
        CUVProcScanFile file = MakeRunFile(scans);
        file.m_header = CMasterDirObj(bTime ? FileType::GLPTimeScan : FileType::GLPWavelength,
                                      bProcessed ? DataKind::ProcessedSave : DataKind::Raw);
        for (std::size_t i = 0; i < scans.size(); ++i)
        {
            file.m_scans[i].m_data = scans[i]->CreateScanObj(bProcessed);
            file.m_scans[i].m_data.m_bRunComplete = bFinished;
            file.m_scans[i].m_modeRecords = ResultRecords(Named(result, sFileName));
        }
        return file;
    };
}

TemplateId ScanTemplateOf(const CScanDataList& scans)
{
    return scans.front()->bIsTimeScan() ? TemplateId::GLPTime : TemplateId::GLPWave;
}

auto ReadingsFileOf(CMonitorJob& job, const CGLPResult& result, const CUVSampleTable& table, const CReadingRows& rows,
                    bool bFinished)
{
    CPhotometryRun run(job.Method(), job.Doc().RunConditions(), table);
    const int iEach = run.m_unknowns.iGetNumMeasurements();
    for (int i = 0; i < std::ssize(rows); ++i)
        run.m_unknowns.vSetReadings(i / iEach, i % iEach, rows[i]);
    CPhotParamsObj record = run.ToRecord();
    record.m_bComplete = bFinished;
    return [&result, record = std::move(record)](const QString& sFileName) {
        CUVPhotFile file(CMasterDirObj(FileType::GLPPhotometry), record);
        file.m_modeRecords = ResultRecords(Named(result, sFileName));
        return file;
    };
}
} // namespace

std::optional<QString> SaveGLPScans(CMonitorJob& job, const CGLPResult& result, const CScanDataList& scans,
                                    const SGLPKept& kept, bool bFinished)
{
    return Save(job, ScanTemplateOf(scans), result.m_sName, ScanFileOf(result, scans, bFinished), kept);
}

std::optional<QString> SaveGLPReadings(CMonitorJob& job, const CGLPResult& result, const CUVSampleTable& table,
                                       const CReadingRows& rows, const SGLPKept& kept, bool bFinished)
{
    return Save(job, TemplateId::GLPPhotometry, result.m_sName, ReadingsFileOf(job, result, table, rows, bFinished),
                kept);
}

SGLPKept KeepGLPScans(CMonitorJob& job, const SGLPKept& kept, const CGLPResult& result, const CScanDataList& scans)
{
    return Kept(job, ScanTemplateOf(scans), result.m_sName, ScanFileOf(result, scans, false), kept);
}

SGLPKept KeepGLPReadings(CMonitorJob& job, const SGLPKept& kept, const CGLPResult& result, const CUVSampleTable& table,
                         const CReadingRows& rows)
{
    return Kept(job, TemplateId::GLPPhotometry, result.m_sName, ReadingsFileOf(job, result, table, rows, false), kept);
}

std::optional<QString> SaveGLPHardware(CMonitorJob& job, const CGLPResult& result)
{
    return Save(job, TemplateId::GLPHardInit, result.m_sName, [&](const QString& sFileName) {
        return CUVGLPFile(FileType::GLPHardInitilize,
                          ResultData(job, sFileName, {{result.m_iType, Named(result, sFileName)}}));
    });
}

bool bSaveGLPSummary(CMonitorJob& job, const CGLPResults& results)
{
    const auto make = [&](const QString& sFileName) {
        return CUVGLPFile(FileType::GLPReport, ResultData(job, sFileName, results));
    };
    return Save(job, TemplateId::GLPReport, sBaseName(IDS_GLP_REPORT_FILE), make).has_value();
}

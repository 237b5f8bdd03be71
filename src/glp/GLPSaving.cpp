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
/// make(sFileName) gives the contents: a file holds its own name, which is known only now.
std::optional<QString> Save(CMonitorJob& job, TemplateId id, const QString& sName, auto make)
{
    const CUVGLPCalcParam& param = job.Method().m_glp;
    if (param.m_sFolder.isEmpty())
        QDir().mkpath(param.sGetGLPFolder());
    const QString sSafeName = sSafeFileName(QString(sName).replace(" / ", " "));
    const QString sExtension = std::ranges::find(DocTypeRows(), id, &SDocTypeRow::id)->pExtension;
    const QString sUnsaved = sJoinPath(param.sGetGLPFolder(), sSafeName) + sExtension;
    const auto write = [&](QIODevice& out) {
        // Data kept only in a window name no file.
        const auto* pFile = qobject_cast<QFileDevice*>(&out);
        if (!make(pFile ? sFileName(pFile->fileName()) : QString()).bWrite(out))
            throw CException(out.errorString());
    };
    const auto path = SaveUnderUniqueName(job.Doc(), job.Gate(), sSafeName, param.sGetGLPFolder(), {sExtension}, write);
    auto pRun = std::make_unique<COpenDocParams>(path.value_or(sUnsaved), static_cast<int>(id));
    // Not saved, the data are not lost: they go to a window, from where Save As can choose another folder.
    if (!path && !bSucceeds([&] { pRun->m_unsaved = WrittenBytes(write); }))
        return std::nullopt;
    theApp().vSetOpenRunFile(RunOption::Window | RunOption::KeepFile | (param.m_bAutoReport ? RunOption::Report : 0),
                             std::move(pRun));
    if (!path)
        return std::nullopt;
    return sFileName(*path);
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

std::optional<QString> SaveGLPScans(CMonitorJob& job, const CGLPResult& result, const CScanDataList& scans)
{
    const bool bTime = scans.front()->bIsTimeScan();
    // What was judged is what is kept.
    const bool bProcessed = scans.front()->bHasProcYData();
    return Save(job, bTime ? TemplateId::GLPTime : TemplateId::GLPWave, result.m_sName, [&](const QString& sFileName) {
        CUVProcScanFile file = MakeRunFile(scans);
        file.m_header = CMasterDirObj(bTime ? FileType::GLPTimeScan : FileType::GLPWavelength,
                                      bProcessed ? DataKind::ProcessedSave : DataKind::Raw);
        for (std::size_t i = 0; i < scans.size(); ++i)
        {
            file.m_scans[i].m_data = scans[i]->CreateScanObj(bProcessed);
            file.m_scans[i].m_modeRecords = ResultRecords(Named(result, sFileName));
        }
        return file;
    });
}

std::optional<QString> SaveGLPReadings(CMonitorJob& job, const CGLPResult& result, const CUVSampleTable& table,
                                       const CReadingRows& rows)
{
    CPhotometryRun run(job.Method(), job.Doc().RunConditions(), table);
    const int iEach = run.m_unknowns.iGetNumMeasurements();
    for (int i = 0; i < std::ssize(rows); ++i)
        run.m_unknowns.vSetReadings(i / iEach, i % iEach, rows[i]);
    return Save(job, TemplateId::GLPPhotometry, result.m_sName, [&](const QString& sFileName) {
        CUVPhotFile file(CMasterDirObj(FileType::GLPPhotometry), run.ToRecord());
        file.m_modeRecords = ResultRecords(Named(result, sFileName));
        return file;
    });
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

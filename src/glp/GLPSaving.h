#pragma once

// Each of these writes one file into the method's GLP/GMP folder, under a name that is not taken, and hands it to the
// application to be opened. They answer the file's name, or nothing when the analyst has given it up.

#include "glp/Evaluation.h"
#include "glp/ResultTables.h"

class CMonitorJob;

/// The file that keeps what a check has measured while it measures, and the name that it was made for.
struct SGLPKept
{
    QString sPath; ///< Empty while there is none.
    QString sName;
};

/// A check that has kept what it measured passes that here: the finished file replaces the kept one, or, under another
/// name, is written beside it, and the kept file goes. Without bFinished the check did not reach its end, and the file
/// says so.
std::optional<QString> SaveGLPScans(CMonitorJob& job, const CGLPResult& result, const CScanDataList& scans,
                                    const SGLPKept& kept = {}, bool bFinished = true);
/// The rows are the table's samples, or the replicates of its only one.
std::optional<QString> SaveGLPReadings(CMonitorJob& job, const CGLPResult& result, const CUVSampleTable& table,
                                       const CReadingRows& rows, const SGLPKept& kept = {}, bool bFinished = true);

/// These keep what a check has measured so far, marked unfinished, in the file that it would have, and note it for the
/// next start, so that a crash of the program loses nothing more. They rewrite the file of an earlier call, which
/// was for the same check.
SGLPKept KeepGLPScans(CMonitorJob& job, const SGLPKept& kept, const CGLPResult& result, const CScanDataList& scans);
SGLPKept KeepGLPReadings(CMonitorJob& job, const SGLPKept& kept, const CGLPResult& result, const CUVSampleTable& table,
                         const CReadingRows& rows);

std::optional<QString> SaveGLPHardware(CMonitorJob& job, const CGLPResult& result);
bool bSaveGLPSummary(CMonitorJob& job, const CGLPResults& results);

#pragma once

// Each of these writes one file into the method's GLP/GMP folder, under a name that is not taken, and hands it to the
// application to be opened. They answer the file's name, or nothing when the analyst has given it up.

#include "glp/Evaluation.h"
#include "glp/ResultTables.h"

class CMonitorJob;

std::optional<QString> SaveGLPScans(CMonitorJob& job, const CGLPResult& result, const CScanDataList& scans);
/// The rows are the table's samples, or the replicates of its only one.
std::optional<QString> SaveGLPReadings(CMonitorJob& job, const CGLPResult& result, const CUVSampleTable& table,
                                       const CReadingRows& rows);
std::optional<QString> SaveGLPHardware(CMonitorJob& job, const CGLPResult& result);
bool bSaveGLPSummary(CMonitorJob& job, const CGLPResults& results);

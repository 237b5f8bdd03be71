#pragma once

#include "app/DocTypes.h"
#include "framework/UiGate.h"

class CUVMonitorDoc;

/// A finished run, ready to be written.
struct SRunFile
{
    QString sSampleName;
    std::function<void(QIODevice&)> write;
    /// More of the series is to come, so the monitor stays in front.
    bool bSeriesGoesOn = false;
};

/// Writes a file under an automatic name and, while that fails, asks the user what to do; with the gate closed it tries
/// the data folder instead. Gives the path, or nothing after "Don't save". The endings are those of all the files that
/// will bear the name, the one to write first.
std::optional<QString> SaveUnderUniqueName(CUVMonitorDoc& doc, CUiGate& gate, const QString& sName, QString sTarget,
                                           const QStringList& endings, const std::function<void(QIODevice&)>& write);

/// Saves a run where the method says and hands it to the application. False after "Don't save". For the monitor's
/// worker, or for the user-interface thread while that rests.
bool bSaveRun(CUVMonitorDoc& doc, CUiGate& gate, const SRunFile& run);

/// The same for the document's photometry run, less the samples that were not reached. True also when nothing is
/// unsaved.
bool bSavePhotometryData(CUVMonitorDoc& doc, CUiGate& gate);

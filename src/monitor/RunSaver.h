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
    /// The file that has kept the run while it was measured, which the finished run replaces; empty for none.
    QString sUnfinished;
};

/// Where the files of a run go: the folder, the name and the endings of the files that will bear the name, the one to
/// write first.
struct SRunPlace
{
    QString sName;
    QString sFolder;
    QStringList endings;
};

/// Writes a file under an automatic name and, while that fails, asks the user what to do; with the gate closed it tries
/// the data folder instead. Gives the path, or nothing after "Don't save". The endings are those of all the files that
/// will bear the name, the one to write first. A path to replace is tried first.
std::optional<QString> SaveUnderUniqueName(CUVMonitorDoc& doc, CUiGate& gate, const QString& sName, QString sTarget,
                                           const QStringList& endings, const std::function<void(QIODevice&)>& write,
                                           const QString& sReplacing = {});

/// Keeps a run that is still being measured on the disk, so that a crash of the program loses no more than the reading
/// under way: writes it in place of what its file held, and notes the file for the next start until the finished run
/// replaces it. The file is chosen at the first write, as that of the finished run would be; its path is given, or
/// sPath when the write failed, which is logged. For the monitor's worker.
QString sKeepUnfinishedRun(CUVMonitorDoc& doc, const QString& sPath, const QString& sSampleName,
                           const std::function<void(QIODevice&)>& write);
/// The same, for a run whose files go elsewhere than the method says.
QString sKeepUnfinishedRun(CUVMonitorDoc& doc, const QString& sPath, const SRunPlace& place,
                           const std::function<void(QIODevice&)>& write);
/// Writes a finished run as SaveUnderUniqueName does, for a run that sUnfinished has kept while it was measured: into
/// that file, or with bIntoKept false (the run bears another name) beside it, and the kept file then goes. Either way
/// the kept file is noted no more; after "Don't save" it stays as it is.
std::optional<QString> SaveFinishedRun(CUVMonitorDoc& doc, CUiGate& gate, const SRunPlace& place,
                                       const std::function<void(QIODevice&)>& write, const QString& sUnfinished,
                                       bool bIntoKept = true);

/// Removes the file that kept a run which is given up, if it is still the one that the program wrote, and notes it no
/// more. An empty path is nothing.
void vDiscardKeptRun(const QString& sPath);

/// The document's photometry run as far as it is measured, marked unfinished, into the file of its series.
void vKeepPhotometryData(CUVMonitorDoc& doc, CUiGate& gate);
/// Removes the file that has kept the document's photometry run, which the analyst has given up. On the user-interface
/// thread.
void vDiscardPhotometryData(CUVMonitorDoc& doc);

/// Saves a run where the method says and hands it to the application. False after "Don't save", when the run is handed
/// over without a file, to be shown in a window. For the monitor's worker, or for the user-interface thread while that
/// rests.
bool bSaveRun(CUVMonitorDoc& doc, CUiGate& gate, const SRunFile& run);

/// The same for the document's photometry run, less the samples that were not reached. True also when nothing is
/// unsaved.
bool bSavePhotometryData(CUVMonitorDoc& doc, CUiGate& gate);

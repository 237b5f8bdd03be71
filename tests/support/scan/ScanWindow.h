#pragma once

#include "app/MainFrame.h"
#include "modes/scan/RunFile.h"
#include "modes/scan/ScanFrame.h"
#include "modes/scan/ScanView.h"
#include "support/app/RunningApp.h"
#include "support/report/DataSystem.h"
#include "support/spectrum/TestScans.h"

#include <QMimeData>

/// A test of scan windows. The program runs with the tools and the modes that the test names.
class CScanWindowTest : public CRunningApp
{
protected:
    explicit CScanWindowTest(std::vector<CInstaller> modes);

    /// Each writes a file in the test's folder, and answers its path.
    static QString Write(const QString& sName, const QByteArray& bytes);
    static QString Write(const QString& sName, const CUVProcScanFile& file);
    static QString Write(const QString& sName, const CUVScanData& data) { return Write(sName, MakeRunFile({&data})); }

    /// A run of that many copies of the data, named "<name> 1", "<name> 2" and so on.
    static CUVProcScanFile Copies(const CUVScanData& data, int iCount);
    /// A file whose steps are to be applied when it is read.
    static CUVProcScanFile ToProcess(const CScanDataList& scans, const QStringList& stepTexts);

    /// The file of an older instrument with the points (400, 0.1), (401, 1) and (402, 2).
    static QByteArray Older(LegacyLine line, LegacyKind kind, YMode eMode = YMode::Absorbance);

    /// A stand-in for the monitor of an instrument that has nothing to do.
    static void vOpenIdleMonitor();
    /// Throws if the file does not open.
    CScanDoc& Open(const QString& sPath);
    /// Those of the active window.
    CScanFrame& Frame() const;
    CScanDoc& Doc() const;
    CScanView& View() const { return *Doc().pGetScanView(); }

    /// One change of a table test: what the analyst does to the window, and what the file then holds.
    struct SChange
    {
        const char* pName;
        std::function<void()> change;
        std::function<bool(const CUVScanData&)> kept;
    };
    /// For each change and each way of closing: the data are written under that name and opened, the change is made,
    /// the window closes with the question about the change answered Yes, and the file opened again holds the change.
    void vExpectEveryChangeKept(const QString& sName, const CUVScanData& data, const std::vector<SChange>& changes);

    static QStringList Names(const CScanDoc& document);
    static QStringList StepTexts(const CUVScanData& data);
    /// Drags the data over the active graph and lets go. True when they were taken.
    bool bDrop(const QMimeData& data) const;
    /// The first record of the active window's report, as a data system gets it over the bus.
    CServedItems FetchRecord();
    /// The pages that the report of the active window prints.
    QStringList ReportPages(const QString& sName);
};

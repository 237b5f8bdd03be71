#include "support/monitor/MonitorWindow.h"

#include "app/KeptRuns.h"

#include "framework/Printing.h"
#include "framework/Profile.h"
#include "framework/ResourceString.h"
#include "instrument/Install.h"
#include "modes/photometry/Install.h"
#include "modes/scan/Install.h"
#include "modes/time/Install.h"
#include "modes/wave/Install.h"
#include "monitor/Install.h"
#include "report/Install.h"
#include "tools/Install.h"

#include <QDir>
#include <QPrinter>

namespace
{
std::vector<CInstaller> AfterMonitor(std::vector<CInstaller> installers)
{
    installers.insert(installers.begin(), {vInstallReport, vInstallTools, vInstallScan, vInstallWave, vInstallTime,
                                           vInstallPhotometry, vInstallInstrument, vInstallMonitor});
    return installers;
}
} // namespace

CMonitorWindow::CMonitorWindow(std::vector<CInstaller> installers) : CRunningApp(AfterMonitor(std::move(installers))) {}

void CMonitorWindow::vAttach(const SBenchSetup& setup)
{
    for (const char* pMode : {"WL", "Time", "Quant"})
        CProfile("Default").vSet(sFormat("Sample Confirmation Dialog For %s Scan", pMode), false);
    bench.emplace(setup);
    vStart();
    ASSERT_TRUE(theApp().pGetCurrentMonitor());
    analyst.WaitUntil([this] { return View().bCanExecute(); });
}

void CMonitorWindow::vSetUp(const std::function<void(CUVMethod&)>& change)
{
    CUVMethod method = Doc().Method();
    change(method);
    View().vSetMethod(method);
    vAwaitRest();
}

void CMonitorWindow::vUseTable(const QStringList& names)
{
    Doc().pGetSampleTable()->m_entries.clear();
    for (const QString& sName : names)
        Doc().pGetSampleTable()->m_entries.push_back({sName});
    vSetUp([](CUVMethod& method) { method.m_instr.m_bUseSampleTable = true; });
}

void CMonitorWindow::vAwaitRest()
{
    analyst.WaitUntil([this] { return !View().bIsJobRunning() && !theApp().bHasPendingRun(); }, 120);
}

SStep CMonitorWindow::Insert(SSample sample)
{
    return Inspect([=, this](QWidget&) { bench->vInsert(sample); });
}

CUVMonitorDoc& CMonitorWindow::Doc() const
{
    return static_cast<CUVMonitorDoc&>(*theApp().pGetCurrentMonitor());
}

QStringList CMonitorWindow::Files(const QString& sIn)
{
    return QDir(sIn.isEmpty() ? sFolder(Folder::Data) : sIn).entryList(QDir::Files, QDir::Name);
}

CMonitorWindow::SLeftRuns CMonitorWindow::LeftRuns()
{
    SLeftRuns left{CVantrel::UnfinishedRuns(), CVantrel::UnsavedRuns(), {}};
    for (const QString& sPath : left.unfinished + left.unsaved)
        left.files[sPath] = Bytes(sPath);
    return left;
}

void CMonitorWindow::vCrashLeaving(const SLeftRuns& left)
{
    vEnd();
    for (const auto& [sPath, bytes] : left.files)
        vWriteFile(sPath, bytes);
    for (const QString& sPath : left.unfinished)
        CVantrel::vNoteUnfinishedRun(sPath, true);
    for (const QString& sPath : left.unsaved)
        CVantrel::vNoteUnsavedRun(sPath, true);
    analyst.Expect(OpenKeptRuns());
}

CKeptRunsDlg* CMonitorWindow::pKeptRunsOffer()
{
    const CMainFrame* pFrame = theApp().pGetMainFrame();
    auto* pOffer = pFrame ? pFrame->findChild<CKeptRunsDlg*>() : nullptr;
    return pOffer && pOffer->isVisible() ? pOffer : nullptr;
}

SStep CMonitorWindow::OpenKeptRuns()
{
    return {.sDescription = "Open All in the list of kept runs", .ready = [] {
                CKeptRunsDlg* pOffer = pKeptRunsOffer();
                if (pOffer)
                    pOffer->vOpenAll();
                return pOffer != nullptr;
            }};
}

QStringList CMonitorWindow::OutputsWithout(CExporter& document, const std::vector<CView*>& views, const QString& sText)
{
    // Texts in a metafile are in UTF-16.
    const QByteArray utf16(reinterpret_cast<const char*>(sText.utf16()), sText.size() * 2);
    QStringList without;
    for (const SExportFormat& format : ExportFormats())
        if (document.bOffers(format))
        {
            const QString sPath = TempPath(sFormat("output %d%s", static_cast<int>(format.id), format.pExtension));
            const QByteArray bytes = (document.*format.write)(sPath) ? Bytes(sPath) : QByteArray();
            if (!bytes.contains(sText.toUtf8()) && !bytes.contains(utf16))
                without << format.pFilterName;
        }
    for (CView* pView : views)
    {
        const QString sPrinted = TempPath(QString("printed %1.pdf").arg(typeid(*pView).name()));
        pView->GetParentFrame()->SetActiveView(pView);
        analyst.Run(Command::Print, PrintInto(sPrinted));
        if (!PdfPages(sPrinted).join(' ').simplified().contains(sText))
            without << QString("Print ") + typeid(*pView).name();
    }
    // A later job's PDF is not to be taken for one named after these documents.
    UsePdfPrinter({});
    Printer().setDocName({});
    return without;
}

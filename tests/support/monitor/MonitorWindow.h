#pragma once

#include "app/MainFrame.h"
#include "modes/photometry/UVPhotometryDoc.h"
#include "modes/scan/ScanDoc.h"
#include "monitor/UVMonitorView.h"
#include "support/app/RunningApp.h"
#include "support/device/Bench.h"

class CKeptRunsDlg;

/// The program with a simulated bench attached. A test begins with vAttach.
class CMonitorWindow : public CRunningApp
{
protected:
    /// The folders up to the monitor are installed, and then these.
    explicit CMonitorWindow(std::vector<CInstaller> installers = {});

    void SetUp() override {}

    /// Starts the bench and the program, and waits until the monitor is ready. "Please insert..." is switched off.
    void vAttach(const SBenchSetup& setup = {});
    /// Changes the method as the editor would.
    void vSetUp(const std::function<void(CUVMethod&)>& change);
    /// Makes the method use a table of these samples.
    void vUseTable(const QStringList& names);
    /// Gives a command to the monitor, takes the steps in its prompts, and waits for its end and the hand-over.
    void vOperate(Command id, std::convertible_to<SStep> auto... steps)
    {
        View().GetParentFrame()->ActivateFrame();
        analyst.Run(id, std::move(steps)...);
        vAwaitRest();
    }
    /// Until no job runs and no run is pending; the instrument may be off line.
    void vAwaitRest();
    /// A step that puts a sample into the beam while a prompt is up.
    SStep Insert(SSample sample);

    CUVMonitorDoc& Doc() const;
    CUVMonitorView& View() const { return *Doc().pFindView<CUVMonitorView>(); }
    /// The documents of that class, in the order their windows were opened.
    template <class Document>
    std::vector<Document*> Results() const
    {
        std::vector<Document*> documents;
        for (const CMDIChildWnd* pFrame : MainFrame().ChildFrames())
            if (auto* pDocument = dynamic_cast<Document*>(pFrame->GetActiveDocument()))
                documents.push_back(pDocument);
        return documents;
    }
    /// Those outputs of a window that do not say this: the filter of each export that the program's table of formats
    /// offers for the document, and "Print" and the view's class for File > Print with each of these views active.
    QStringList OutputsWithout(CExporter& document, const std::vector<CView*>& views, const QString& sText);
    /// The names of the files in a folder, sorted; by default the data folder.
    static QStringList Files(const QString& sIn = {});

    /// What the program would leave if it were killed now: the runs that it has noted for the next start, with their
    /// files as they are.
    struct SLeftRuns
    {
        QStringList unfinished;
        QStringList unsaved;
        std::map<QString, QByteArray> files;
    };
    static SLeftRuns LeftRuns();
    /// Ends the program and leaves on the disk and in the settings what it would have left then. The next vAttach
    /// starts as after that crash, and the analyst opens all the runs that it offers.
    void vCrashLeaving(const SLeftRuns& left);
    /// The list of kept runs that a start shows, while it is shown.
    static CKeptRunsDlg* pKeptRunsOffer();
    /// Waits for the list of kept runs, and opens all of them.
    static SStep OpenKeptRuns();

    std::optional<CBench> bench;
};

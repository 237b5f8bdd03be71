#pragma once

#include "app/DocTypes.h"
#include "app/WorkItems.h"
#include "framework/MDIChildWnd.h"
#include "framework/WinApp.h"
#include "libs/device/Models.h"
#include "libs/processing/AppliCalcProc.h"
#include "libs/processing/ColorCalcProc.h"

#include <QPointer>

#include <map>

class CAutoSamplerInstrument;
class CHelpViewer;
class CMainFrame;
class CMonitorDocBase;
class CMonitorViewBase;
class CPropertyPage;
class CUVInstrument;
class CXYStageInstrument;
struct SKeptRun;

struct SCommandLine
{
    /// The arguments are those after the program's name.
    static SCommandLine Parse(const QStringList& arguments);

    QString sFile;
    bool bForClient = false; ///< Started for embedding or automation: nothing is opened or attached.
    bool bShowSplash = false;
};

/// The tabs of the Options sheet, in their order.
enum class OptionPage
{
    Display,
    Fonts,
    Processing,
    Wavelength,
    Colors,
    StandardLine,
    StandardLineType,
    Startup,
    FileType,
    IntegrationTime,
    Report,
};

/// Which sheet is open, for pages that have another help topic in each. Smaller values stand for the method editor.
enum class HelpMode
{
    None = 7,
    Options = 8,
    DNAParameters = 9,
    ConcCorrection = 10,
};

/// Holds a help mode while it lives.
class CHelpModeScope
{
public:
    explicit CHelpModeScope(HelpMode mode);
    CHelpModeScope(const CHelpModeScope&) = delete;
    ~CHelpModeScope();
};

/// The application. Its members are all defined in app/; the folders above reach it through them and, before it
/// starts, install themselves: they register their templates, option pages, services and hooks, and give it their
/// commands with On(). Unless a comment says otherwise, all of it belongs to the user-interface thread.
class CVantrel : public CWinApp
{
public:
    /// What the application leaves to a higher folder. Each may be empty.
    struct SHooks
    {
        std::function<void()> connectInstruments;
        /// Turns a finished run into documents, files and reports. Never called again before it has returned.
        std::function<void(int iOptions, COpenDocParams& run)> openRun;
        /// Fills a new report document from a tab-separated file; false after telling the user why not.
        std::function<bool(CDocument& report, const QString& sTextPath)> fillReport;
        /// Makes the validation panel of a monitor's view, for its frame to own.
        std::function<QWidget*(CMonitorViewBase& view)> makeCheckPanel;
        /// Has the window of a run that an earlier start left behind hold it again as it held it then: unsaved, in
        /// its file, which stays noted for the next start until the window saves the run or gives it up. False for a
        /// window that does not hold runs so, whose file is its own.
        std::function<bool(CDocument& window)> holdKeptRun;
    };

    explicit CVantrel(SCommandLine commandLine = {});
    ~CVantrel() override;

    // Installing.

    /// Gives a row of the template table its classes. The two text formats of the Q-9100 come with Wave and Time.
    template <class Document, class Frame, class View>
    void vRegisterTemplate(TemplateId id, CMenuItems menu, SDocClasses::Server server = {})
    {
        m_classes[id] = {pMake<Document>, pMake<Frame>, pMake<View>, std::move(menu), std::move(server)};
    }
    /// The page saves its values in OnApply. The function gives null while the page does not apply.
    void vRegisterOptionPage(OptionPage place, std::function<std::unique_ptr<CPropertyPage>()> create);
    /// Something that serves other programs: a class factory, a published object, the report link. It is made at the
    /// end of start-up, and destroyed before the windows.
    void vRegisterService(std::function<std::shared_ptr<void>()> create);

    SHooks m_hooks;

    // Life.

    bool InitInstance() override;
    int ExitInstance() override;
    void WinHelp(int iContext) override;
    bool bHasHelpTopic(int iContext) const override { return iContext != 0 && RouteHelpContext(iContext); }
    /// The context that the guide is to open at in place of this one; nothing if it is to stay closed.
    std::optional<int> RouteHelpContext(int iContext) const;

    /// Null before start-up and after the end.
    CMainFrame* pGetMainFrame() const;
    /// "Quorlan, Version 1.0"
    static QString GetVersionString();

    // Templates. One whose folder is not installed is null.

    CDocTemplate* pGetTemplate(TemplateId id) const;
    CDocTemplate* pGetWaveTemplate() const { return pGetTemplate(TemplateId::Wave); }
    CDocTemplate* pGetPhotometryTemplate() const { return pGetTemplate(TemplateId::Photometry); }
    CDocTemplate* pGetMonitorTemplate() const { return pGetTemplate(TemplateId::Monitor); }

    /// Those of the templates that exist.
    SFileTypes FileTypes(std::initializer_list<TemplateId> ids) const;
    /// For the Save As dialog of a scan: its own type, then the exports.
    SFileTypes GetFileFilter(DataType type) const;
    SFileTypes GetPhotometryFileFilter(bool bWithMetafile) const;

    // Opening.

    /// Checks the extension, the content and the window limit, and tells the user of a refusal.
    CDocument* OpenDocumentFile(const QString& sPath) override;
    /// Opens a file with one template, without those checks.
    CDocument* pOpenDocument(TemplateId id, const QString& sPath, bool bMakeVisible = true);
    /// Opens a file that the user has chosen, or activates its window. A wavelength file becomes the kind of document
    /// that the options ask for.
    CDocument* pOpenChosenFile(const QString& sPath);
    /// Opens a wavelength file as this kind of document, or activates its window, within the window limit.
    CDocument* pOpenFileAs(TemplateId id, const QString& sPath);
    void OnOpenRecentFile(int iIndex) override;
    bool bActivateOpenDocument(const QString& sPath);
    bool bIsWindowLimitReached() const;
    /// False at the window limit. Of a series of refusals, as when several files are opened at once or a series
    /// hands over run after run, only the first is told, with sMore after the limit.
    bool bHasRoomForWindow(const QString& sMore = {});
    /// Makes a report window from a tab-separated file, and saves it beside the data file.
    bool bOpenReportFile(const QString& sDataPath, const QString& sTextPath);
    void vMinimizeFrame(CMDIChildWnd& frame) const;

    /// Null while the Read Data window is closed.
    CView* pFindTakeDataView() const;
    int iGetNextOverlayNo() { return m_iOverlayNo++; }

    WaveOpenType m_iWaveFileOpenType = WaveOpenType::Wavelength;
    /// An automatic file name that is taken gets a number, not the date and time.
    bool m_bFileNameSuffixSeqNum = false;

    CAppliCalcProc m_AppliCalcProc;
    CColorCalcProc m_ColorCalcProc;

    /// Whether the results of these calculations warn of unsuitable data. Cleared while a run is handed over.
    bool m_bColorCalcWarning = true;
    bool m_bAppliCalcWarning = true;
    bool m_bDNACalcWarning = true;

    // Work items. Any thread may hand one in; each also posts the call that takes it, and none waits.

    /// Runs are opened in the order they were handed in.
    void vSetOpenRunFile(int iOptions, std::unique_ptr<COpenDocParams> pRun);
    void vQueueGLPCheck(SGLPCheckParam item) { vQueueMonitorUpdate(std::move(item)); }
    void vQueueMonitorUpdate(SMonitorUpdateParam item);
    void vQueueGLPRecord(CUVGLPRecord record);
    void vRecordErrorLog(CUVEventRecord record);
    /// Carries out all that have been handed in.
    void vTakeWorkItems();
    /// A run is waiting or is being opened.
    bool bHasPendingRun() const { return m_bOpeningRun || !m_runs.bIsEmpty(); }

    /// Notes the file of a run that is being measured, until it is finished, so that the next start can offer the
    /// file if this program has ended without finishing it. For any thread.
    static void vNoteUnfinishedRun(const QString& sPath, bool bUnfinished);
    /// The files that are noted so.
    static QStringList UnfinishedRuns();
    /// Notes the file of a finished run that only a window holds, until the window has saved the run or is closed, so
    /// that the next start can offer it if this program has ended before. For any thread.
    static void vNoteUnsavedRun(const QString& sPath, bool bUnsaved);
    /// The files that are noted so.
    static QStringList UnsavedRuns();

    // Monitors.

    /// In the order they were opened.
    std::vector<CMonitorDocBase*> Monitors() const;
    CMonitorDocBase* pFindMonitor(const CUVInstrument* pInstrument) const;
    /// The one that application commands address. Null only while there is none.
    CMonitorDocBase* pGetCurrentMonitor() const { return m_pCurrentMonitor; }
    /// The monitor becomes the current one. It leaves the list by itself when it closes.
    void vAddMonitorFrame(CMonitorDocBase& monitor);
    void vRemoveMonitorFrame(const CMonitorDocBase& monitor);
    /// Brings the current monitor to the front or, if it is there, the next.
    void OnNextMonitorWindow();
    /// The rule of a data window's commands that act on the current monitor.
    bool bCanMonitorExecute() const;
    bool bIsInstrumentIdle(const CUVInstrument& instrument) const;
    /// Asks, and then has the current monitor take over the conditions of the data.
    bool bReflectMethodFromData(CDocument& data);

    // Instruments. At most one spectrophotometer is attached.

    /// Parts a link from its accessories, ends it and deletes it.
    void vDetachInstrument(CUVInstrument& instrument);
    /// Unbinds the stage, and ends it or else looks for it again if its link was lost.
    void vDisconnectXYStage(bool bTerminate);

    /// Looks for the instruments and attaches them, through the hook that instrument/ installs; nothing without it.
    void vConnectInstruments();

    std::vector<std::unique_ptr<CUVInstrument>> m_aInstruments;
    std::vector<std::unique_ptr<CAutoSamplerInstrument>> m_aAutoSamplers;
    std::unique_ptr<CXYStageInstrument> m_pXYStage;

protected:
    void vMapCommands() override;
    void OnFileOpen() override;

private:
    /// The document's own type, then the formats of the table that this kind of exporter writes.
    SFileTypes SaveAsTypes(TemplateId own, int iExporter, bool bWithMetafile) const;
    void vLoadSettings();
    void vCreateTemplates();
    void vStartServices();
    /// Lists the runs that an earlier start has left unfinished or unsaved, and opens those that the user asks for.
    void vOfferUnfinishedRuns();
    /// Opens a run of that list in its own mode, held by its window as before; false if it cannot be opened.
    bool bOpenKeptRun(const SKeptRun& run);

    std::optional<TemplateId> PreferredFileType() const;

    void OnFileNew();
    int iGetNewMethodInstType(Model iModel) const;
    void OnToolsOptions();
    void OnToolsReadData();

    void vPostWorkItems();
    void vOpenPendingRuns();
    void vUpdateMonitor(const SMonitorUpdateParam& item) const;
    /// Whether the current monitor's instrument has the feature; false without one.
    bool bCurrentModelHas(Feature iFeature) const;

    SCommandLine m_commandLine;
    std::map<TemplateId, SDocClasses> m_classes;
    std::map<TemplateId, CDocTemplate*> m_templates;
    std::vector<std::unique_ptr<CDocTemplate>> m_unregisteredTemplates;
    std::map<OptionPage, std::function<std::unique_ptr<CPropertyPage>()>> m_optionPages;
    std::vector<std::function<std::shared_ptr<void>()>> m_serviceFactories;
    std::vector<std::shared_ptr<void>> m_services;

    CWorkQueue<SPendingRun> m_runs;
    CWorkQueue<SMonitorUpdateParam> m_monitorUpdates;
    CWorkQueue<CUVGLPRecord> m_glpRecords;
    CWorkQueue<CUVEventRecord> m_eventRecords;
    bool m_bOpeningRun = false;

    std::vector<CMonitorDocBase*> m_monitors;
    CMonitorDocBase* m_pCurrentMonitor = nullptr;

    QPointer<CHelpViewer> m_pHelpViewer;
    int m_iOverlayNo = 1;
    int m_iNewMethods = 0;
    int m_iNewSampleTables = 0;
    bool m_bWindowLimitTold = false;
};

/// The one application. There must be one.
CVantrel& theApp();

#include "app/Vantrel.h"

#include "app/KeptRuns.h"
#include "app/MainFrame.h"
#include "app/Menus.h"
#include "app/OptionPages.h"
#include "app/ProcessedFileTemplate.h"
#include "app/ProgramVersion.h"
#include "app/SampleTableDoc.h"
#include "app/SplashWnd.h"
#include "app/Strings.h"
#include "app/UVMethodDoc.h"
#include "framework/Automation.h"
#include "framework/MessageBox.h"
#include "framework/Profile.h"
#include "framework/Strings.h"
#include "libs/device/AutoSamplerInstrument.h"
#include "libs/device/UVInstrument.h"
#include "libs/device/XYStageInstrument.h"
#include "libs/method/CalcDataLoader.h"
#include "libs/utility/Version.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScreen>
#include <mutex>

namespace
{
constexpr int kRecentFiles = 4;
const QString kUnfinishedRunsSetting = "UnfinishedRuns";
const QString kUnsavedRunsSetting = "UnsavedRuns";
/// Workers note their runs too.
std::mutex g_notedRunsMutex;

/// The row whose classes a row uses.
TemplateId ClassesOf(TemplateId id)
{
    switch (id)
    {
    case TemplateId::Q91Wave: return TemplateId::Wave;
    case TemplateId::Q91Time: return TemplateId::Time;
    default: return id;
    }
}

bool bNeedsClasses(const SDocTypeRow& row)
{
    return row.id == TemplateId::TakeData || (*row.pName && row.id != TemplateId::Processed);
}

void vLoadCalcData(CAppliCalcProc& applied, CColorCalcProc& color)
{
    CCalcDataLoader loader;
    loader.vLoadConstants(applied);
    loader.vLoadConstants(color);
    loader.vLoad();
    for (const QString& sFolder : loader.UnwritableFolders())
        vWarn(sFormat("The folder %s cannot be written. The colour and applied calculations use their shipped tables, "
                      "but the built-in validation and solar reflectance methods are missing, and nothing can be "
                      "saved there. Make the folder writable, and start the program again.",
                      QDir::toNativeSeparators(sFolder)));
    if (loader.bIsConstFileError())
        vWarn(IDS_BAD_CONSTANTS_FILE);
    if (loader.bIsSolarPaintMethodError())
        vWarn(IDS_BAD_SOLAR_PAINT_METHODS);
    if (loader.bIsGLPMethodError())
        vWarn(IDS_BAD_GLP_METHODS);
}
} // namespace

SCommandLine SCommandLine::Parse(const QStringList& arguments)
{
    static const QRegularExpression kClientSwitch("^(/|--?)(embedding|automation)$",
                                                  QRegularExpression::CaseInsensitiveOption);
    if (!arguments.isEmpty() && kClientSwitch.match(arguments.first()).hasMatch())
        return {.bForClient = true};
    return {.sFile = arguments.join(' '), .bShowSplash = true};
}

CVantrel& theApp()
{
    return dynamic_cast<CVantrel&>(*CWinApp::pGet());
}

CVantrel::CVantrel(SCommandLine commandLine) : m_commandLine(std::move(commandLine))
{
    const CMenuItems editorMenu = MenuBar({.toolbars = Toolbars::Standard, .bPrints = false});
    vRegisterTemplate<CUVMethodDoc, CUVMethodFrame, CUVMethodView>(TemplateId::Method, editorMenu);
    vRegisterTemplate<CSampleTableDoc, CSampleTableFrame, CSampleTableView>(TemplateId::SampleTable, editorMenu);
    vRegisterOptionPages(*this);
}

CVantrel::~CVantrel()
{
    // Documents refer to the members of this class, so they cannot wait for the base's destructor.
    if (GetMainWnd())
        CVantrel::ExitInstance();
    m_aInstruments.clear();
    m_aAutoSamplers.clear();
    vDisconnectXYStage(true);
}

void CVantrel::vRegisterOptionPage(OptionPage place, std::function<std::unique_ptr<CPropertyPage>()> create)
{
    m_optionPages[place] = std::move(create);
}

void CVantrel::vRegisterService(std::function<std::shared_ptr<void>()> create)
{
    m_serviceFactories.push_back(std::move(create));
}

bool CVantrel::InitInstance()
{
    // What the start has to tell comes once the program is up, so that a client of the bus does not wait for it.
    CHeldMessages told;
    vLoadSettings();
    vSetCurrentVersion(GetVersionString());
    vLoadCalcData(m_AppliCalcProc, m_ColorCalcProc);
    vCreateTemplates();

    SetMainWnd(std::make_unique<CMainFrame>());
    CMainFrame& frame = *pGetMainFrame();
    frame.resize(frame.screen()->availableSize());
    frame.showMaximized();
    if (m_commandLine.bShowSplash)
        CSplashWnd::ShowSplashScreen(frame);

    if (!m_commandLine.bForClient)
    {
        if (!m_commandLine.sFile.isEmpty())
            OpenDocumentFile(m_commandLine.sFile);
        frame.setAcceptDrops(true);
        vConnectInstruments();
    }
    vStartServices();
    // A question, so it is asked once a client of the bus has its answers without waiting for it.
    if (!m_commandLine.bForClient)
        vOfferUnfinishedRuns();
    told.vShowLater();
    return true;
}

int CVantrel::ExitInstance()
{
    Automation::vStop();
    m_services.clear();

    if (CMainFrame* pFrame = pGetMainFrame())
        pFrame->vSetClosing();
    for (const auto& [id, pTemplate] : m_templates)
        pTemplate->CloseAllDocuments();
    vTakeWorkItems();
    return CWinApp::ExitInstance();
}

namespace
{
/// Adds the file to the list of the setting, or takes it off.
void vNoteRun(const QString& sSetting, const QString& sPath, bool bNoted)
{
    const std::scoped_lock lock(g_notedRunsMutex);
    const CProfile settings(IDS_SETTINGS);
    QStringList paths = settings.GetList(sSetting);
    paths.removeAll(sPath);
    if (bNoted)
        paths << sPath;
    settings.vSet(sSetting, paths);
}

QStringList NotedRuns(const QString& sSetting)
{
    const std::scoped_lock lock(g_notedRunsMutex);
    return CProfile(IDS_SETTINGS).GetList(sSetting);
}
} // namespace

void CVantrel::vNoteUnfinishedRun(const QString& sPath, bool bUnfinished)
{
    vNoteRun(kUnfinishedRunsSetting, sPath, bUnfinished);
}

QStringList CVantrel::UnfinishedRuns()
{
    return NotedRuns(kUnfinishedRunsSetting);
}

void CVantrel::vNoteUnsavedRun(const QString& sPath, bool bUnsaved)
{
    vNoteRun(kUnsavedRunsSetting, sPath, bUnsaved);
}

QStringList CVantrel::UnsavedRuns()
{
    return NotedRuns(kUnsavedRunsSetting);
}

void CVantrel::vOfferUnfinishedRuns()
{
    std::vector<SKeptRun> runs;
    for (const auto& [sSetting, bMeasured] : {std::pair(kUnfinishedRunsSetting, true), {kUnsavedRunsSetting, false}})
        for (const QString& sPath : NotedRuns(sSetting))
        {
            // A file that is gone leaves nothing to decide.
            if (!QFileInfo::exists(sPath))
                vNoteRun(sSetting, sPath, false);
            else if (std::ranges::find(runs, sPath, &SKeptRun::sPath) == runs.end())
                runs.push_back(KeptRunOf(sPath, bMeasured));
        }
    if (runs.empty())
        return;
    // Not modal, so that the station is not busy for the bus while the analyst decides.
    auto* pOffer = new CKeptRunsDlg(
        std::move(runs), [this](const SKeptRun& run) { return bOpenKeptRun(run); }, pGetMainFrame());
    pOffer->show();
}

bool CVantrel::bOpenKeptRun(const SKeptRun& run)
{
    // A wavelength file of a calculation mode opens in its mode, which its records say.
    const bool bCalcMode =
        run.mode == TemplateId::Color || run.mode == TemplateId::Appli || run.mode == TemplateId::DNA;
    CDocument* pWindow = bCalcMode ? pOpenFileAs(*run.mode, run.sPath) : OpenDocumentFile(run.sPath);
    if (!pWindow)
        return false;
    // Held again, the run stays noted, now as one that a window holds, until the window saves it or gives it up. A
    // run cut while it was measured into a folder of the analyst's was filed there as it went, and stays filed.
    const bool bFiled = run.bWasMeasured && sFolderOf(run.sPath) != sFolder(Folder::Data);
    const bool bHeld = !bFiled && m_hooks.holdKeptRun && m_hooks.holdKeptRun(*pWindow);
    vNoteRun(kUnfinishedRunsSetting, run.sPath, false);
    if (!bHeld)
        vNoteRun(kUnsavedRunsSetting, run.sPath, false);
    return true;
}

void CVantrel::vLoadSettings()
{
    LoadStdProfileSettings(kRecentFiles);
    const CProfile settings(IDS_SETTINGS);
    m_iWaveFileOpenType = static_cast<WaveOpenType>(settings.iGet(kWaveFileOpenTypeSetting));
    m_bFileNameSuffixSeqNum = settings.iGet(kFileNameSuffixSetting) == 1;
}

void CVantrel::vCreateTemplates()
{
    for (const SDocTypeRow& row : DocTypeRows())
    {
        const auto found = m_classes.find(ClassesOf(row.id));
        if (found == m_classes.end() && bNeedsClasses(row))
            continue;
        const SDocClasses classes = found == m_classes.end() ? SDocClasses() : found->second;
        SDocType type{.iID = static_cast<int>(row.id),
                      .sName = row.pName,
                      .sFilterName = row.pFilterName,
                      .sExtension = row.pExtension,
                      .sLongName = row.pLongName,
                      .sIcon = row.pIcon,
                      .menu = classes.menu,
                      .document = classes.document,
                      .frame = classes.frame,
                      .view = classes.view};
        std::unique_ptr<CDocTemplate> pTemplate = row.id == TemplateId::Processed
                                                      ? std::make_unique<CProcessedFileTemplate>(std::move(type))
                                                      : std::make_unique<CDocTemplate>(std::move(type));
        m_templates[row.id] = pTemplate.get();
        if (*row.pLongName)
            AddDocTemplate(std::move(pTemplate));
        else
            m_unregisteredTemplates.push_back(std::move(pTemplate));
    }
}

void CVantrel::vStartServices()
{
    // Only now, so that no client meets a program that is half started. Without a bus the links stay off.
    Automation::bStart();

    // Of two templates with one class, the later serves it.
    std::map<QString, std::pair<CDocTemplate*, SDocClasses::Server>> servers;
    for (const SDocTypeRow& row : DocTypeRows())
        if (CDocTemplate* pTemplate = pGetTemplate(row.id); pTemplate && *row.pClassId)
            if (const SDocClasses::Server& server = m_classes.at(ClassesOf(row.id)).server)
                servers[row.pClassId] = {pTemplate, server};
    for (const auto& [sClassId, served] : servers)
        m_services.push_back(std::make_shared<CClassFactory>(served.first->Type().sName, sClassId,
                                                             [served] { return served.second(*served.first); }));

    for (const auto& create : m_serviceFactories)
        m_services.push_back(create());
}

CMainFrame* CVantrel::pGetMainFrame() const
{
    return dynamic_cast<CMainFrame*>(GetMainWnd());
}

QString CVantrel::GetVersionString()
{
    return IDS_APP_TITLE.sText() + ", " + sVersionText(ProgramVersion());
}

CDocTemplate* CVantrel::pGetTemplate(TemplateId id) const
{
    const auto found = m_templates.find(id);
    return found == m_templates.end() ? nullptr : found->second;
}

SFileTypes CVantrel::FileTypes(std::initializer_list<TemplateId> ids) const
{
    SFileTypes types;
    for (const TemplateId id : ids)
        if (CDocTemplate* pTemplate = pGetTemplate(id))
            types.templates.push_back(pTemplate);
    return types;
}

SFileTypes CVantrel::SaveAsTypes(TemplateId own, int iExporter, bool bWithMetafile) const
{
    SFileTypes types = FileTypes({own});
    for (const SExportFormat& format : ExportFormats())
        if (CDocTemplate* pTemplate = pGetTemplate(format.id);
            pTemplate && (format.iExporters & iExporter) && (bWithMetafile || format.id != TemplateId::Metafile))
            types.templates.push_back(pTemplate);
    return types;
}

SFileTypes CVantrel::GetFileFilter(DataType type) const
{
    const int iExporter = iScanExporterOf(type);
    return SaveAsTypes(iExporter == Exporter::Spectra ? TemplateId::Wave : TemplateOf(type), iExporter, true);
}

SFileTypes CVantrel::GetPhotometryFileFilter(bool bWithMetafile) const
{
    return SaveAsTypes(TemplateId::Photometry, Exporter::Photometry, bWithMetafile);
}

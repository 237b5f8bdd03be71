#include "framework/WinApp.h"

#include "framework/Document.h"
#include "framework/MDIFrameWnd.h"
#include "framework/MessageBox.h"
#include "framework/Profile.h"
#include "framework/Strings.h"

#include <QAbstractEventDispatcher>
#include <QApplication>

namespace
{
CWinApp* g_pApp = nullptr;

const QString kRecentSection = "Recent File List";

QString sRecentKey(int iIndex)
{
    return "File" + QString::number(iIndex + 1);
}
} // namespace

CWinApp::CWinApp()
{
    Q_ASSERT(!g_pApp);
    g_pApp = this;

    m_idleTimer.setSingleShot(true);
    m_idleTimer.setInterval(30);
    connect(&m_idleTimer, &QTimer::timeout, this, [this] {
        OnIdle();
        m_bJustIdled = true;
    });
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] {
        // The idle pass is itself followed by a pause, which must not start another.
        if (!std::exchange(m_bJustIdled, false) && !m_idleTimer.isActive())
            m_idleTimer.start();
    });
}

CWinApp::~CWinApp()
{
    CWinApp::ExitInstance();
    g_pApp = nullptr;
}

CWinApp* CWinApp::pGet()
{
    return g_pApp;
}

int CWinApp::Run()
{
    const bool bStarted = InitInstance();
    if (bStarted && m_pMainWnd && m_pMainWnd->isVisible())
        QApplication::exec();
    const int iCode = ExitInstance();
    return bStarted ? iCode : 1;
}

CAppHold::CAppHold()
{
    if (CWinApp* pApp = CWinApp::pGet())
        ++pApp->m_iClientHolds;
}

CAppHold::~CAppHold()
{
    CWinApp* pApp = CWinApp::pGet();
    if (!pApp || --pApp->m_iClientHolds > 0)
        return;
    // The user closed the main window while a client held the program: now it can end.
    if (CMDIFrameWnd* pMain = pApp->GetMainWnd(); pMain && pMain->bIsAwaitingRelease())
        QTimer::singleShot(0, pMain, [pMain] {
            pMain->vEndAwaitingRelease();
            if (pMain->close())
                QCoreApplication::quit();
            else if (!pMain->bIsAwaitingRelease())
                pMain->show(); // Something on the way was cancelled: the user takes over again.
        });
}

int CWinApp::ExitInstance()
{
    CloseAllDocuments();
    m_pMainWnd.reset();
    return 0;
}

void CWinApp::OnIdle()
{
    for (QWidget* pWindow : QApplication::topLevelWidgets())
        if (auto* pFrame = dynamic_cast<CTopFrameWnd*>(pWindow); pFrame && pFrame->isVisible())
            pFrame->vUpdateCommandState();
}

void CWinApp::SetMainWnd(std::unique_ptr<CMDIFrameWnd> pMainWnd)
{
    m_pMainWnd = std::move(pMainWnd);
}

CDocTemplate* CWinApp::AddDocTemplate(std::unique_ptr<CDocTemplate> pTemplate)
{
    return m_templates.emplace_back(std::move(pTemplate)).get();
}

std::vector<CDocTemplate*> CWinApp::Templates() const
{
    std::vector<CDocTemplate*> templates;
    for (const auto& pTemplate : m_templates)
        templates.push_back(pTemplate.get());
    return templates;
}

CDocument* CWinApp::pFindOpenDocument(const QString& sPath) const
{
    for (const auto& pTemplate : m_templates)
        if (CDocument* pDocument = pTemplate->pFindDocument(sPath))
            return pDocument;
    return nullptr;
}

CDocument* CWinApp::OpenDocumentFile(const QString& sPath)
{
    if (CDocument* pDocument = pFindOpenDocument(sPath))
    {
        if (CFrameWnd* pFrame = pDocument->pGetFrame())
            pFrame->ActivateFrame();
        return pDocument;
    }
    for (const auto& pTemplate : m_templates)
        if (const QString& sWanted = pTemplate->Type().sExtension; !sWanted.isEmpty() && bHasExtension(sPath, sWanted))
            return pTemplate->OpenDocumentFile(sPath);
    vWarn(IDS_FAILED_TO_OPEN_DOC.sText() + '\n' + sPath);
    return nullptr;
}

bool CWinApp::SaveAllModified()
{
    return std::ranges::all_of(m_templates, &CDocTemplate::SaveAllModified);
}

void CWinApp::CloseAllDocuments()
{
    for (const auto& pTemplate : m_templates)
        pTemplate->CloseAllDocuments();
}

void CWinApp::LoadStdProfileSettings(int iRecentFiles)
{
    m_iMaxRecentFiles = iRecentFiles;
    m_recentFiles.clear();
    for (int i = 0; i < iRecentFiles; ++i)
        if (const QString sPath = CProfile(kRecentSection).sGet(sRecentKey(i)); !sPath.isEmpty())
            m_recentFiles << sPath;
}

void CWinApp::AddToRecentFileList(const QString& sPath)
{
    m_recentFiles.removeIf([&](const QString& sListed) { return bIsSameFile(sListed, sPath); });
    m_recentFiles.prepend(sPath);
    m_recentFiles = m_recentFiles.mid(0, m_iMaxRecentFiles);
    vSaveRecentFiles();
}

void CWinApp::vRemoveRecentFile(const QString& sPath)
{
    m_recentFiles.removeAll(QString(sPath));
    vSaveRecentFiles();
}

void CWinApp::OnOpenRecentFile(int iIndex)
{
    if (const QString sPath = m_recentFiles.value(iIndex); !sPath.isEmpty() && !OpenDocumentFile(sPath))
        vRemoveRecentFile(sPath);
}

void CWinApp::vMapCommands()
{
    On(Command::Open, &CWinApp::OnFileOpen);
    On(Command::PrintSetup, [] { vPrintSetup(); });
    On(Command::Exit, [this] { m_pMainWnd->close(); });
    On(Command::HelpIndex, [this] { WinHelp(0); }).InPreview();
    On(Command::DefaultHelp, [this] { WinHelp(0); }).InPreview();
}

void CWinApp::OnFileOpen()
{
    SFileDialog options{.bMultiple = true};
    for (const auto& pTemplate : m_templates)
        if (!pTemplate->Type().sExtension.isEmpty())
            options.filters.push_back(pTemplate->Filter());
    options.filters.push_back(AllFilesFilter());
    if (const auto choice = AskOpenFile(options))
        bForEachFile(choice->paths, [this](const QString& sPath) {
            OpenDocumentFile(sPath);
            return true;
        });
}

void CWinApp::vSaveRecentFiles() const
{
    const CProfile profile(kRecentSection);
    profile.vRemove({});
    for (int i = 0; i < m_recentFiles.size(); ++i)
        profile.vSet(sRecentKey(i), m_recentFiles[i]);
}

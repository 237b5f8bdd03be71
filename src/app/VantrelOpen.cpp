#include "app/Vantrel.h"

#include "app/DataFiles.h"
#include "app/MainFrame.h"
#include "app/Monitor.h"
#include "app/Strings.h"
#include "framework/MessageBox.h"
#include "framework/Profile.h"
#include "framework/Strings.h"
#include "libs/method/FileDialogPath.h"
#include "libs/method/UVMethod.h"

#include <QFileInfo>

namespace
{
constexpr int kMaxWindows = 220;

DialogKind DialogKindOf(const CDocTemplate& docTemplate)
{
    switch (IdOf(docTemplate))
    {
    case TemplateId::Method: return DialogKind::Method;
    case TemplateId::SampleTable: return DialogKind::SampleTable;
    default: return DialogKind::Data;
    }
}

bool bIsWavelengthPath(const QString& sPath)
{
    static const QStringList kExtensions{"UDS", "UV1", "UTS", "WDT"};
    return kExtensions.contains(sExtension(sPath), Qt::CaseInsensitive) ||
           (bHasExtension(sPath, "UDP") && bFilePasses(sPath, CUVFile::bIsWavelengthFile));
}
} // namespace

CDocument* CVantrel::OpenDocumentFile(const QString& sGivenPath)
{
    const QString sPath = QFileInfo(sUnquoted(sGivenPath)).absoluteFilePath();
    if (!bMatchFileContent(sPath))
    {
        vWarn(IDS_FILE_NOT_USABLE.Format(sPath));
        return nullptr;
    }
    if (!bCheckDataFile(sPath))
        return nullptr;
    if (bActivateOpenDocument(sPath))
        return pFindOpenDocument(sPath);
    if (!bHasRoomForWindow())
        return nullptr;

    if (bHasExtension(sPath, "TXT"))
        return pOpenDocument(bFilePasses(sPath, bIsQ91WavelengthFile) ? TemplateId::Q91Wave : TemplateId::Q91Time,
                             sPath);
    if (const std::optional<TemplateId> id = OlderFileTemplate(sPath))
        return pOpenDocument(*id, sPath);
    return CWinApp::OpenDocumentFile(sPath);
}

CDocument* CVantrel::pOpenDocument(TemplateId id, const QString& sPath, bool bMakeVisible)
{
    if (CDocTemplate* pTemplate = pGetTemplate(id))
        return pTemplate->OpenDocumentFile(sPath, bMakeVisible);
    vWarn(IDS_FILE_NOT_USABLE.Format(sPath));
    return nullptr;
}

CDocument* CVantrel::pOpenChosenFile(const QString& sPath)
{
    const TemplateId id = TemplateOf(m_iWaveFileOpenType);
    if (id == TemplateId::Wave || !bIsWavelengthPath(sPath) || (id != TemplateId::DNA && bIsModelScanFile(sPath)))
        return OpenDocumentFile(sPath);
    return pOpenFileAs(id, sPath);
}

CDocument* CVantrel::pOpenFileAs(TemplateId id, const QString& sPath)
{
    if (bActivateOpenDocument(sPath))
        return pFindOpenDocument(sPath);
    return bHasRoomForWindow() ? pOpenDocument(id, sPath) : nullptr;
}

void CVantrel::OnOpenRecentFile(int iIndex)
{
    const QString sPath = RecentFiles().value(iIndex);
    if (!sPath.isEmpty() && !pOpenChosenFile(sPath))
        vRemoveRecentFile(sPath);
}

void CVantrel::OnFileOpen()
{
    const CProfile settings(IDS_SETTINGS);
    SFileTypes types{Templates()};
    std::erase_if(types.templates, [](const CDocTemplate* p) { return p->Type().sExtension.isEmpty(); });

    SFileDialog dialog{.filters = types.Filters(), .bMultiple = true};
    dialog.filters.push_back(AllFilesFilter());
    const int iLastUsed = Monitors().empty() ? settings.iGet(IDS_KEY_LAST_FILE_TYPE, 1) - 1 : 0;
    DialogKind kind = DialogKind::Data;
    for (int i = 0; i < std::ssize(types.templates); ++i)
    {
        if (i != iLastUsed && IdOf(*types.templates[i]) != PreferredFileType())
            continue;
        dialog.iFilter = i;
        kind = DialogKindOf(*types.templates[i]);
    }
    dialog.sInitialPath = CFileDialogPath().sGetPath(kind);

    const std::optional<SFileChoice> choice = AskOpenFile(dialog);
    bForEachFile(choice ? choice->paths : QStringList(), [&](const QString& sPath) {
        if (!bCheckNotEmpty(sPath))
            return true;
        const bool bWasOpen = pFindOpenDocument(sPath) != nullptr;
        if (const CDocument* pDocument = pOpenChosenFile(sPath); pDocument && !bWasOpen)
        {
            settings.vSet(IDS_KEY_LAST_FILE_TYPE, choice->iFilter + 1);
            CFileDialogPath::vRemember(DialogKindOf(*pDocument->GetDocTemplate()), sPath);
        }
        return true;
    });
}

std::optional<TemplateId> CVantrel::PreferredFileType() const
{
    auto* pMonitor = dynamic_cast<CMonitorDocBase*>(GetMainWnd()->GetActiveDocument());
    if (!pMonitor && !m_monitors.empty())
        pMonitor = m_monitors.front();
    if (!pMonitor)
        return std::nullopt;
    return ResultTemplateOf(*pMonitor->pGetMethod());
}

bool CVantrel::bActivateOpenDocument(const QString& sPath)
{
    const CDocument* pDocument = pFindOpenDocument(sPath);
    if (!pDocument)
        return false;
    if (CFrameWnd* pFrame = pDocument->pGetFrame())
        pFrame->ActivateFrame();
    GetMainWnd()->ActivateFrame();
    return true;
}

bool CVantrel::bIsWindowLimitReached() const
{
    const auto bCounts = [this](const CMDIChildWnd* pFrame) {
        const CDocument* pDocument = pFrame->GetActiveDocument();
        return pDocument && pDocument->GetDocTemplate() != pGetTemplate(TemplateId::TakeData);
    };
    return std::ranges::count_if(GetMainWnd()->ChildFrames(), bCounts) >= kMaxWindows;
}

bool CVantrel::bHasRoomForWindow(const QString& sMore)
{
    const bool bFull = bIsWindowLimitReached();
    if (!std::exchange(m_bWindowLimitTold, bFull) && bFull)
        vWarn(IDS_WINDOW_LIMIT.sText() + sMore);
    return !bFull;
}

bool CVantrel::bOpenReportFile(const QString& sDataPath, const QString& sTextPath)
{
    CDocTemplate* pTemplate = pGetTemplate(TemplateId::Report);
    CDocument* pReport = pTemplate && m_hooks.fillReport ? pTemplate->OpenDocumentFile({}) : nullptr;
    if (!pReport)
        return false;
    if (!m_hooks.fillReport(*pReport, sTextPath))
    {
        pReport->OnCloseDocument();
        return false;
    }

    // Data that were never saved may have no folder, and no extension either: "Tea 0.5" must not become "Tea 0".
    const bool bHasType = QFileInfo::exists(sDataPath) || std::ranges::any_of(DocTypeRows(), [&](const auto& row) {
                              return *row.pExtension && bHasExtension(sDataPath, row.pExtension);
                          });
    const QString sName = (bHasType ? sWithoutExtension(sDataPath) : sDataPath) + pTemplate->Type().sExtension;
    // A sheet that is there already may hold the analyst's changes.
    QString sPath = QFileInfo(sName).isRelative() ? sJoinPath(sFolder(Folder::Data), sSafeFileName(sName)) : sName;
    // Taken at once, so that no other report, of this program or another, is saved under it too. Where the folder
    // takes no file, the save says so.
    bSucceeds([&] { sPath = sReserveFreePath(sPath); });
    const bool bSaved = pReport->OnSaveDocument(sPath);
    vReleaseName(sPath);
    if (!bSaved)
    {
        // The window stays, and asks to be saved when it is closed.
        pReport->SetModifiedFlag();
        return false;
    }
    pReport->SetPathName(sPath);
    pReport->SetModifiedFlag(false);
    return true;
}

void CVantrel::vMinimizeFrame(CMDIChildWnd& frame) const
{
    if (!GetMainWnd()->isMinimized())
        frame.showMinimized();
}

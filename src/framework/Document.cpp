#include "framework/Document.h"
#include "framework/TextFit.h"

#include "framework/DocTemplate.h"
#include "framework/FrameWnd.h"
#include "framework/MessageBox.h"
#include "framework/Strings.h"
#include "framework/WinApp.h"

#include <QBuffer>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

CDocument::~CDocument()
{
    for (CView* pView : m_views)
        pView->m_pDocument = nullptr;
}

void CDocument::SetTitle(const QString& sTitle)
{
    m_strTitle = sTitle;
    for (const CView* pView : m_views)
        if (const CFrameWnd* pFrame = pView->GetParentFrame())
            pFrame->Window().setWindowTitle(sShortened(sTitle, kMostInTitle));
}

void CDocument::SetPathName(const QString& sPath, bool bAddToRecentFiles)
{
    m_strPathName = sPath.isEmpty() ? sPath : QFileInfo(sPath).absoluteFilePath();
    if (sPath.isEmpty())
        return;
    SetTitle(sFileName(sPath));
    if (bAddToRecentFiles && CWinApp::pGet())
        CWinApp::pGet()->AddToRecentFileList(m_strPathName);
}

CFrameWnd* CDocument::pGetFrame() const
{
    const auto found = std::ranges::find_if(m_views, &CView::GetParentFrame);
    return found == m_views.end() ? nullptr : (*found)->GetParentFrame();
}

void CDocument::UpdateAllViews(CView* pSender, int iHint)
{
    // An update may swap panes.
    for (CView* pView : std::vector<QPointer<CView>>(m_views.begin(), m_views.end()))
        if (pView && pView != pSender)
            pView->OnUpdate(pSender, iHint);
}

void CDocument::Serialize(CArchive&)
{
    throw CArchiveException();
}

void CDocument::vLoadFile(const QString& sPath)
{
    const auto pFile = pOpenFile(sPath);
    DeleteContents();
    CArchive archive(*pFile, CArchive::Mode::Load, sPath);
    Serialize(archive);
}

void CDocument::vStoreFile(const QString& sPath)
{
    // Through memory, so that a failure of the disk is told as that and not as a failure of the format.
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    CArchive archive(buffer, CArchive::Mode::Store, sPath);
    Serialize(archive);
    vWriteFile(sPath, buffer.data());
}

void CDocument::vLoadBytes(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    DeleteContents();
    CArchive archive(buffer, CArchive::Mode::Load);
    Serialize(archive);
}

QByteArray CDocument::StoreBytes()
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    CArchive archive(buffer, CArchive::Mode::Store);
    Serialize(archive);
    return buffer.data();
}

bool CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.clear();
    SetModifiedFlag(false);
    return true;
}

bool CDocument::OnOpenDocument(const QString& sPath)
{
    try
    {
        const CWaitCursor wait;
        vLoadFile(sPath);
    }
    catch (const CException& error)
    {
        DeleteContents();
        ReportSaveLoadException(sPath, error, false);
        return false;
    }
    SetModifiedFlag(false);
    return true;
}

bool CDocument::OnSaveDocument(const QString& sPath)
{
    try
    {
        const CWaitCursor wait;
        vStoreFile(sPath);
    }
    catch (const CException& error)
    {
        ReportSaveLoadException(sPath, error, true);
        return false;
    }
    SetModifiedFlag(false);
    return true;
}

bool CDocument::DoSave(const QString& sPath, bool bReplace)
{
    QString sTarget = sPath;
    if (sTarget.isEmpty())
    {
        SFileDialog options{.sInitialPath = sProposeFileName(m_pTemplate ? m_pTemplate->Type().sExtension : QString()),
                            .sTitle = bReplace ? IDS_SAVE_FILE : IDS_SAVE_FILE_COPY};
        if (m_pTemplate)
            options.filters.push_back(m_pTemplate->Filter());
        options.filters.push_back(AllFilesFilter());
        const auto choice = AskSaveFile(options);
        if (!choice)
            return false;
        sTarget = choice->sPath;
    }
    if (!OnSaveDocument(sTarget))
        return false;
    if (bReplace)
        SetPathName(sTarget);
    return true;
}

bool CDocument::DoFileSave()
{
    return DoSave(QFileInfo(m_strPathName).isWritable() ? m_strPathName : QString());
}

bool CDocument::SaveModified()
{
    if (!IsModified())
        return true;
    const Answer answer =
        Ask(IDS_ASK_TO_SAVE.Format(m_strTitle.isEmpty() ? IDS_UNTITLED.sText() : m_strTitle), Buttons::YesNoCancel);
    return answer == Answer::No || (answer == Answer::Yes && DoFileSave());
}

bool CDocument::CanCloseFrame(CFrameWnd& frame)
{
    return bHasOtherFrame(frame) || SaveModified();
}

bool CDocument::bHasOtherFrame(const CFrameWnd& frame) const
{
    return std::ranges::any_of(
        m_views, [&](const CView* pView) { return pView->GetParentFrame() && pView->GetParentFrame() != &frame; });
}

void CDocument::OnCloseDocument()
{
    emit closing();
    while (CFrameWnd* pFrame = pGetFrame())
        pFrame->DestroyWindow();
    if (m_pTemplate)
        m_pTemplate->vDestroy(*this);
}

void CDocument::ReportSaveLoadException(const QString& sPath, const CException& error, bool bSaving)
{
    if (dynamic_cast<const CFileException*>(&error))
        vWarn(error.sMessage());
    else if (!error.sMessage().isEmpty())
        vWarn(
            sFormat("%s\n%s\n%s", bSaving ? IDS_FAILED_TO_SAVE_DOC : IDS_FAILED_TO_OPEN_DOC, sPath, error.sMessage()));
}

QString CDocument::sProposeFileName(const QString& sExtension) const
{
    if (!m_strPathName.isEmpty())
        return m_strPathName;
    static const QRegularExpression wordEnd(R"([ #%;/\\])");
    return m_strTitle.left(m_strTitle.indexOf(wordEnd)) + sExtension;
}

void CDocument::vMapCommands()
{
    On(Command::Close, [this] {
        if (CFrameWnd* pFrame = pGetFrame())
            pFrame->Window().close();
    });
    On(Command::Save, &CDocument::OnFileSave);
    On(Command::SaveAs, &CDocument::OnFileSaveAs);
}

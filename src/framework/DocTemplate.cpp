#include "framework/DocTemplate.h"

#include "framework/Document.h"
#include "framework/MDIFrameWnd.h"
#include "framework/WinApp.h"

#include <algorithm>

CDocTemplate::CDocTemplate(SDocType type) : m_type(std::move(type)) {}

CDocTemplate::~CDocTemplate()
{
    CloseAllDocuments();
}

std::vector<CDocument*> CDocTemplate::Documents() const
{
    std::vector<CDocument*> documents;
    for (const auto& pDocument : m_documents)
        documents.push_back(pDocument.get());
    return documents;
}

CDocument* CDocTemplate::pFindDocument(const QString& sPath) const
{
    const auto found = std::ranges::find_if(
        m_documents, [&](const auto& pDocument) { return bIsSameFile(pDocument->GetPathName(), sPath); });
    return found == m_documents.end() ? nullptr : found->get();
}

CDocument* CDocTemplate::OpenDocumentFile(const QString& sPath, bool bMakeVisible)
{
    if (!m_type.document)
        return nullptr;
    CDocument* pDocument = CreateNewDocument();
    if (sPath.isEmpty())
        SetDefaultTitle(*pDocument);
    if (!(sPath.isEmpty() ? pDocument->OnNewDocument() : pDocument->OnOpenDocument(sPath)))
    {
        vDestroy(*pDocument);
        return nullptr;
    }
    if (!sPath.isEmpty())
        pDocument->SetPathName(sPath);
    pOpenFrame(*pDocument, bMakeVisible);
    return pDocument;
}

CDocument* CDocTemplate::CreateNewDocument()
{
    return AddDocument(m_type.document());
}

CDocument* CDocTemplate::AddDocument(std::unique_ptr<CDocument> pDocument)
{
    pDocument->m_pTemplate = this;
    return m_documents.emplace_back(std::move(pDocument)).get();
}

void CDocTemplate::SetDefaultTitle(CDocument& document)
{
    document.SetTitle(m_type.sName + QString::number(++m_iUntitled));
}

CMDIChildWnd* CDocTemplate::pOpenFrame(CDocument& document, bool bMakeVisible)
{
    CMDIChildWnd* pFrame = (m_type.frame ? m_type.frame() : pMake<CMDIChildWnd>()).release();
    if (!m_type.sIcon.isEmpty())
        pFrame->setWindowIcon(Icon(m_type.sIcon));
    CWinApp::pGet()->GetMainWnd()->vAddChild(*pFrame);
    pFrame->vLoadFrame(document);
    if (bMakeVisible)
        pFrame->ActivateFrame();
    return pFrame;
}

std::unique_ptr<CDocument> CDocTemplate::pCreateDetached()
{
    auto pDocument = m_type.document();
    pDocument->m_pTemplate = this;
    return pDocument;
}

bool CDocTemplate::SaveAllModified()
{
    // A question dispatches events, during which documents can come and go.
    const auto documents = Documents();
    return std::ranges::all_of(std::vector<QPointer<CDocument>>(documents.begin(), documents.end()),
                               [](CDocument* pDocument) { return !pDocument || pDocument->SaveModified(); });
}

void CDocTemplate::CloseAllDocuments()
{
    while (!m_documents.empty())
        m_documents.back()->OnCloseDocument();
}

void CDocTemplate::vDestroy(CDocument& document)
{
    const auto found = std::ranges::find(m_documents, &document, &std::unique_ptr<CDocument>::get);
    if (found == m_documents.end())
        return;
    // Out of the list first: its destructor may dispatch events while it waits for a worker.
    const auto pDocument = std::move(*found);
    m_documents.erase(found);
}

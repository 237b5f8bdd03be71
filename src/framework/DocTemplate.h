#pragma once

#include "framework/FileDialog.h"
#include "framework/Menu.h"

#include <functional>
#include <memory>

class CDocument;
class CMDIChildWnd;
class CView;

/// The factory of a class, for SDocType.
template <class T>
std::unique_ptr<T> pMake()
{
    return std::make_unique<T>();
}

/// What describes a kind of document. One that only lends its filter to file dialogs has no factories.
struct SDocType
{
    int iID = 0;         ///< Its number, which is also its help context.
    QString sName;       ///< "UVWave"; a new document is titled with this and a number.
    QString sFilterName; ///< "UV Wavelength Scan Files (*.uds)"
    QString sExtension;  ///< ".UDS"
    QString sLongName;   ///< "UV Wavelength Scan"
    QString sIcon;       ///< See Icon.
    CMenuItems menu;     ///< The menu bar while one of its windows is active.
    std::function<std::unique_ptr<CDocument>()> document;
    std::function<std::unique_ptr<CMDIChildWnd>()> frame;
    std::function<std::unique_ptr<CView>()> view;
};

/// Opens the documents of one kind in windows of the main frame, and owns them until they close.
class CDocTemplate
{
public:
    explicit CDocTemplate(SDocType type);
    virtual ~CDocTemplate();

    const SDocType& Type() const { return m_type; }
    SFileFilter Filter() const { return {m_type.sFilterName, m_type.sExtension}; }
    /// In the order they were opened.
    std::vector<CDocument*> Documents() const;
    CDocument* pFindDocument(const QString& sPath) const;

    /// Opens the file in a new window, or a new document for an empty path. Null when that failed; the user knows.
    virtual CDocument* OpenDocumentFile(const QString& sPath, bool bMakeVisible = true);

    // The steps of that, for callers who fill a document themselves.

    /// An empty document that the template owns.
    CDocument* CreateNewDocument();
    CDocument* AddDocument(std::unique_ptr<CDocument> pDocument);
    void SetDefaultTitle(CDocument& document);
    /// Makes the window of a filled document and gives its views their initial update.
    CMDIChildWnd* pOpenFrame(CDocument& document, bool bMakeVisible = true);

    /// An empty document of this kind for work without a window. The caller owns it; the template does not list it.
    std::unique_ptr<CDocument> pCreateDetached();

    /// Stops at the first document that refuses.
    bool SaveAllModified();
    /// Without any question.
    void CloseAllDocuments();

private:
    friend class CDocument;
    void vDestroy(CDocument& document);

    SDocType m_type;
    std::vector<std::unique_ptr<CDocument>> m_documents;
    int m_iUntitled = 0;
};

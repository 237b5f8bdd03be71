#pragma once

#include "framework/Archive.h"
#include "framework/CommandTarget.h"
#include "framework/File.h"

#include <QObject>

class CDocTemplate;
class CFrameWnd;
class CView;

/// Data with a title, a path and any number of views. A document with a window belongs to its template; one without,
/// or one whose view sits in a dialog, is an ordinary object of whoever made it.
class CDocument : public QObject, public CCmdTarget
{
    Q_OBJECT

public:
    CDocument() = default;
    ~CDocument() override;

    const QString& GetTitle() const { return m_strTitle; }
    /// Also titles the document's frames.
    virtual void SetTitle(const QString& sTitle);
    const QString& GetPathName() const { return m_strPathName; }
    /// Also makes the file's name the title.
    virtual void SetPathName(const QString& sPath, bool bAddToRecentFiles = true);
    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool bModified = true) { m_bModified = bModified; }
    /// Null for a document that no template made or took.
    CDocTemplate* GetDocTemplate() const { return m_pTemplate; }

    /// False while the data are not all there, because their measurement was cut short or is still going on. The
    /// prints of the document's tables and graphs then say so.
    virtual bool bIsComplete() const { return true; }

    /// In the order they were attached.
    const std::vector<CView*>& Views() const { return m_views; }
    template <class View>
    View* pFindView() const
    {
        for (CView* pView : m_views)
            if (auto* pFound = dynamic_cast<View*>(pView))
                return pFound;
        return nullptr;
    }
    /// The frame of the first view that has one.
    CFrameWnd* pGetFrame() const;
    bool bHasOtherFrame(const CFrameWnd& frame) const;
    /// Calls OnUpdate of every view but the sender.
    void UpdateAllViews(CView* pSender = nullptr, int iHint = 0);
    /// After the analyst has changed the data, the results or the settings: marks the document modified, so that
    /// closing it asks, and shows the change in the views as UpdateAllViews does.
    void vChanged(CView* pSender = nullptr, int iHint = 0);

    /// Reads or writes the content; throws CException. A document without a file of its own refuses both.
    virtual void Serialize(CArchive& archive);
    virtual void DeleteContents() {}
    /// Serialize, with the file or bytes opened for it. Loading empties the document first. All throw CException.
    void vLoadFile(const QString& sPath);
    void vStoreFile(const QString& sPath);
    void vLoadBytes(const QByteArray& bytes);
    QByteArray StoreBytes();

    // The standard sequences. Each reports its own failure to the user and then answers false.

    virtual bool OnNewDocument();
    /// Leaves the document empty on failure. The caller sets the path.
    virtual bool OnOpenDocument(const QString& sPath);
    /// Leaves the old file whole on failure. The caller sets the path.
    virtual bool OnSaveDocument(const QString& sPath);
    /// Asks for the name if sPath is empty. With bReplace the document takes the name.
    virtual bool DoSave(const QString& sPath, bool bReplace = true);
    /// Saves under the document's path, or asks for one if it has none or that file is read-only.
    bool DoFileSave();
    /// Asks whether to save changes, and does. False keeps the document open.
    virtual bool SaveModified();
    /// SaveModified, if this is the document's last frame.
    virtual bool CanCloseFrame(CFrameWnd& frame);
    /// The session ends with no one to ask: the unsaved work goes where the next start offers it, as a crash would
    /// leave it but with all that was done to it since. With bLetGo the document is about to close without a question,
    /// and leaves that behind it. What cannot be written stays as it was kept before.
    virtual void vKeepForNextStart(bool /*bLetGo*/) {}
    /// Destroys the frames without a question, and the document too if a template owns it.
    virtual void OnCloseDocument();
    virtual void ReportSaveLoadException(const QString& sPath, const CException& error, bool bSaving);

    /// The name that DoSave proposes: the path, or else the title's first word with the extension.
    QString sProposeFileName(const QString& sExtension) const;

signals:
    /// The document is about to close; it is still whole.
    void closing();

protected:
    /// Close, Save and Save As.
    void vMapCommands() override;
    virtual void OnFileSave() { DoFileSave(); }
    virtual void OnFileSaveAs() { DoSave({}); }

    QString m_strTitle;
    QString m_strPathName;

private:
    friend class CDocTemplate;
    friend class CView;

    CDocTemplate* m_pTemplate = nullptr;
    std::vector<CView*> m_views;
    bool m_bModified = false;
};

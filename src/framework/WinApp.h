#pragma once

#include "framework/CommandTarget.h"
#include "framework/DocTemplate.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <memory>

class CMDIFrameWnd;

/// Help contexts are a base plus the number of the command, document type or dialog.
inline constexpr int kHelpBaseCommand = 0x10000;
inline constexpr int kHelpBaseResource = 0x20000;

/// The application object: templates, main window, recent files and the idle pass. One exists at a time, beside the
/// QApplication, so each test can have a fresh one.
class CWinApp : public QObject, public CCmdTarget
{
public:
    CWinApp();
    ~CWinApp() override;

    /// Null in a program or test that has none.
    static CWinApp* pGet();

    /// InitInstance, the event loop until the main window closes, ExitInstance. Answers the exit code.
    int Run();
    /// The depth of the event loops at which the program runs when no dialog or wait has one of its own.
    int iMainLoopLevel() const { return m_iMainLoopLevel; }
    /// False ends the program.
    virtual bool InitInstance() = 0;
    /// Closes the documents that are left, without a question, and destroys the main window.
    virtual int ExitInstance();
    /// Runs shortly after the thread has done something and fallen idle, never when nothing happens. Updates toolbars.
    virtual void OnIdle();
    /// Opens the guide; context 0 is its first page.
    virtual void WinHelp(int iContext) = 0;
    /// Whether WinHelp opens a topic of its own for the context, rather than the first page or nothing.
    virtual bool bHasHelpTopic(int iContext) const = 0;

    CMDIFrameWnd* GetMainWnd() const { return m_pMainWnd.get(); }
    void SetMainWnd(std::unique_ptr<CMDIFrameWnd> pMainWnd);

    /// Registers a template: files are matched against it, and its documents are asked at exit.
    CDocTemplate* AddDocTemplate(std::unique_ptr<CDocTemplate> pTemplate);
    /// In the order they were registered.
    std::vector<CDocTemplate*> Templates() const;
    CDocument* pFindOpenDocument(const QString& sPath) const;

    /// Activates the file's window if it is open; else opens it with the first template of its extension.
    virtual CDocument* OpenDocumentFile(const QString& sPath);
    bool SaveAllModified();
    void CloseAllDocuments();

    /// Starts keeping that many recent files, and reads them from the settings.
    void LoadStdProfileSettings(int iRecentFiles);
    /// The latest first. Every change is saved at once.
    const QStringList& RecentFiles() const { return m_recentFiles; }
    void AddToRecentFileList(const QString& sPath);
    void vRemoveRecentFile(const QString& sPath);
    /// Opens an entry, counted from 0, and drops it if that fails.
    virtual void OnOpenRecentFile(int iIndex);

    /// While another program holds an object that keeps the program running, closing the main window closes the
    /// documents and hides it; the program ends when the last such object goes.
    bool bIsHeldByClients() const { return m_iClientHolds > 0; }

protected:
    /// Open, Print Setup, Exit and the help index.
    void vMapCommands() override;
    virtual void OnFileOpen();

private:
    friend class CAppHold;
    void vSaveRecentFiles() const;

    std::vector<std::unique_ptr<CDocTemplate>> m_templates;
    std::unique_ptr<CMDIFrameWnd> m_pMainWnd;
    QStringList m_recentFiles;
    int m_iMaxRecentFiles = 0;
    QTimer m_idleTimer;
    bool m_bJustIdled = false;
    int m_iClientHolds = 0;
    int m_iMainLoopLevel = 0;
};

/// Keeps the program running while it lives, as a member of an object that other programs create.
class CAppHold
{
public:
    CAppHold();
    ~CAppHold();
    CAppHold(const CAppHold&) = delete;
    CAppHold& operator=(const CAppHold&) = delete;
};

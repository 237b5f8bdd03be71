#include "report/ReportLink.h"

#include "framework/Document.h"
#include "framework/MDIFrameWnd.h"
#include "framework/WinApp.h"
#include "libs/utility/MsgBox.h"
#include "report/HPLCDdeServer.h"
#include "report/MacroDocument.h"

#include <QDir>
#include <QSettings>
#include <QTimer>
#include <sys/file.h>

using namespace std::chrono_literals;

namespace
{
constexpr auto kDefaultTimeOut = 200s;
constexpr auto kPauseAfterFailure = 5s;
constexpr auto kPollPeriod = 100ms;

/// Bounds both the wait for the lock and the data system's silence.
CClock::Duration ReadTimeOut()
{
    const QSettings ini(sJoinPath(sFolder(Folder::Program), "WENDRIK.INI"), QSettings::IniFormat);
    bool bNumber = false;
    const int iSeconds = ini.value("DDE/OffLineReprocTimeOut").toInt(&bNumber);
    return bNumber && iSeconds >= 0 ? std::chrono::seconds(iSeconds) : kDefaultTimeOut;
}

void vShowError(const QString& sText)
{
    ShowMessage(sText, MessageIcon::Error, Buttons::Ok, "Recalculation Error");
}

CMDIFrameWnd* pMainWindow()
{
    return CWinApp::pGet() ? CWinApp::pGet()->GetMainWnd() : nullptr;
}

/// One report, from the wait for the lock to its end.
struct SRun
{
    explicit SRun(SReportThreadParam started)
        : report(std::move(started)), pDocument(report.pView ? report.pView->GetDocument() : nullptr)
    {
        vMarkDocument(true);
    }
    SRun(const SRun&) = delete;
    ~SRun() { vMarkDocument(false); }

    void vMarkDocument(bool bRunning) const
    {
        if (pDocument && report.pbReportRunning)
            *report.pbReportRunning = bRunning;
    }

    SReportThreadParam report;
    QPointer<CDocument> pDocument;
    CClock::Duration timeOut = ReadTimeOut();
    CClock::TimePoint deadline = CClock::Now() + timeOut; ///< Of the wait for the lock, or of the pause.
    QString sLockPath;
    std::unique_ptr<QFile> pLock;             ///< Closing it releases it.
    QString sWhyNoLock;                       ///< Why the lock could not even be opened.
    std::shared_ptr<SPendingReport> pPending; ///< Null until the lock is held.
    bool bLaunchFailed = false;
    bool bCloseWindow = false;
};

/// Takes a report through its stages. None of them blocks, so a timer does what would otherwise need a thread, and
/// the windows, the server and the report are never touched from two threads.
class CReportLink
{
public:
    CReportLink()
    {
        m_timer.setInterval(kPollPeriod);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { m_pRun->pPending ? vAwaitDataSystem() : vAwaitLock(); });
    }

    bool bIsBusy() const { return m_pRun != nullptr; }

    bool bCloseAfter(const CView& view)
    {
        if (!m_pRun || m_pRun->report.pView != &view)
            return false;
        m_pRun->bCloseWindow = true;
        return true;
    }

    void vStart(SReportThreadParam report)
    {
        m_pRun = std::make_unique<SRun>(std::move(report));
        const QString sLockFolder = sJoinPath(sFolder(Folder::Program), "RPT");
        QDir().mkpath(sLockFolder);
        m_pRun->sLockPath = sJoinPath(sLockFolder, "MUTEXT");
        m_timer.start();
    }

private:
    // A message is always a stage's last act: while it is up, anything may happen to the run.

    void vAwaitLock()
    {
        SRun& run = *m_pRun;
        if (!run.pLock && run.timeOut > 0s && run.sWhyNoLock.isEmpty())
        {
            try
            {
                run.pLock = pOpenOwnFile(run.sLockPath, QIODevice::ReadWrite);
            }
            catch (const CFileException& error)
            {
                run.sWhyNoLock = error.sMessage();
            }
        }
        const bool bMayTry = run.timeOut > 0s && run.pLock;
        if (!run.report.pView)
            vEnd();
        else if (bMayTry && flock(run.pLock->handle(), LOCK_EX | LOCK_NB) == 0)
            vLaunch();
        else if (!bMayTry || CClock::Now() >= run.deadline)
            vEnd(sWithCause("Error getting exclusive access to third party software.", CException(run.sWhyNoLock)));
    }

    void vLaunch()
    {
        const QString sName = m_pRun->report.sDDEDocument;
        if (CMDIFrameWnd* pMain = pMainWindow())
            pMain->SetMessageText(sFormat("Executing DDE document: %s...", sName));
        m_pRun->pPending = std::make_shared<SPendingReport>();
        m_pRun->pPending->pView = m_pRun->report.pView;
        m_server.vSetPendingReport(m_pRun->pPending);

        QString sWhyRefused;
        const LaunchResult result = LaunchDDEDocument(sName, &sWhyRefused);
        if (result == LaunchResult::Started)
            return;
        m_pRun->bLaunchFailed = true;
        m_pRun->deadline = CClock::Now() + kPauseAfterFailure;
        vDDETrace(sFormat("Shell Execute Error, code = %d", int(result)));
        QString sText = "Unable to execute DDE Program. Document: " + sMacroDocumentPath(sName);
        if (result == LaunchResult::Refused)
            sText += "\n" + sWhyRefused;
        CMsgBox(MessageIcon::Warning).iShow(sText);
    }

    void vAwaitDataSystem()
    {
        const SPendingReport& pending = *m_pRun->pPending;
        const bool bAbandoned = !pending.pView && pending.conversations.empty();
        if (m_pRun->bLaunchFailed ? CClock::Now() >= m_pRun->deadline : pending.bFetched || bAbandoned)
            vEnd();
        else if (!m_pRun->bLaunchFailed && pending.GetIdleSpan() >= m_pRun->timeOut)
        {
            for (CReportConv* pConversation : std::vector(pending.conversations))
                pConversation->vDisconnect();
            vEnd("Recalc report query timed out.");
        }
    }

    /// The lock is released before the message, which may stay up for hours beside an unattended series.
    void vEnd(const QString& sError = {})
    {
        m_timer.stop();
        if (const CView* pView = m_pRun->report.pView; pView && m_pRun->bCloseWindow)
            QTimer::singleShot(0, &pView->GetParentFrame()->Window(), &QWidget::close);
        const bool bLaunched = m_pRun->pPending != nullptr;
        m_pRun.reset();
        if (CMDIFrameWnd* pMain = pMainWindow(); pMain && bLaunched)
        {
            pMain->SetMessageText({});
            pMain->raise();
        }
        if (!sError.isEmpty())
            vShowError(sError);
    }

    CHPLCDdeServer m_server;
    std::unique_ptr<SRun> m_pRun;
    QTimer m_timer;
};

std::weak_ptr<CReportLink>& TheLink()
{
    static std::weak_ptr<CReportLink> pLink;
    return pLink;
}
} // namespace

void vStartDDEReport(SReportThreadParam report)
{
    const auto pLink = TheLink().lock();
    if (!pLink || !Automation::bIsRunning())
    {
        vShowError("The report cannot be sent: the links to other programs are off.\n"
                   "They need a D-Bus session bus, and only one running copy of the program can have them.");
    }
    else if (!pLink->bIsBusy())
        pLink->vStart(std::move(report));
}

bool bIsDDEReportRunning()
{
    const auto pLink = TheLink().lock();
    return pLink && pLink->bIsBusy();
}

bool bCloseAfterReport(const CView& view)
{
    const auto pLink = TheLink().lock();
    return pLink && pLink->bCloseAfter(view);
}

std::shared_ptr<void> pOpenReportLink()
{
    auto pLink = std::make_shared<CReportLink>();
    TheLink() = pLink;
    return pLink;
}

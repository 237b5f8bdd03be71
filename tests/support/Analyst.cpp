#include "support/Analyst.h"

#include "framework/Dialog.h"
#include "framework/MDIFrameWnd.h"
#include "framework/WinApp.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProgressDialog>

#include <gtest/gtest.h>

namespace
{
constexpr int kLookIntervalMs = 2;
/// A dialog may be about to close by itself.
constexpr int kLooksOfGrace = 1500;

std::string Describe(QWidget& dialog)
{
    return (dialog.windowTitle() + ": " + sVisibleText(dialog)).toStdString();
}

CMDIFrameWnd& MainWindow()
{
    return *CWinApp::pGet()->GetMainWnd();
}

/// A message that waits for no answer, which a person reads and closes all the same.
QDialog* pNotice()
{
    for (QWidget* pWindow : QApplication::topLevelWidgets())
        if (auto* pBox = qobject_cast<QMessageBox*>(pWindow); pBox && pBox->isVisible() && !pBox->isModal())
            return pBox;
    return nullptr;
}
} // namespace

CAnalyst::CAnalyst()
{
    // Queued, because a timer does not fire again inside its own slot, and a step can open a further dialog.
    QObject::connect(
        &m_timer, &QTimer::timeout, &m_timer, [this] { vLook(); }, Qt::QueuedConnection);
    m_timer.start(kLookIntervalMs);
}

CAnalyst::~CAnalyst()
{
    for (const SStep& step : m_steps)
        ADD_FAILURE() << "Never got to: " << step.sDescription.toStdString();
}

void CAnalyst::vFinishSteps()
{
    if (!m_busy.empty() || WaitUntil([this] { return m_steps.empty(); }, 30))
        return;
    ADD_FAILURE() << "Never got to: " << m_steps.front().sDescription.toStdString();
    m_steps.clear();
}

bool CAnalyst::WaitUntil(const std::function<bool()>& condition, int iSeconds)
{
    QElapsedTimer waited;
    waited.start();
    while (!condition())
    {
        if (waited.hasExpired(iSeconds * 1000))
        {
            ADD_FAILURE() << "Waited in vain";
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

bool CAnalyst::Enabled(Command id)
{
    return MainWindow().CommandState(id).bEnabled;
}

bool CAnalyst::Checked(Command id)
{
    return MainWindow().CommandState(id).checked.value_or(false);
}

void CAnalyst::vRun(Command id)
{
    EXPECT_TRUE(MainWindow().bRunCommand(id)) << "Disabled: " << CommandInfo(id).pText;
}

CDocument* CAnalyst::pOpen(const QString& sPath)
{
    return CWinApp::pGet()->OpenDocumentFile(sPath);
}

void CAnalyst::vLook()
{
    while (!m_steps.empty() && m_steps.front().ready && m_steps.front().ready())
        m_steps.pop_front();

    if (QWidget* pPopup = QApplication::activePopupWidget();
        pPopup && m_improvise && !std::ranges::count(m_busy, pPopup))
        return vAct(m_improvise, *pPopup);

    auto* pDialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // A notice is left aside, as a person leaves it, while dialogs are still to come.
    if (!pDialog && (m_steps.empty() || m_steps.front().bForMessageBox))
        pDialog = pNotice();
    if (!pDialog || qobject_cast<QProgressDialog*>(pDialog) || std::ranges::count(m_busy, pDialog) > 0)
    {
        m_iLooksAtUnexpected = 0;
        return;
    }
    const bool bIsMessage = qobject_cast<QMessageBox*>(pDialog);
    // F1 in every dialog of the program opens a topic of its own.
    if (const auto* pOwn = dynamic_cast<const CDialog*>(pDialog);
        pOwn && CWinApp::pGet() && !pDialog->property("helpLookedAt").toBool())
    {
        pDialog->setProperty("helpLookedAt", true);
        if (!CWinApp::pGet()->bHasHelpTopic(pOwn->iGetHelpContext()))
            ADD_FAILURE() << "No help topic for the dialog " << Describe(*pDialog);
    }
    if (!m_steps.empty() && m_steps.front().act && m_steps.front().bForMessageBox == bIsMessage)
    {
        const SStep step = std::move(m_steps.front());
        m_steps.pop_front();
        m_iLooksAtUnexpected = 0;
        return vAct(step.act, *pDialog);
    }
    if (m_improvise)
        return vAct(m_improvise, *pDialog);
    const int iGrace = m_steps.empty() ? kLooksOfGrace : 10 * kLooksOfGrace;
    if (!bIsMessage && ++m_iLooksAtUnexpected < iGrace)
        return;
    ADD_FAILURE() << "Unexpected " << (bIsMessage ? "message " : "dialog ") << Describe(*pDialog);
    m_iLooksAtUnexpected = 0;
    m_steps.clear();
    pDialog->done(QDialog::Rejected);
}

void CAnalyst::vAct(const std::function<void(QWidget&)>& act, QWidget& window)
{
    m_busy.push_back(&window);
    act(window);
    m_busy.pop_back();
}

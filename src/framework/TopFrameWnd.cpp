#include "framework/TopFrameWnd.h"
#include "framework/TextFit.h"

#include "framework/DocTemplate.h"
#include "framework/Document.h"
#include "framework/HelpTopic.h"
#include "framework/Strings.h"
#include "framework/ToolBar.h"
#include "framework/WinApp.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QStatusBar>
#include <QToolButton>

namespace
{
bool g_bRunningCommand = false;

/// Keys and clicks that have piled up are posted together. A later one must not run inside the dialog or the wait of an
/// earlier one, whose window it could close.
bool bIsBusy()
{
    return g_bRunningCommand || QApplication::activeModalWidget();
}
} // namespace

CTopFrameWnd::CTopFrameWnd() : CFrameWnd(*static_cast<QWidget*>(this))
{
    setWindowTitle(IDS_APP_TITLE);
    setContextMenuPolicy(Qt::NoContextMenu);
    SetMessageText({});
    vCreateAccelerators();
}

CTopFrameWnd::~CTopFrameWnd()
{
    vSetContextHelp(false);
}

void CTopFrameWnd::ActivateFrame()
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    vSetFrameActive(true);
}

std::vector<CCmdTarget*> CTopFrameWnd::FrameRoute()
{
    if (CWinApp::pGet())
        return {this, CWinApp::pGet()};
    return {this};
}

void CTopFrameWnd::SetMenu(const CMenuItems& menu)
{
    if (menu == m_menu)
        return;
    m_menu = menu;
    vRebuildMenuBar();
}

bool CTopFrameWnd::bRemoveMenuItem(Command id, bool bWithSeparator)
{
    const bool bRemoved = ::bRemoveMenuItem(m_menu, id, bWithSeparator);
    if (bRemoved)
        vRebuildMenuBar();
    return bRemoved;
}

void CTopFrameWnd::SetMessageText(const QString& sText)
{
    statusBar()->showMessage(sText.isEmpty() ? IDS_IDLE_MESSAGE.sText() : sShortened(sText, kMostInStatus));
}

void CTopFrameWnd::vPostCommand(Command id)
{
    const bool bForHelp = m_bContextHelp;
    vSetContextHelp(false);
    QTimer::singleShot(0, this, [this, id, bForHelp] {
        if (bForHelp)
            CWinApp::pGet()->WinHelp(kHelpBaseCommand + static_cast<int>(id));
        else if (!bIsBusy())
        {
            const QScopedValueRollback running(g_bRunningCommand, true);
            bRunCommand(id);
        }
    });
}

void CTopFrameWnd::vUpdateCommandState()
{
    for (QToolBar* pBar : findChildren<QToolBar*>(Qt::FindDirectChildrenOnly))
        if (auto* pCommandBar = dynamic_cast<CToolBar*>(pBar); pCommandBar && !pBar->isHidden())
            pCommandBar->vUpdateState();
}

void CTopFrameWnd::vMapCommands()
{
    On(Command::StatusBar, [this] { statusBar()->setVisible(statusBar()->isHidden()); }).Checked([this] {
        return !statusBar()->isHidden();
    });
    if (!CWinApp::pGet())
        return;
    On(Command::Help, [this] { CWinApp::pGet()->WinHelp(iHelpContext()); }).InPreview();
    On(Command::ContextHelp, [this] { vSetContextHelp(true); }).InPreview();
}

void CTopFrameWnd::vSetContent(QWidget* pContent)
{
    setCentralWidget(pContent);
}

int CTopFrameWnd::iHelpContext() const
{
    if (const HelpTopic topic = HelpTopicAt(focusWidget()); topic != HelpTopic::None)
        return kHelpBaseResource + static_cast<int>(topic);
    const CDocument* pDocument = GetActiveDocument();
    return pDocument && pDocument->GetDocTemplate() ? kHelpBaseResource + pDocument->GetDocTemplate()->Type().iID : 0;
}

bool CTopFrameWnd::event(QEvent* pEvent)
{
    if (pEvent->type() == QEvent::StatusTip)
    {
        SetMessageText(static_cast<QStatusTipEvent*>(pEvent)->tip());
        return true;
    }
    // A key whose command nobody here handles belongs to the widget that has the focus.
    if (pEvent->type() == QEvent::ShortcutOverride)
        for (const auto& [pShortcut, commands] : m_accelerators)
            pShortcut->setEnabled(std::ranges::any_of(commands, [this](Command id) { return bHasHandler(id); }));
    return QMainWindow::event(pEvent);
}

bool CTopFrameWnd::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (!m_bContextHelp || !pWatched->isWidgetType())
        return false;
    if (pEvent->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(pEvent)->key() == Qt::Key_Escape)
    {
        vSetContextHelp(false);
        return true;
    }
    if (pEvent->type() != QEvent::MouseButtonPress || qobject_cast<QMenuBar*>(pWatched) ||
        qobject_cast<QMenu*>(pWatched))
        return false;
    if (const auto* pButton = qobject_cast<QToolButton*>(pWatched); pButton && pButton->defaultAction())
        vPostCommand(CommandOf(*pButton->defaultAction()));
    else
    {
        vSetContextHelp(false);
        vPostCommand(Command::Help);
    }
    return true;
}

void CTopFrameWnd::closeEvent(QCloseEvent* pEvent)
{
    pEvent->setAccepted(OnClose());
}

void CTopFrameWnd::vRebuildMenuBar()
{
    for (const QAction* pAction : menuBar()->actions())
        pAction->menu()->deleteLater();
    menuBar()->clear();
    for (const SMenuItem& popup : m_menu)
    {
        // Filled each time it opens, so that states and lists are current and a change of window costs little.
        QMenu* pMenu = menuBar()->addMenu(popup.sText);
        connect(pMenu, &QMenu::aboutToShow, this, [this, pMenu, items = popup.items] {
            pMenu->clear();
            qDeleteAll(pMenu->findChildren<QMenu*>(Qt::FindDirectChildrenOnly));
            vFillMenu(*pMenu, items);
        });
    }
}

void CTopFrameWnd::vFillMenu(QMenu& menu, const CMenuItems& items)
{
    for (const SMenuItem& item : items)
    {
        if (item.bIsPopup())
            vFillMenu(*menu.addMenu(item.sText), item.items);
        else if (item.id == Command::RecentFiles)
            vListRecentFiles(menu);
        else if (item.id == Command::WindowList)
            vListWindows(menu);
        else if (item.id == Command::Separator)
            menu.addSeparator();
        else
        {
            QAction* pAction = pCreateAction(item, &menu);
            vShowState(*pAction, CommandState(item.id));
            connect(pAction, &QAction::triggered, this, [this, id = item.id] { vPostCommand(id); });
            menu.addAction(pAction);
        }
    }
}

void CTopFrameWnd::vListRecentFiles(QMenu& menu)
{
    const QStringList files = CWinApp::pGet()->RecentFiles();
    if (files.isEmpty())
        menu.addAction(CommandInfo(Command::RecentFiles).pText)->setEnabled(false);
    for (int i = 0; i < files.size(); ++i)
    {
        QAction* pAction =
            menu.addAction(sFormat("&%d %s", i + 1, sShortened(sFileName(files[i]), kMostInTitle).replace("&", "&&")));
        pAction->setStatusTip(files[i]);
        pAction->setEnabled(CommandState(Command::Open).bEnabled);
        connect(
            pAction, &QAction::triggered, this, [i] { CWinApp::pGet()->OnOpenRecentFile(i); }, Qt::QueuedConnection);
    }
}

void CTopFrameWnd::vCreateAccelerators()
{
    std::map<QKeySequence, std::vector<Command>> commandsByKey;
    for (const SCommandInfo& info : AllCommands())
        for (const QString& sKey : QString(info.pKeys).split("; ", Qt::SkipEmptyParts))
        {
            commandsByKey[QKeySequence(sKey)].push_back(info.id);
            // To Qt, "Enter" is only the key of the numeric pad.
            if (sKey.endsWith("Enter"))
                commandsByKey[QKeySequence(QString(sKey).replace("Enter", "Return"))].push_back(info.id);
        }
    for (const auto& [key, commands] : commandsByKey)
    {
        auto* pShortcut = new QShortcut(key, this, this, [this, commands = commands] {
            const auto found = std::ranges::find_if(commands, [this](Command id) { return CommandState(id).bEnabled; });
            if (found != commands.end())
                vPostCommand(*found);
        });
        m_accelerators.emplace_back(pShortcut, commands);
    }
}

void CTopFrameWnd::vSetContextHelp(bool bOn)
{
    if (std::exchange(m_bContextHelp, bOn) == bOn)
        return;
    if (bOn)
    {
        QApplication::setOverrideCursor(Qt::WhatsThisCursor);
        qApp->installEventFilter(this);
    }
    else
    {
        QApplication::restoreOverrideCursor();
        qApp->removeEventFilter(this);
    }
}

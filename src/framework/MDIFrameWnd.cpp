#include "framework/MDIFrameWnd.h"

#include "framework/Dialog.h"
#include "framework/Document.h"
#include "framework/MessageBox.h"
#include "framework/ResourceString.h"
#include "framework/Strings.h"
#include "framework/WinApp.h"

#include <QApplication>
#include <QDropEvent>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <ranges>

CMDIFrameWnd::CMDIFrameWnd(CMenuItems defaultMenu) : m_defaultMenu(std::move(defaultMenu)), m_pClient(new QMdiArea)
{
    m_pClient->setBackground(palette().window().color().darker(112));
    // A window larger than the workspace, as at a large scale on a small screen, can be scrolled into view.
    m_pClient->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pClient->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_pClient);
    SetMenu(m_defaultMenu);
    m_pClient->installEventFilter(this);
    connect(m_pClient, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* pWindow) {
        // Qt also reports none when the program merely loses the focus.
        if (const auto found = std::ranges::find(m_children, pWindow);
            found != m_children.end() && !pWindow->isHidden())
            vSetActiveFrame(*found);
    });
}

CMDIFrameWnd::~CMDIFrameWnd()
{
    m_pActiveFrame = nullptr;
    m_children.clear();
    delete m_pClient;
}

CDocument* CMDIFrameWnd::GetActiveDocument() const
{
    return m_pActiveFrame ? m_pActiveFrame->GetActiveDocument() : nullptr;
}

CView* CMDIFrameWnd::GetActiveView() const
{
    return m_pActiveFrame ? m_pActiveFrame->GetActiveView() : nullptr;
}

std::vector<CCmdTarget*> CMDIFrameWnd::Route()
{
    return m_pActiveFrame ? m_pActiveFrame->Route() : FrameRoute();
}

void CMDIFrameWnd::vMapCommands()
{
    CTopFrameWnd::vMapCommands();
    const auto hasWindows = [this] { return m_pActiveFrame != nullptr; };
    On(Command::Cascade, [this] { m_pClient->cascadeSubWindows(); }).Enabled(hasWindows);
    On(Command::TileHorizontally, [this] { vTile(Qt::Horizontal); }).Enabled(hasWindows);
    On(Command::TileVertically, [this] { vTile(Qt::Vertical); }).Enabled(hasWindows);
    On(Command::ArrangeIcons, &CMDIFrameWnd::vArrangeIcons).Enabled(hasWindows);
}

bool CMDIFrameWnd::OnClose()
{
    if (m_pActiveFrame && m_pActiveFrame->bIsPreviewing())
    {
        m_pActiveFrame->vEndPreview();
        return false;
    }
    if (!CWinApp::pGet()->SaveAllModified())
        return false;
    CWinApp::pGet()->CloseAllDocuments();
    m_bAwaitingRelease = CWinApp::pGet()->bIsHeldByClients();
    // Hidden, the main window is no longer the last one; closing another window must not end the program.
    QApplication::setQuitOnLastWindowClosed(!m_bAwaitingRelease);
    if (m_bAwaitingRelease)
        hide();
    return !m_bAwaitingRelease;
}

void CMDIFrameWnd::vEndAwaitingRelease()
{
    m_bAwaitingRelease = false;
    QApplication::setQuitOnLastWindowClosed(true);
}

std::vector<CMDIChildWnd*> CMDIFrameWnd::ShownFrames() const
{
    std::vector<CMDIChildWnd*> shown;
    std::ranges::copy_if(m_children, std::back_inserter(shown),
                         [](const QWidget* pChild) { return !pChild->isHidden(); });
    return shown;
}

void CMDIFrameWnd::vListWindows(QMenu& menu)
{
    std::vector<CMDIChildWnd*> listed = ShownFrames();
    const bool bMore = std::ssize(listed) > kListedWindows;
    // The active window is always among them: beyond the first nine it takes the last place.
    if (const auto active = std::ranges::find(listed, m_pActiveFrame); active - listed.begin() >= kListedWindows)
        listed[kListedWindows - 1] = *active;
    listed.resize(std::min(std::ssize(listed), kListedWindows));
    for (int i = 0; i < std::ssize(listed); ++i)
    {
        QAction* pAction = menu.addAction(sFormat("&%d %s", i + 1, listed[i]->windowTitle().replace("&", "&&")));
        pAction->setStatusTip(CommandInfo(Command::WindowList).pPrompt);
        pAction->setCheckable(true);
        pAction->setChecked(listed[i] == m_pActiveFrame);
        connect(pAction, &QAction::triggered, listed[i], &CMDIChildWnd::ActivateFrame, Qt::QueuedConnection);
    }
    // More would run off the screen in columns.
    if (bMore)
    {
        QAction* pMore = menu.addAction(IDS_MORE_WINDOWS);
        pMore->setStatusTip(IDS_MORE_WINDOWS_PROMPT);
        connect(pMore, &QAction::triggered, this, &CMDIFrameWnd::vChooseWindow, Qt::QueuedConnection);
    }
}

void CMDIFrameWnd::vChooseWindow()
{
    CDialog dialog(IDS_SELECT_WINDOW, this, HelpTopic::SelectWindow);
    auto* pList = new QListWidget;
    const std::vector<CMDIChildWnd*> shown = ShownFrames();
    std::vector<QPointer<CMDIChildWnd>> frames;
    int iWidest = 40 * pList->fontMetrics().averageCharWidth();
    for (CMDIChildWnd* pChild : shown)
    {
        auto* pItem = new QListWidgetItem(pChild->windowTitle(), pList);
        pItem->setToolTip(pChild->windowTitle());
        iWidest = std::max(iWidest, pList->fontMetrics().horizontalAdvance(pChild->windowTitle()));
        frames.emplace_back(pChild);
    }
    if (const auto active = std::ranges::find(shown, m_pActiveFrame); active != shown.end())
        pList->setCurrentRow(static_cast<int>(active - shown.begin()));
    // A long name is shown whole: the list grows to it as far as the screen allows and scrolls beyond.
    pList->setTextElideMode(Qt::ElideNone);
    pList->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    const int iRoom = screen()->availableSize().width() * 3 / 4;
    pList->setMinimumSize(std::min(iWidest + 4 * pList->fontMetrics().averageCharWidth(), iRoom),
                          16 * pList->fontMetrics().lineSpacing());
    connect(pList, &QListWidget::itemActivated, &dialog, &QDialog::accept);
    dialog.Form().Add(pList, 1);
    // A window that has closed meanwhile is no longer there to be activated.
    if (dialog.DoModal() && pList->currentRow() >= 0 && frames.at(pList->currentRow()))
        frames.at(pList->currentRow())->ActivateFrame();
}

void CMDIFrameWnd::dragEnterEvent(QDragEnterEvent* pEvent)
{
    if (std::ranges::any_of(pEvent->mimeData()->urls(), &QUrl::isLocalFile))
        pEvent->acceptProposedAction();
}

void CMDIFrameWnd::dropEvent(QDropEvent* pEvent)
{
    // Later, so that a message about a file does not keep the other program's drag waiting.
    QStringList paths;
    for (const QUrl& url : pEvent->mimeData()->urls())
        if (url.isLocalFile())
            paths << url.toLocalFile();
    QTimer::singleShot(0, this, [paths] {
        bForEachFile(paths, [](const QString& sPath) {
            CWinApp::pGet()->OpenDocumentFile(sPath);
            return true;
        });
    });
    pEvent->acceptProposedAction();
}

void CMDIFrameWnd::vAddChild(CMDIChildWnd& child)
{
    constexpr int kCascadeStep = 24;
    constexpr int kCascadeLength = 4;
    child.m_pMainFrame = this;
    // Placed here, because Qt's search for the least overlap takes seconds with many windows.
    const int iOffset = kCascadeStep * static_cast<int>(m_children.size() % kCascadeLength);
    const QSize room = m_pClient->size() - QSize(iOffset, iOffset);
    const QRect place(QPoint(iOffset, iOffset), isVisible() ? child.sizeHint().boundedTo(room) : child.sizeHint());
    child.setGeometry(place);
    m_children.push_back(&child);
    m_pClient->addSubWindow(&child);
    child.hide();
    child.setGeometry(place);
    child.m_placed = child.geometry();
    child.m_wanted = child.sizeHint();
}

void CMDIFrameWnd::vFitPlacedChildren()
{
    for (CMDIChildWnd* pChild : m_children)
    {
        if (pChild->m_placed.isNull() || pChild->geometry() != pChild->m_placed ||
            (pChild->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)))
        {
            pChild->m_placed = {};
            continue;
        }
        const QPoint corner = pChild->m_placed.topLeft();
        const QSize room = m_pClient->size() - QSize(corner.x(), corner.y());
        pChild->setGeometry(QRect(corner, pChild->m_wanted.boundedTo(room).expandedTo(pChild->minimumSizeHint())));
        pChild->m_placed = pChild->geometry();
    }
}

bool CMDIFrameWnd::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_pClient && pEvent->type() == QEvent::Resize)
        vFitPlacedChildren();
    return CTopFrameWnd::eventFilter(pWatched, pEvent);
}

void CMDIFrameWnd::vRemoveChild(CMDIChildWnd& child)
{
    if (std::erase(m_children, &child) == 0 || m_pActiveFrame != &child)
        return;
    const auto stack = m_pClient->subWindowList(QMdiArea::StackingOrder);
    for (QMdiSubWindow* pWindow : stack | std::views::reverse)
    {
        if (const auto found = std::ranges::find(m_children, pWindow);
            found != m_children.end() && !pWindow->isHidden())
        {
            vSetActiveFrame(*found);
            m_pClient->setActiveSubWindow(pWindow);
            return;
        }
    }
    vSetActiveFrame(nullptr);
}

void CMDIFrameWnd::vSetActiveFrame(CMDIChildWnd* pFrame)
{
    if (pFrame == m_pActiveFrame)
        return;
    if (CMDIChildWnd* pOld = std::exchange(m_pActiveFrame, pFrame))
    {
        pOld->vSetFrameActive(false);
        pOld->OnMDIActivate(false);
    }
    const CDocTemplate* pTemplate = GetActiveDocument() ? GetActiveDocument()->GetDocTemplate() : nullptr;
    SetMenu(pTemplate && !pTemplate->Type().menu.empty() ? pTemplate->Type().menu : m_defaultMenu);
    if (pFrame)
    {
        pFrame->OnMDIActivate(true);
        pFrame->vSetFrameActive(true);
    }
}

void CMDIFrameWnd::vTile(Qt::Orientation orientation)
{
    constexpr int kMostStrips = 3;
    std::vector<CMDIChildWnd*> windows;
    std::ranges::copy_if(m_children, std::back_inserter(windows),
                         [](const QWidget* pChild) { return !pChild->isHidden() && !pChild->isMinimized(); });
    const int iCount = static_cast<int>(windows.size());

    // More go into a grid. Not Qt's, which enlarges the main window, beyond the screen too, until they all fit.
    const int iLanes = iCount > kMostStrips ? static_cast<int>(std::sqrt(iCount)) : 1;
    const bool bStacked = orientation == Qt::Horizontal;
    const QSize area = bStacked ? m_pClient->viewport()->size() : m_pClient->viewport()->size().transposed();
    for (int iLane = 0; iLane < iLanes; ++iLane)
    {
        const int iFirst = iCount * iLane / iLanes;
        const int iInLane = iCount * (iLane + 1) / iLanes - iFirst;
        for (int i = 0; i < iInLane; ++i)
        {
            const QPoint place(area.width() * iLane / iLanes, area.height() * i / iInLane);
            const QSize size(area.width() / iLanes, area.height() / iInLane);
            windows[iFirst + i]->showNormal();
            windows[iFirst + i]->setGeometry(bStacked ? QRect(place, size)
                                                      : QRect(place.transposed(), size.transposed()));
        }
    }
}

void CMDIFrameWnd::vArrangeIcons()
{
    QPoint next = m_pClient->viewport()->rect().bottomLeft();
    for (CMDIChildWnd* pChild : m_children)
    {
        if (!pChild->isMinimized())
            continue;
        if (next.x() > 0 && next.x() + pChild->width() > m_pClient->width())
            next = {0, next.y() - pChild->height()};
        pChild->move(next.x(), next.y() - pChild->height());
        next.rx() += pChild->width();
    }
}

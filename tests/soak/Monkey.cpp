#include "soak/Monkey.h"

#include "framework/MDIFrameWnd.h"
#include "framework/View.h"
#include "framework/WinApp.h"
#include "support/Analyst.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <iostream>

namespace
{
/// Counts the moves in a dialog.
int iNextMove(QWidget& dialog)
{
    const int iMove = dialog.property("moves").toInt();
    dialog.setProperty("moves", iMove + 1);
    return iMove;
}

template <class... Classes>
bool bIsAnyOf(const QObject* pObject)
{
    return (dynamic_cast<const Classes*>(pObject) || ...);
}

bool bCanBeUsed(const QWidget* pWidget)
{
    const auto* pList = qobject_cast<const QAbstractItemView*>(pWidget->parent());
    const bool bHasOwnInput = dynamic_cast<const CView*>(pWidget) || (pList && pList->viewport() == pWidget) ||
                              bIsAnyOf<QAbstractButton, QLineEdit, QPlainTextEdit, QComboBox, QTabBar>(pWidget);
    return bHasOwnInput && pWidget->isVisible() && pWidget->isEnabled() && !pWidget->size().isEmpty();
}

void vPressDefault(QWidget& dialog)
{
    for (QPushButton* pButton : dialog.findChildren<QPushButton*>())
        if (pButton->isDefault() && pButton->isVisible() && pButton->window() == &dialog)
            return pButton->click();
}
} // namespace

void CMonkey::vPlay(QWidget& popup)
{
    constexpr int kMostMoves = 24;
    const int iMove = iNextMove(popup);
    if (iMove == 0)
        std::cout << "    in \"" << popup.windowTitle().toStdString() << "\" "
                  << popup.property("text").toString().simplified().toStdString() << std::endl;

    if (auto* pMenu = qobject_cast<QMenu*>(&popup))
        vPlayMenu(*pMenu);
    else if (const auto* pBox = qobject_cast<QMessageBox*>(&popup))
        m_dice.Pick(pBox->buttons())->click();
    else if (!qobject_cast<QDialog*>(&popup) || iMove > kMostMoves || m_dice.bOneIn(20))
        popup.close();
    else if (auto* pFiles = qobject_cast<QFileDialog*>(&popup))
        vPlayFileDialog(*pFiles);
    else if (qobject_cast<QPrintDialog*>(&popup))
        PrintInto(TempPath("printed.pdf")).act(popup);
    else if (m_dice.bOneIn(4))
        vPressDefault(popup);
    else
        vPoke(popup);
}

void CMonkey::vAgree(QWidget& dialog)
{
    constexpr int kMostMoves = 10;
    if (const auto* pBox = qobject_cast<QMessageBox*>(&dialog))
        pBox->buttons().front()->click();
    else if (iNextMove(dialog) < kMostMoves)
        vPressDefault(dialog);
    else
        dialog.close();
}

void CMonkey::vPoke(QWidget& window)
{
    QWidgetList controls = window.findChildren<QWidget*>();
    controls.removeIf(
        [&](const QWidget* pWidget) { return pWidget->window() != window.window() || !bCanBeUsed(pWidget); });
    if (!controls.isEmpty())
        vUse(*m_dice.Pick(controls));
}

Command CMonkey::PickCommand(CMDIFrameWnd& mainFrame, bool bOfWindow)
{
    std::vector<Command> enabled;
    for (const SCommandInfo& info : AllCommands())
        if (info.id != Command::Exit && mainFrame.CommandState(info.id).bEnabled)
            enabled.push_back(info.id);
    std::vector<Command> own = enabled;
    std::erase_if(own, [](Command id) { return CWinApp::pGet()->bHasHandler(id); });
    return m_dice.Pick(bOfWindow && !own.empty() ? own : enabled);
}

void CMonkey::vPlayMenu(QMenu& menu)
{
    QList<QAction*> actions = menu.actions();
    actions.removeIf([](const QAction* pAction) { return !pAction->isEnabled() || pAction->isSeparator(); });
    if (actions.isEmpty() || m_dice.bOneIn(8))
    {
        menu.close();
        return;
    }
    menu.setActiveAction(m_dice.Pick(actions));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, {});
    QCoreApplication::sendEvent(&menu, &enter);
}

void CMonkey::vPlayFileDialog(QFileDialog& dialog)
{
    const QString sFilter =
        dialog.nameFilters().size() > 1 && m_dice.bOneIn(2) ? m_dice.Pick(dialog.nameFilters()) : "";
    QString sPath = TempPath({});
    if (dialog.acceptMode() == QFileDialog::AcceptSave)
        sPath = TempPath(QString("saved%1").arg(m_dice.iBelow(4)));
    else if (dialog.fileMode() != QFileDialog::Directory && !m_files.isEmpty())
    {
        const QString sWanted = dialog.selectedNameFilter().section('*', -1).chopped(1);
        const QStringList suitable = m_files.filter(sWanted, Qt::CaseInsensitive);
        sPath = m_dice.Pick(suitable.isEmpty() || m_dice.bOneIn(4) ? m_files : suitable);
    }
    ChooseFile(sPath, sFilter).act(dialog);
}

void CMonkey::vUse(QWidget& control)
{
    const QPointer<QWidget> pStillThere = &control;
    control.setFocus(Qt::MouseFocusReason);
    if (!pStillThere)
        return;
    if (auto* pButton = qobject_cast<QAbstractButton*>(&control))
        pButton->click();
    else if (auto* pList = qobject_cast<QComboBox*>(&control))
        QTest::keyClick(pList, m_dice.Pick({Qt::Key_Home, Qt::Key_Up, Qt::Key_Down, Qt::Key_Down, Qt::Key_End}));
    else if (auto* pLine = qobject_cast<QLineEdit*>(&control))
    {
        pLine->selectAll();
        QTest::keyClicks(pLine, sTyping());
    }
    else if (qobject_cast<QPlainTextEdit*>(&control))
        QTest::keyClicks(&control, sTyping());
    else if (m_dice.bOneIn(3))
        QTest::keyClick(control.focusWidget() ? control.focusWidget() : &control,
                        m_dice.Pick({Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_End, Qt::Key_Home,
                                     Qt::Key_Delete, Qt::Key_Space, Qt::Key_5}));
    else
        vUseMouse(control);
}

void CMonkey::vUseMouse(QWidget& pane)
{
    const QPointer<QWidget> pPane = &pane;
    // Mostly near the top, where a short list has its rows.
    const auto somewhere = [&, size = pane.size()] {
        return QPoint(m_dice.iBelow(size.width()), m_dice.iBelow(std::min(size.height(), m_dice.Pick({90, 2000}))));
    };
    const auto send = [&](QEvent::Type type, QPoint point, Qt::MouseButton button, Qt::MouseButtons held) {
        if (!pPane)
            return;
        QMouseEvent event(type, point, pPane->mapToGlobal(point), button, held, {});
        QCoreApplication::sendEvent(pPane, &event);
    };

    const Qt::MouseButton button = m_dice.bOneIn(4) ? Qt::RightButton : Qt::LeftButton;
    const QPoint from = somewhere();
    const QPoint to = m_dice.bOneIn(2) ? from : somewhere();
    send(QEvent::MouseButtonPress, from, button, button);
    send(QEvent::MouseMove, to, Qt::NoButton, button);
    send(QEvent::MouseButtonRelease, to, button, {});
    if (button == Qt::RightButton && pPane)
    {
        QContextMenuEvent event(QContextMenuEvent::Mouse, to, pPane->mapToGlobal(to));
        QCoreApplication::sendEvent(pPane, &event);
    }
    else if (m_dice.bOneIn(4))
    {
        send(QEvent::MouseButtonDblClick, to, button, button);
        send(QEvent::MouseButtonRelease, to, button, {});
    }
}

QString CMonkey::sTyping()
{
    if (m_dice.bOneIn(3))
        return m_dice.Pick<QString>({"\b", "0", "-1", "1e308", "1e-300", "nan", "2147483647", "99999", "%s%n %1",
                                     "a\"b',;<i>", QString(300, 'w')});
    return m_dice.Pick<QString>({"1", "2", "3", "5", "7", "0.5", "0.01", "20", "100", "300", "400", "500", "650"});
}

#include "framework/Dialog.h"
#include "framework/TextFit.h"

#include "framework/WinApp.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QTabWidget>

#include <algorithm>

namespace
{
/// The widgets of the form that the Tab key can reach, in its order.
QWidgetList TabStops(const QDialog& dialog, const CForm& form)
{
    QWidgetList stops;
    for (QWidget* pWidget = dialog.nextInFocusChain(); pWidget != &dialog; pWidget = pWidget->nextInFocusChain())
        if (form.isAncestorOf(pWidget) && (pWidget->focusPolicy() & Qt::TabFocus) && !pWidget->focusProxy())
            stops << pWidget;
    return stops;
}

/// Goes on to the next tab that is shown, or back, if the dialog has tabs.
void vTurnPage(const QDialog& dialog, int iStep)
{
    auto* pTabs = dialog.findChild<QTabWidget*>();
    if (!pTabs || pTabs->currentIndex() < 0)
        return;
    int iPage = pTabs->currentIndex();
    do
        iPage = (iPage + iStep + pTabs->count()) % pTabs->count();
    while (!pTabs->isTabVisible(iPage) && iPage != pTabs->currentIndex());
    pTabs->setCurrentIndex(iPage);
}
} // namespace

CDialog::CDialog(const QString& sTitle, QWidget* pParent, int iID)
    : QDialog(pParent ? pParent : pDialogParent()), m_pForm(new CForm), m_pButtonRow(new QHBoxLayout),
      m_pOk(new QPushButton("OK")), m_pCancel(new QPushButton("Cancel")), m_iID(iID)
{
    setWindowTitle(sShortened(sTitle, kMostInTitle));
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setSpacing(12);
    pLayout->addWidget(m_pForm, 1);
    pLayout->addLayout(m_pButtonRow);
    m_pButtonRow->setSpacing(6);
    m_pButtonRow->addStretch();
    m_pButtonRow->addWidget(m_pOk);
    m_pButtonRow->addWidget(m_pCancel);
    m_pOk->setDefault(true);
    // Queued, so that the layouts have taken in the fields that came and went.
    connect(m_pForm, &CForm::shownChanged, this, &CDialog::vFitHeight, Qt::QueuedConnection);
    connect(m_pOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_pCancel, &QPushButton::clicked, this, &QDialog::reject);
    // As plain keys these would reach the main window, and bring another document to the front behind the dialog.
    new QShortcut(QKeySequence::NextChild, this, [this] { vTurnPage(*this, 1); });
    new QShortcut(QKeySequence::PreviousChild, this, [this] { vTurnPage(*this, -1); });
}

bool CDialog::DoModal()
{
    // The caller may be showing the wait cursor.
    const bool bOverridden = QGuiApplication::overrideCursor();
    if (bOverridden)
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    const bool bOk = exec() == Accepted;
    if (bOverridden)
        QGuiApplication::restoreOverrideCursor();
    return bOk;
}

void CDialog::EndDialog(bool bOk)
{
    done(bOk ? Accepted : Rejected);
}

bool CDialog::UpdateData(bool bSave)
{
    return m_pForm->bUpdate(bSave);
}

void CDialog::setVisible(bool bVisible)
{
    if (bVisible && !std::exchange(m_bInitialised, true))
    {
        OnInitDialog();
        vPrepareKeyboard();
        // The title bar needs room for the title beside the window manager's buttons.
        static_cast<QBoxLayout*>(layout())->addStrut(fontMetrics().horizontalAdvance(windowTitle()) * 6 / 5 + 130);
        vFitScreen();
    }
    QDialog::setVisible(bVisible);
}

void CDialog::vFitScreen()
{
    const QScreen* pScreen = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!pScreen)
        return;
    // What the window manager's frame and title bar take.
    const QSize frame(16, 2 * fontMetrics().height() + 16);
    const QSize available = pScreen->availableSize() - frame;
    QSize wanted = sizeHint();
    if (layout()->hasHeightForWidth())
        wanted.setHeight(layout()->totalHeightForWidth(wanted.width()));
    if (wanted.width() <= available.width() && wanted.height() <= available.height())
    {
        // Qt makes a window whose fields may grow at least 200 x 100, which leaves an empty band beside or below a
        // single field; within its two thirds of the screen, the dialog is no larger than its fields ask for.
        if (!testAttribute(Qt::WA_Resized))
        {
            adjustSize();
            resize(size().boundedTo(wanted));
        }
        return;
    }
    // At a large scale on a small screen the fields scroll, so that the buttons stay in reach.
    auto* pScroll = new QScrollArea;
    pScroll->setFrameShape(QFrame::NoFrame);
    pScroll->setWidgetResizable(true);
    delete layout()->replaceWidget(m_pForm, pScroll);
    pScroll->setWidget(m_pForm);
    setMaximumSize(pScreen->availableSize());
    resize(wanted.boundedTo(available));
}

void CDialog::vKeepCentreWhile(const std::function<void()>& change)
{
    const QSize before = size();
    change();
    if (!isVisible())
        return;
    // The layouts take in the change now, which would otherwise wait for the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    layout()->activate();
    if (const QSize grown = size() - before; !grown.isNull())
        move(CornerOnScreen(frameGeometry().translated(-grown.width() / 2, -grown.height() / 2)));
}

void CDialog::vFitHeight()
{
    // A dialog whose fields scroll keeps the height that the screen gave it.
    if (!isVisible() || m_pForm->parentWidget() != this)
        return;
    layout()->activate();
    if (const int iWanted = sizeHint().height(); iWanted < height())
        resize(width(), iWanted);
}

QPoint CDialog::CornerOnScreen(QRect frame) const
{
    const QScreen* pScreen = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!pScreen)
        return frame.topLeft();
    const QRect room = pScreen->availableGeometry();
    return {std::clamp(frame.left(), room.left(), std::max(room.left(), room.right() + 1 - frame.width())),
            std::clamp(frame.top(), room.top(), std::max(room.top(), room.bottom() + 1 - frame.height()))};
}

void CDialog::vPrepareKeyboard()
{
    const QWidgetList stops = TabStops(*this, *m_pForm);
    if (stops.isEmpty())
        return;
    // The buttons were made before the fields, but come after them. They are moved from the last to the first, because
    // Qt leaves a widget where it is if the order already reaches it by wrapping round.
    for (int i = m_pButtonRow->count() - 1; i >= 0; --i)
        if (QWidget* pButton = m_pButtonRow->itemAt(i)->widget())
            setTabOrder(stops.last(), pButton);

    // A push button would take the Return key from the default one. Of radio buttons, the chosen one stands for all.
    const auto first = std::ranges::find_if(stops, [this](const QWidget* pStop) {
        if (const auto* pRadio = qobject_cast<const QRadioButton*>(pStop); pRadio && !pRadio->isChecked())
            return false;
        return pStop->isEnabled() && pStop->isVisibleTo(this) && !qobject_cast<const QPushButton*>(pStop);
    });
    if (!focusWidget() && first != stops.end())
        (*first)->setFocus(Qt::TabFocusReason);
}

void CDialog::OnInitDialog()
{
    UpdateData(false);
}

void CDialog::OnOK()
{
    if (UpdateData())
        EndDialog(true);
}

void CDialog::OnCancel()
{
    EndDialog(false);
}

void CDialog::vSetButtons(const QString& sOk, const QString& sCancel)
{
    for (const auto& [pButton, sText] : {std::pair(pOkButton(), sOk), std::pair(pCancelButton(), sCancel)})
    {
        pButton->setText(sText);
        pButton->setHidden(sText.isEmpty());
    }
    (sOk.isEmpty() ? pCancelButton() : pOkButton())->setDefault(true);
}

QPushButton* CDialog::pAddButton(const QString& sText, std::function<void()> handler, bool bAfterCancel)
{
    auto* pButton = new QPushButton(sText);
    pButton->setAutoDefault(false);
    // The stretch stands before OK.
    m_pButtonRow->insertWidget(bAfterCancel ? m_pButtonRow->count() : m_pButtonRow->indexOf(m_pOk) - 1, pButton);
    connect(pButton, &QPushButton::clicked, this, std::move(handler));
    return pButton;
}

void CDialog::vAddHelpButton()
{
    pAddButton(
        "Help", [this] { CWinApp::pGet()->WinHelp(iHelpContext()); }, true);
}

void CDialog::vShowIcon(MessageIcon icon)
{
    auto* pPicture = new QLabel;
    pPicture->setPixmap(MessagePicture(icon));

    auto* pLayout = static_cast<QBoxLayout*>(layout());
    pLayout->removeWidget(m_pForm);
    auto* pRow = new QHBoxLayout;
    pLayout->insertLayout(0, pRow, 1);
    pRow->addWidget(pPicture, 0, Qt::AlignTop);
    pRow->addWidget(m_pForm, 1);
    pLayout->addStrut(430);
}

int CDialog::iHelpContext() const
{
    return m_iID == 0 ? 0 : kHelpBaseResource + m_iID;
}

void CDialog::keyPressEvent(QKeyEvent* pEvent)
{
    if (pEvent->key() == Qt::Key_F1 && CWinApp::pGet())
        CWinApp::pGet()->WinHelp(iHelpContext());
    else
        QDialog::keyPressEvent(pEvent);
}

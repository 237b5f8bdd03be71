#include "framework/MessageBox.h"
#include "framework/TextFit.h"

#include "framework/Command.h"
#include "framework/MDIFrameWnd.h"
#include "framework/Strings.h"
#include "framework/WinApp.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QTextBoundaryFinder>
#include <QTimer>

#include <deque>
#include <limits>
#include <map>

namespace
{
CHeldMessages* g_pHolder = nullptr;
/// The boxes of ShowMessage and vTell that are up; each counts from its showing until it is hidden or destroyed,
/// whatever hid it.
std::vector<const QObject*> g_openMessages;
std::vector<std::pair<QPointer<QObject>, std::function<void()>>> g_afterMessages;
/// What vTell has still to show, one box after the other. The window they belong to may take them along.
std::deque<QPointer<QDialog>> g_toTell;
QPointer<QDialog> g_pTelling;

constexpr const char* kOnlyTells = "vantrelOnlyTells";

void vRunAfterMessages()
{
    while (g_openMessages.empty() && !g_afterMessages.empty())
    {
        auto [pContext, function] = std::move(g_afterMessages.front());
        g_afterMessages.erase(g_afterMessages.begin());
        if (pContext)
            function();
    }
}

/// Counts a box as open while it is shown. Closed by a key, a click, its window's close button, an event sent to it or
/// the program, it is hidden or destroyed, and that is what ends its count; then closed() runs, once.
class COpenMessage : public QObject
{
public:
    explicit COpenMessage(QDialog& box, std::function<void()> closed = {}) : QObject(&box), m_closed(std::move(closed))
    {
        box.installEventFilter(this);
        connect(&box, &QObject::destroyed, [pBox = &box, closed = m_closed] {
            if (bUncount(pBox) && closed)
                closed();
        });
    }

private:
    /// True the first time.
    static bool bUncount(const QObject* pBox)
    {
        if (std::erase(g_openMessages, pBox) == 0)
            return false;
        if (g_openMessages.empty())
            QTimer::singleShot(0, qApp, vRunAfterMessages); // after this box, not from within its loop
        return true;
    }

    bool eventFilter(QObject* pBox, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Show && std::ranges::find(g_openMessages, pBox) == g_openMessages.end())
            g_openMessages.push_back(pBox);
        else if (pEvent->type() == QEvent::Hide && bUncount(pBox) && m_closed)
            m_closed();
        return false;
    }

    std::function<void()> m_closed;
};

/// A key answers only the window in which it went down. The repeats of a key that is held, or that a remote-control
/// tool pressed and never let go, would otherwise answer every box that comes up after the first, unread. The window
/// system marks a repeat by a release and a press at the same time; Qt does not always notice.
class CHeldKeyGuard : public QObject
{
public:
    bool eventFilter(QObject* pReceiver, QEvent* pEvent) override
    {
        const QEvent::Type type = pEvent->type();
        auto* pWidget = qobject_cast<QWidget*>(pReceiver);
        if ((type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride) || !pWidget)
            return false;
        auto& key = static_cast<QKeyEvent&>(*pEvent);
        SKey& state = m_keys[key.key()];
        if (type == QEvent::KeyRelease && !key.isAutoRepeat())
        {
            state.iReleasedAt = key.timestamp();
            return false;
        }
        const bool bRepeat = key.isAutoRepeat() || (key.timestamp() != 0 && key.timestamp() == state.iReleasedAt);
        if (!bRepeat)
        {
            if (type == QEvent::KeyPress)
                state.pPressedIn = pWidget->window();
            return false;
        }
        if (state.pPressedIn && state.pPressedIn == pWidget->window())
            return false;
        // Taken, so that no shortcut acts on it either.
        key.accept();
        return true;
    }

private:
    struct SKey
    {
        QPointer<QWidget> pPressedIn;
        quint64 iReleasedAt = 0;
    };
    std::map<int, SKey> m_keys;
};

void vTellNext()
{
    while (!g_pTelling && !g_toTell.empty())
    {
        g_pTelling = g_toTell.front();
        g_toTell.pop_front();
        if (!g_pTelling)
            continue;
        g_pTelling->setWindowModality(Qt::ApplicationModal);
        g_pTelling->show();
    }
}

constexpr QChar kBreak(0x200B); ///< A line may break here; it takes no room.
constexpr QChar kNoBreak(0x00A0);

/// A run without blanks, with the places where a line may break: after each separator of a long run, and within a
/// stretch that has none; never so that a short tail is left alone on a line.
QString sBreakableRun(QStringView run)
{
    constexpr qsizetype kLongestPiece = 40;
    constexpr qsizetype kShortestTail = 10;
    if (run.size() <= kLongestPiece + kShortestTail)
        return run.toString();
    QString sCut;
    // A piece ends between two letters, not inside a letter of two code units or before an accent of its own.
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, run.data(), run.size());
    qsizetype iPiece = 0;
    for (qsizetype i = 0; i < run.size(); ++i)
    {
        sCut += run[i];
        ++iPiece;
        const bool bTailLeft = run.size() - i - 1 >= kShortestTail;
        letters.setPosition(i + 1);
        if (bTailLeft && letters.isAtBoundary() &&
            (QStringView(u"/\\_-.,").contains(run[i]) || iPiece >= kLongestPiece))
        {
            sCut += kBreak;
            iPiece = 0;
        }
    }
    return sCut;
}

/// A box's text as it is laid out: long paths and names may break, and a question mark or an exclamation mark is never
/// parted from the word before it.
QString sWrappable(const QString& sText)
{
    QString sLaid;
    for (qsizetype i = 0; i < sText.size();)
    {
        qsizetype iEnd = i;
        while (iEnd < sText.size() && !sText[iEnd].isSpace())
            ++iEnd;
        sLaid += sBreakableRun(QStringView(sText).sliced(i, iEnd - i));
        if (iEnd == sText.size())
            break;
        const bool bBeforeMark = sText[iEnd] == ' ' && iEnd + 1 < sText.size() &&
                                 QStringView(u"?!").contains(sText[iEnd + 1]) &&
                                 (iEnd + 2 == sText.size() || sText[iEnd + 2].isSpace());
        sLaid += bBeforeMark ? kNoBreak : sText[iEnd];
        i = iEnd + 1;
    }
    return sLaid;
}

/// Copies the text as it was given, without the marks that lay it out.
class CMessageBoxWindow : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent* pEvent) override
    {
        if (!pEvent->matches(QKeySequence::Copy))
            return QMessageBox::keyPressEvent(pEvent);
        QApplication::clipboard()->setText(sPlainMessageText(*this));
    }
};
} // namespace

void vAfterMessages(QObject* pContext, std::function<void()> function)
{
    if (g_openMessages.empty())
        return function();
    g_afterMessages.emplace_back(pContext, std::move(function));
}

CHeldMessages::CHeldMessages() : m_pOuter(std::exchange(g_pHolder, this)) {}

CHeldMessages::~CHeldMessages()
{
    g_pHolder = m_pOuter;
}

void CHeldMessages::vShowLater()
{
    if (m_messages.empty())
        return;
    // Once the events already queued have been handled, when this holder may be gone.
    QTimer::singleShot(0, qApp, [messages = std::exchange(m_messages, {})] {
        for (const SMessage& message : messages)
            vTell(message.sText, message.icon, message.sTitle);
    });
}

Answer ShowMessage(const QString& sText, MessageIcon icon, Buttons buttons, const QString& sTitle)
{
    if (g_pHolder && buttons == Buttons::Ok)
    {
        g_pHolder->m_messages.push_back({sText, icon, sTitle});
        return Answer::Ok;
    }
    auto pBox = pCreateMessageBox(sText, icon, buttons, sTitle);
    new COpenMessage(*pBox);
    // What runs under its loop waits for it: so it is no longer a box that only tells.
    vSetWaitedFor(*pBox);
    const QPointer<QDialog> pShown = pBox.get();
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    iExecModal(*pBox);
    QApplication::restoreOverrideCursor();
    // The program may have done away with it meanwhile.
    if (!pShown)
    {
        std::ignore = pBox.release();
        return Answer::Cancel;
    }
    return AnswerOf(*pBox);
}

void vTell(const QString& sText, MessageIcon icon, const QString& sTitle)
{
    if (g_pHolder)
    {
        g_pHolder->m_messages.push_back({sText, icon, sTitle});
        return;
    }
    auto pBox = pCreateMessageBox(sText, icon, Buttons::Ok, sTitle);
    // However it goes, it goes for good, and the next one comes.
    new COpenMessage(*pBox, [pBox = QPointer<QDialog>(pBox.get())] {
        if (g_pTelling == pBox)
            g_pTelling = nullptr;
        if (pBox)
            pBox->deleteLater();
        QTimer::singleShot(0, qApp, vTellNext);
    });
    // Open from now, so that a worker's prompt asked for meanwhile comes after it.
    g_openMessages.push_back(pBox.get());
    g_toTell.emplace_back(pBox.release());
    QTimer::singleShot(0, qApp, vTellNext);
}

bool bIsTelling()
{
    return g_pTelling || std::ranges::any_of(g_toTell, [](const QPointer<QDialog>& pBox) { return !pBox.isNull(); });
}

QWidget* pWaitingForAnswer()
{
    const auto bWaits = [](const QWidget* pWindow) {
        return pWindow && pWindow->isVisible() && pWindow->isModal() && !pWindow->property(kOnlyTells).toBool();
    };
    if (QWidget* pFront = QApplication::activeModalWidget(); bWaits(pFront))
        return pFront;
    for (QWidget* pWindow : QApplication::topLevelWidgets())
        if (bWaits(pWindow))
            return pWindow;
    return nullptr;
}

void vSetWaitedFor(QWidget& box)
{
    box.setProperty(kOnlyTells, false);
}

QString sWhatIsAsked(const QWidget& window)
{
    if (const auto* pBox = qobject_cast<const QMessageBox*>(&window))
        return sPlainMessageText(*pBox);
    return window.windowTitle();
}

void vGuardAgainstHeldKeys()
{
    static QPointer<CHeldKeyGuard> pGuard;
    if (pGuard || !qApp)
        return;
    pGuard = new CHeldKeyGuard;
    pGuard->setParent(qApp);
    qApp->installEventFilter(pGuard);
}

void vNotify(const QString& sText, MessageIcon icon)
{
    QDialog* pBox = pCreateMessageBox(sText, icon, Buttons::Ok, {}).release();
    QObject::connect(pBox, &QDialog::finished, pBox, &QObject::deleteLater);
    pBox->setWindowModality(Qt::NonModal);
    pBox->show();
}

void vWarn(const QString& sText)
{
    ShowMessage(sText, MessageIcon::Warning);
}

void vInform(const QString& sText)
{
    ShowMessage(sText, MessageIcon::Information);
}

void vTellPlain(const QString& sText)
{
    ShowMessage(sText, MessageIcon::None);
}

Answer Ask(const QString& sText, Buttons buttons)
{
    return ShowMessage(sText, MessageIcon::Question, buttons);
}

QPixmap MessagePicture(MessageIcon icon)
{
    static constexpr const char* kNames[] = {"about", "help", "warning", "error"};
    if (icon == MessageIcon::None)
        return {};
    return Icon(kNames[static_cast<int>(icon)]).pixmap(40);
}

int iExecModal(QDialog& dialog)
{
    const QPointer<QWidget> pActive = QApplication::activeWindow();
    const int iResult = dialog.exec();
    if (pActive && pActive != &dialog && pActive->isVisible() && !QApplication::activeModalWidget())
        pActive->activateWindow();
    return iResult;
}

std::unique_ptr<QDialog> pCreateMessageBox(const QString& sText, MessageIcon icon, Buttons buttons,
                                           const QString& sTitle)
{
    using Box = QMessageBox;
    static constexpr Box::StandardButtons kButtons[] = {Box::Ok, Box::Ok | Box::Cancel, Box::Yes | Box::No,
                                                        Box::Yes | Box::No | Box::Cancel, Box::Retry | Box::Cancel};
    auto pBox = std::make_unique<CMessageBoxWindow>(
        Box::NoIcon, sTitle.isEmpty() ? IDS_APP_TITLE.sText() : sShortened(sTitle, kMostInTitle),
        sWrappable(sShortened(sText, kMostInMessage)), kButtons[static_cast<int>(buttons)], pDialogParent());
    if (icon != MessageIcon::None)
        pBox->setIconPixmap(MessagePicture(icon));
    pBox->setTextFormat(Qt::PlainText);
    pBox->setProperty(kOnlyTells, buttons == Buttons::Ok);
    vGuardAgainstHeldKeys();
    return pBox;
}

QString sPlainMessageText(const QDialog& box)
{
    return static_cast<const QMessageBox&>(box).text().remove(kBreak).replace(kNoBreak, ' ');
}

Answer AnswerOf(const QDialog& box)
{
    const auto& messageBox = static_cast<const QMessageBox&>(box);
    switch (messageBox.standardButton(messageBox.clickedButton()))
    {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Retry: return Answer::Retry;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Cancel;
    }
}

QWidget* pDialogParent()
{
    // Not the dialog in front: a worker's prompt can be ended from outside, and would take its child along.
    return CWinApp::pGet() ? CWinApp::pGet()->GetMainWnd() : nullptr;
}

CWaitCursor::CWaitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

CWaitCursor::~CWaitCursor()
{
    QApplication::restoreOverrideCursor();
}

CProgress::CProgress(const QString& sText, int iSteps, bool bCancellable)
    : m_pDialog(std::make_unique<QProgressDialog>(sShortened(sText, kMostInMessage),
                                                  bCancellable ? "Cancel" : QString(), 0, iSteps, pDialogParent()))
{
    m_pDialog->setWindowTitle(IDS_APP_TITLE);
    m_pDialog->setWindowModality(Qt::ApplicationModal);
    // Only a step shows it. Left to its own timer, it would come up over a message of the work and block that.
    m_pDialog->setMinimumDuration(std::numeric_limits<int>::max());
    m_pDialog->setValue(0);
    m_age.start();
}

CProgress::~CProgress() = default;

bool CProgress::bStep()
{
    constexpr int kPatienceMs = 200;
    m_pDialog->setValue(++m_iDone);
    if (m_iDone < m_pDialog->maximum() && m_age.hasExpired(kPatienceMs) && !m_pDialog->wasCanceled())
    {
        m_pDialog->show();
        QCoreApplication::processEvents();
    }
    return !m_pDialog->wasCanceled();
}

void CProgress::vSetText(const QString& sText)
{
    m_pDialog->setLabelText(sShortened(sText, kMostInMessage));
}

bool bForEachFile(const QStringList& paths, const std::function<bool(const QString& sPath)>& work)
{
    CProgress progress({}, static_cast<int>(paths.size()), true);
    for (const QString& sPath : paths)
    {
        progress.vSetText(IDS_READING_FILE.Format(QFileInfo(sPath).fileName()));
        if (!work(sPath))
            return true;
        if (!progress.bStep())
            return false;
    }
    return true;
}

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

#include <limits>

namespace
{
CHeldMessages* g_pHolder = nullptr;
int g_iOpenMessages = 0;
std::vector<std::pair<QPointer<QObject>, std::function<void()>>> g_afterMessages;

void vRunAfterMessages()
{
    while (g_iOpenMessages == 0 && !g_afterMessages.empty())
    {
        auto [pContext, function] = std::move(g_afterMessages.front());
        g_afterMessages.erase(g_afterMessages.begin());
        if (pContext)
            function();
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
    if (g_iOpenMessages == 0)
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
    // One after the other, not each over the last.
    QTimer::singleShot(0, qApp, [messages = std::exchange(m_messages, {})] {
        for (const SMessage& message : messages)
            ShowMessage(message.sText, message.icon, Buttons::Ok, message.sTitle);
    });
}

Answer ShowMessage(const QString& sText, MessageIcon icon, Buttons buttons, const QString& sTitle)
{
    if (g_pHolder && buttons == Buttons::Ok)
    {
        g_pHolder->m_messages.push_back({sText, icon, sTitle});
        return Answer::Ok;
    }
    const auto pBox = pCreateMessageBox(sText, icon, buttons, sTitle);
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    ++g_iOpenMessages;
    pBox->exec();
    --g_iOpenMessages;
    QApplication::restoreOverrideCursor();
    const Answer answer = AnswerOf(*pBox);
    // After this box, not from within its loop.
    QTimer::singleShot(0, qApp, vRunAfterMessages);
    return answer;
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

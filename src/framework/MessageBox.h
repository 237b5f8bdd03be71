#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QDialog;
class QObject;
class QPixmap;
class QProgressDialog;
class QWidget;

// All of this belongs to the user-interface thread; workers use CUiGate.

enum class MessageIcon
{
    Information,
    Question,
    Warning,
    Error,
    None ///< a plain box, for notices that need no picture
};

enum class Buttons
{
    Ok,
    OkCancel,
    YesNo,
    YesNoCancel,
    RetryCancel
};

enum class Answer
{
    Ok = 1,
    Cancel = 2,
    Retry = 4,
    Yes = 6,
    No = 7
};

/// A modal message over the main window. The text is plain; the title defaults to the program's.
Answer ShowMessage(const QString& sText, MessageIcon icon = MessageIcon::Warning, Buttons buttons = Buttons::Ok,
                   const QString& sTitle = {});
void vWarn(const QString& sText);
void vInform(const QString& sText);
/// An OK box without a picture.
void vTellPlain(const QString& sText);
Answer Ask(const QString& sText, Buttons buttons = Buttons::YesNo);

/// A message that holds nothing up: it is shown without a loop of its own and waits for no answer, and a worker's
/// prompt need not wait for it. For news that no work depends on, such as a log that cannot be written.
void vNotify(const QString& sText, MessageIcon icon = MessageIcon::Warning);

/// Runs the function once no box of ShowMessage is open, at once if none is; so that what a worker shows meanwhile
/// comes after the message rather than over it. Not if the context has died by then.
void vAfterMessages(QObject* pContext, std::function<void()> function);

/// While it lives, a message that only tells something, with OK alone, is kept here instead of shown, so that work that
/// must not wait for a person goes on: a call of another program, for one. The newest of nested holders keeps it.
class CHeldMessages
{
public:
    struct SMessage
    {
        QString sText;
        MessageIcon icon;
        QString sTitle;
    };

    CHeldMessages();
    CHeldMessages(const CHeldMessages&) = delete;
    CHeldMessages& operator=(const CHeldMessages&) = delete;
    ~CHeldMessages();

    const std::vector<SMessage>& Messages() const { return m_messages; }
    /// Shows what it holds once the events already queued have been handled, and forgets it.
    void vShowLater();

private:
    friend Answer ShowMessage(const QString&, MessageIcon, Buttons, const QString&);

    std::vector<SMessage> m_messages;
    CHeldMessages* m_pOuter;
};

/// Empty for MessageIcon::None.
QPixmap MessagePicture(MessageIcon icon);

/// The box of ShowMessage, not yet shown, and what was answered in it.
std::unique_ptr<QDialog> pCreateMessageBox(const QString& sText, MessageIcon icon, Buttons buttons,
                                           const QString& sTitle);
Answer AnswerOf(const QDialog& box);
/// The text of that box as it was given, without what lays it out.
QString sPlainMessageText(const QDialog& box);

/// The window that a dialog without a parent of its own belongs to; may be null.
QWidget* pDialogParent();

/// Shows the wait cursor while it lives.
class CWaitCursor
{
public:
    CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    ~CWaitCursor();
};

/// The progress of long work on the user-interface thread. Its window appears only if the work does take long.
class CProgress
{
public:
    CProgress(const QString& sText, int iSteps, bool bCancellable = false);
    ~CProgress();

    /// Counts one step and lets the windows paint. False once the user has cancelled.
    bool bStep();
    void vSetText(const QString& sText);

private:
    std::unique_ptr<QProgressDialog> m_pDialog;
    QElapsedTimer m_age;
    int m_iDone = 0;
};

/// For a command that takes many files at once: does the work for each in turn, with progress and Cancel. Between two
/// files the windows paint and the clients on the bus are answered, so that no choice of files keeps the program for
/// longer than the longest of them. The work answers false to end there. False if the analyst cancelled.
bool bForEachFile(const QStringList& paths, const std::function<bool(const QString& sPath)>& work);

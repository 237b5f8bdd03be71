#pragma once

#include "framework/Event.h"
#include "framework/MessageBox.h"

#include <QDialog>

#include <functional>
#include <memory>

/// The only way from a worker to a window. The window owns the gate and closes it before it waits for its workers:
/// from then on every call, also one that is waiting, fails at once and its function does not start.
class CUiGate
{
public:
    CUiGate();
    ~CUiGate();

    /// Runs the function on the user-interface thread and waits for it. False when the gate is closed.
    bool bCall(const std::function<void()>& function);
    /// The same without waiting. Posted functions and calls run in the order they were given.
    void vPost(std::function<void()> function);

    /// Shows the modal dialog that make() returns in a unique_ptr, and waits for its end; then read(dialog, bAccepted)
    /// takes the answer. Both run on the user-interface thread, which enters no loop of its own for the dialog. False
    /// when the gate closed instead.
    bool bPrompt(auto make, auto read)
    {
        using Dialog = typename decltype(make())::element_type;
        return bShow(
            make, [&](QDialog& dialog) { read(static_cast<Dialog&>(dialog), dialog.result() == QDialog::Accepted); });
    }

    /// A message for a worker that waits for nobody (vTell); nothing once the gate is closed.
    void vTell(const QString& sText, MessageIcon icon = MessageIcon::Warning);
    /// A message box for a worker. A closed gate answers Cancel.
    Answer Ask(const QString& sText, MessageIcon icon = MessageIcon::Warning, Buttons buttons = Buttons::Ok,
               const QString& sTitle = {});

    // On the user-interface thread only:

    /// The dialog that a worker is waiting for, if any.
    QDialog* pGetPrompt() const;
    /// Runs each time a worker's dialog or message is shown, for the window to say that it waits for an answer.
    void vOnShow(std::function<void()> onShow);
    void vClose();

private:
    struct SState;
    bool bShow(const std::function<std::unique_ptr<QDialog>()>& make, const std::function<void(QDialog&)>& read);

    std::shared_ptr<SState> m_pState;
};

#include "framework/UiGate.h"

#include "framework/CrossThread.h"

#include <QCoreApplication>
#include <QPointer>

#include <atomic>

struct CUiGate::SState
{
    std::stop_source closed;
    std::vector<QPointer<QDialog>> prompts;
    std::function<void()> onShow;
};

CUiGate::CUiGate() : m_pState(std::make_shared<SState>()) {}

CUiGate::~CUiGate()
{
    vClose();
}

bool CUiGate::bCall(const std::function<void()>& function)
{
    const std::stop_token closed = m_pState->closed.get_token();
    if (closed.stop_requested())
        return false;
    if (bIsUiThread())
    {
        function();
        return true;
    }

    struct SCall
    {
        std::atomic_flag taken; ///< By the function's start or by the caller's giving up, whichever is first.
        CEvent done;
        std::exception_ptr pError;
    };
    const auto pCall = std::make_shared<SCall>();
    vPost([pCall, &function] {
        if (pCall->taken.test_and_set())
            return;
        try
        {
            function();
        }
        catch (...)
        {
            pCall->pError = std::current_exception();
        }
        pCall->done.SetEvent();
    });
    if (!pCall->done.bWait(kForever, closed))
    {
        if (!pCall->taken.test_and_set())
            return false;
        pCall->done.bWait(); // It is running, and refers to the caller's variables.
    }
    if (pCall->pError)
        std::rethrow_exception(pCall->pError);
    return true;
}

void CUiGate::vPost(std::function<void()> function)
{
    vHandOver(m_pState.get(), [&] {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [pKey = m_pState.get(), closed = m_pState->closed.get_token(), function = std::move(function)] {
                vTakeOver(pKey);
                if (!closed.stop_requested())
                    function();
            },
            Qt::QueuedConnection);
    });
}

void CUiGate::vTell(const QString& sText, MessageIcon icon)
{
    vPost([sText, icon] { ::vTell(sText, icon); });
}

Answer CUiGate::Ask(const QString& sText, MessageIcon icon, Buttons buttons, const QString& sTitle)
{
    Answer answer = Answer::Cancel;
    bShow([&] { return pCreateMessageBox(sText, icon, buttons, sTitle); },
          [&](QDialog& box) { answer = AnswerOf(box); });
    return answer;
}

bool CUiGate::bShow(const std::function<std::unique_ptr<QDialog>()>& make, const std::function<void(QDialog&)>& read)
{
    const std::stop_token closed = m_pState->closed.get_token();
    CEvent answered;
    const bool bShown = bCall([&] {
        QDialog* pDialog = make().release();
        vSetWaitedFor(*pDialog);
        m_pState->prompts.emplace_back(pDialog);
        const auto finish = [&read, &answered, pState = m_pState, pDialog] {
            // Once the gate is closed, the worker has left and taken its variables along.
            if (std::erase(pState->prompts, pDialog) == 0)
                return;
            pDialog->deleteLater();
            read(*pDialog);
            answered.SetEvent();
        };
        QObject::connect(pDialog, &QDialog::finished, finish);
        // The worker would wait unseen behind a minimised window.
        if (QWidget* pOwner = pDialog->parentWidget(); pOwner && pOwner->window()->isMinimized())
            pOwner->window()->setWindowState(pOwner->window()->windowState() & ~Qt::WindowMinimized);
        pDialog->setWindowModality(Qt::ApplicationModal);
        vAfterMessages(pDialog, [pDialog, pState = m_pState] {
            pDialog->show();
            if (pState->onShow)
                pState->onShow();
        });
    });
    return bShown && answered.bWait(kForever, closed);
}

QDialog* CUiGate::pGetPrompt() const
{
    return m_pState->prompts.empty() ? nullptr : m_pState->prompts.back().data();
}

void CUiGate::vOnShow(std::function<void()> onShow)
{
    m_pState->onShow = std::move(onShow);
}

void CUiGate::vClose()
{
    for (QDialog* pDialog : std::exchange(m_pState->prompts, {}))
    {
        if (!pDialog)
            continue;
        pDialog->hide();
        pDialog->deleteLater();
    }
    m_pState->closed.request_stop();
}

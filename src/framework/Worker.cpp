#include "framework/Worker.h"

CWorker::~CWorker()
{
    vRequestStop();
    vJoin();
}

bool CWorker::bStart(std::function<void(std::stop_token)> job)
{
    if (m_bRunning.exchange(true))
        return false;
    m_thread = std::jthread([this, job = std::move(job)](std::stop_token stop) {
        job(std::move(stop));
        m_bRunning = false;
        m_ended.SetEvent();
    });
    return true;
}

void CWorker::vRequestStop()
{
    m_thread.request_stop();
}

void CWorker::vJoin()
{
    while (m_bRunning)
        m_ended.bWait();
    if (m_thread.joinable())
        m_thread.join();
    // A join further up the stack, which dispatched the event that led here, is still waiting for the signal.
    m_ended.SetEvent();
}

#include "framework/LongWork.h"

#include "framework/CrossThread.h"
#include "framework/Event.h"
#include "framework/MessageBox.h"

#include <QApplication>
#include <QBackingStore>
#include <QMenuBar>
#include <QPainter>
#include <QSemaphore>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <future>
#include <vector>

using namespace std::chrono_literals;

namespace
{
using Clock = std::chrono::steady_clock;

constexpr auto kFrameTime = 40ms;

std::atomic<int> g_iFrames = 0;

/// The part of the bar that the step under way fills, in fractions of its width. Only the user-interface thread uses
/// it.
struct SPart
{
    double dStart = 0;
    double dWidth = 1;
} g_part;

bool bIsPainting(const QWidget& window)
{
    return std::ranges::any_of(window.findChildren<QWidget*>(),
                               [](const QWidget* pChild) { return pChild->testAttribute(Qt::WA_WState_InPaintEvent); });
}

bool bCanPaint(const QWidget& window)
{
    return window.isVisible() && window.windowHandle() && window.windowHandle()->isExposed() && !bIsPainting(window);
}

/// Shows each window again as it was last painted. What lay over it and has gone since, such as the menu that gave the
/// command, would otherwise stay on the screen while the work runs, as nothing is repainted. A menu bar, which shows
/// no data, is painted anew, so that the title of that menu is no longer lit: by itself, as a repaint would paint every
/// widget of its window that waits for one, with the data that the work is changing.
void vRestoreWindows()
{
    for (QWidget* pWindow : QApplication::topLevelWidgets())
    {
        if (!bCanPaint(*pWindow))
            continue;
        QBackingStore& store = *pWindow->backingStore();
        for (QMenuBar* pMenuBar : pWindow->findChildren<QMenuBar*>())
        {
            if (!pMenuBar->isVisible())
                continue;
            const QRect area(pMenuBar->mapTo(pWindow, QPoint()), pMenuBar->size());
            store.beginPaint(area);
            {
                QPainter painter(store.paintDevice());
                pMenuBar->render(&painter, area.topLeft());
            }
            store.endPaint();
        }
        store.flush(pWindow->rect());
    }
}

void vPaintBar(double dFraction)
{
    constexpr int kHeight = 6;
    QWidget* pWindow = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : pDialogParent();
    if (!pWindow || !bCanPaint(*pWindow))
        return;
    const QRect bar(0, pWindow->height() - kHeight, pWindow->width(), kHeight);
    QBackingStore& store = *pWindow->backingStore();
    store.beginPaint(bar);
    {
        QPainter painter(store.paintDevice());
        painter.fillRect(bar, pWindow->palette().mid());
        painter.fillRect(QRectF(bar.topLeft(), QSizeF(bar.width() * dFraction, kHeight)),
                         pWindow->palette().highlight());
    }
    store.endPaint();
    store.flush(bar);
    pWindow->update(bar);
    ++g_iFrames;
}
} // namespace

void vShowProgress(qsizetype iDone, qsizetype iTotal)
{
    // Unset between two pieces of work: the first call of one only starts the clock.
    static std::optional<Clock::time_point> nextFrame;
    static bool bRestored = false;
    if (!bIsUiThread())
        return;
    if (!nextFrame)
    {
        nextFrame = Clock::now() + kFrameTime;
        bRestored = false;
        QTimer::singleShot(0, qApp, [] { nextFrame.reset(); });
    }
    else if (Clock::now() >= *nextFrame)
    {
        if (!std::exchange(bRestored, true))
            vRestoreWindows();
        const double dFraction = std::clamp(double(iDone) / double(std::max<qsizetype>(iTotal, 1)), 0.0, 1.0);
        vPaintBar(g_part.dStart + g_part.dWidth * dFraction);
        nextFrame = Clock::now() + kFrameTime;
    }
}

CProgressStep::CProgressStep(qsizetype iDone, qsizetype iTotal)
    : m_bShown(bIsUiThread()), m_dOuterStart(g_part.dStart), m_dOuterWidth(g_part.dWidth)
{
    if (!m_bShown)
        return;
    const double dSteps = double(std::max<qsizetype>(iTotal, 1));
    g_part.dStart += m_dOuterWidth * std::clamp(double(iDone), 0.0, dSteps - 1) / dSteps;
    g_part.dWidth /= dSteps;
}

CProgressStep::~CProgressStep()
{
    if (m_bShown)
        g_part = {m_dOuterStart, m_dOuterWidth};
}

namespace
{
/// Starts the work on as many threads of the pool as are free, up to one fewer than iWorkers: the calling thread is to
/// work too, so it never waits for a pool that is taken. Each helper releases `ended` once when its work returns; the
/// number of helpers is given back.
int iStartHelpers(const std::function<void()>& work, QSemaphore& ended, qsizetype iWorkers)
{
    int iHelpers = 0;
    QThreadPool& pool = *QThreadPool::globalInstance();
    const auto tryStart = [&] {
        bool bStarted = false;
        vHandOver(&work, [&] {
            bStarted = pool.tryStart([&] {
                vTakeOver(&work);
                work();
                vHandOver(&ended, [&] { ended.release(); });
            });
        });
        return bStarted;
    };
    while (iHelpers + 1 < std::min<qsizetype>(iWorkers, pool.maxThreadCount()) && tryStart())
        ++iHelpers;
    return iHelpers;
}
} // namespace

void vInParallel(qsizetype iCount, const std::function<void(qsizetype)>& work)
{
    std::atomic<qsizetype> iNext = 0;
    QSemaphore ended;
    const std::function<void()> takeWork = [&] {
        for (qsizetype i = iNext++; i < iCount; i = iNext++)
        {
            work(i);
            vShowProgress(i, iCount);
        }
    };
    const int iHelpers = iStartHelpers(takeWork, ended, iCount);
    vShowProgress(0, iCount);
    takeWork();
    ended.acquire(iHelpers);
    vTakeOver(&ended);
}

void vInParallelInOrder(qsizetype iCount, qsizetype iAhead, const std::function<void(qsizetype)>& make,
                        const std::function<void(qsizetype)>& take)
{
    std::vector<std::atomic<bool>> made(size_t(std::max<qsizetype>(iCount, 0)));
    std::atomic<qsizetype> iNext = 0;  // the next to be made
    std::atomic<qsizetype> iTaken = 0; // how many have been taken
    // False when there is nothing to make: all are made or being made, or the next would run too far ahead.
    const auto bMakeNext = [&] {
        qsizetype i = iNext;
        do
        {
            if (i >= iCount || i >= iTaken + iAhead)
                return false;
        } while (!iNext.compare_exchange_weak(i, i + 1));
        make(i);
        made[size_t(i)] = true;
        made[size_t(i)].notify_one();
        return true;
    };
    const std::function<void()> makeAll = [&] {
        while (iNext < iCount)
            if (const qsizetype iSeen = iTaken; !bMakeNext() && iNext < iCount)
                iTaken.wait(iSeen); // until a take leaves room
    };
    QSemaphore ended;
    const int iHelpers = iStartHelpers(makeAll, ended, std::min(iCount, iAhead));
    vShowProgress(0, iCount);
    for (qsizetype i = 0; i < iCount; ++i)
    {
        // Whatever is made here instead of waiting is one of those that the helpers would make.
        while (!made[size_t(i)])
            if (!bMakeNext())
                made[size_t(i)].wait(false);
        take(i);
        ++iTaken;
        iTaken.notify_one(); // each take leaves room for one more
        vShowProgress(i + 1, iCount);
    }
    iTaken.notify_all(); // nothing is left to make
    ended.acquire(iHelpers);
    vTakeOver(&ended);
}

void vWaitFor(const std::function<void()>& work)
{
    if (!bIsUiThread())
        return work();
    // Not the pool, which the work might wait for.
    std::future<void> done = std::async(std::launch::async, work);
    // Half the rest of the step is filled after this time, three quarters after three times as long, and so on.
    constexpr auto kHalfWay = 400ms;
    const Clock::time_point start = Clock::now();
    vShowProgress(0, 1);
    while (done.wait_for(kFrameTime / 4) != std::future_status::ready)
    {
        const auto waited = Clock::now() - start;
        vShowProgress(waited / 1ms, (waited + kHalfWay) / 1ms);
    }
    done.get();
}

int iProgressFrames()
{
    return g_iFrames;
}

#include "framework/LongWork.h"

#include "framework/CrossThread.h"
#include "framework/Event.h"
#include "framework/MessageBox.h"

#include <QApplication>
#include <QBackingStore>
#include <QPainter>
#include <QSemaphore>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <atomic>

using namespace std::chrono_literals;

namespace
{
constexpr auto kFrameTime = 40ms;

std::atomic<int> g_iFrames = 0;

bool bIsPainting(const QWidget& window)
{
    return std::ranges::any_of(window.findChildren<QWidget*>(),
                               [](const QWidget* pChild) { return pChild->testAttribute(Qt::WA_WState_InPaintEvent); });
}

void vPaintBar(double dFraction)
{
    constexpr int kHeight = 6;
    QWidget* pWindow = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : pDialogParent();
    if (!pWindow || !pWindow->windowHandle() || !pWindow->windowHandle()->isExposed() || bIsPainting(*pWindow))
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
    using Clock = std::chrono::steady_clock;
    static std::optional<Clock::time_point> nextFrame;
    if (!bIsUiThread())
        return;
    if (!nextFrame)
    {
        nextFrame = Clock::now() + kFrameTime;
        QTimer::singleShot(0, qApp, [] { nextFrame.reset(); });
    }
    else if (Clock::now() >= *nextFrame)
    {
        vPaintBar(double(iDone) / double(std::max<qsizetype>(iTotal, 1)));
        nextFrame = Clock::now() + kFrameTime;
    }
}

void vInParallel(qsizetype iCount, const std::function<void(qsizetype)>& work)
{
    std::atomic<qsizetype> iNext = 0;
    QSemaphore ended;
    const auto takeWork = [&] {
        for (qsizetype i = iNext++; i < iCount; i = iNext++)
        {
            work(i);
            vShowProgress(i, iCount);
        }
    };
    // This thread works too, so it never waits for a pool that is taken.
    int iHelpers = 0;
    QThreadPool& pool = *QThreadPool::globalInstance();
    const auto tryStart = [&] {
        bool bStarted = false;
        vHandOver(&takeWork, [&] {
            bStarted = pool.tryStart([&] {
                vTakeOver(&takeWork);
                takeWork();
                vHandOver(&ended, [&] { ended.release(); });
            });
        });
        return bStarted;
    };
    while (iHelpers + 1 < std::min<qsizetype>(iCount, pool.maxThreadCount()) && tryStart())
        ++iHelpers;
    vShowProgress(0, iCount);
    takeWork();
    ended.acquire(iHelpers);
    vTakeOver(&ended);
}

int iProgressFrames()
{
    return g_iFrames;
}

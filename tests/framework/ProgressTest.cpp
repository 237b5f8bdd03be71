#include "framework/LongWork.h"
#include "framework/MessageBox.h"

#include <QApplication>
#include <QDialog>
#include <QMenuBar>
#include <QProgressDialog>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <mutex>
#include <numeric>
#include <set>
#include <thread>

using namespace std::chrono_literals;

TEST(Progress, ComesUpAtAStepOfLongWorkAndNeverOverAMessage)
{
    CProgress progress("Working...", 3);
    // The work waits for the answer to a message, which a modal window coming up now would block.
    QTest::qWait(300);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    EXPECT_TRUE(progress.bStep());
    EXPECT_TRUE(qobject_cast<QProgressDialog*>(QApplication::activeModalWidget()));
    progress.bStep();
    progress.bStep();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

namespace
{
class LongWork : public testing::Test
{
protected:
    void SetUp() override
    {
        m_window.setModal(true);
        m_window.resize(400, 100);
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
        QCoreApplication::processEvents();
    }

    /// Calls show until the bar has been painted anew.
    static void vNextFrame(const std::function<void()>& show)
    {
        const int iBefore = iProgressFrames();
        for (const auto deadline = std::chrono::steady_clock::now() + 10s;
             iProgressFrames() == iBefore && std::chrono::steady_clock::now() < deadline;)
        {
            std::this_thread::sleep_for(5ms);
            show();
        }
        ASSERT_NE(iProgressFrames(), iBefore);
    }

    /// How much of the bar along the foot of the window is filled.
    double dFilled() const
    {
        const QImage shown = m_window.screen()->grabWindow(m_window.winId()).toImage();
        const QRgb filled = m_window.palette().highlight().color().rgb();
        int iFilled = 0;
        for (int x = 0; x < shown.width(); ++x)
            iFilled += shown.pixel(x, shown.height() - 3) == filled;
        return double(iFilled) / shown.width();
    }

    QDialog m_window;
};
} // namespace

TEST_F(LongWork, StepsShareOneBar)
{
    vShowProgress(0, 1);
    {
        const CProgressStep second(1, 2);
        vNextFrame([] { vShowProgress(0, 1); });
        EXPECT_NEAR(dFilled(), 0.5, 0.01);
        {
            const CProgressStep third(2, 4);
            vNextFrame([] { vShowProgress(1, 2); });
            EXPECT_NEAR(dFilled(), 0.5 + 0.5 * 2.5 / 4, 0.01);
        }
        vInTurn(std::vector{1, 2}, [&](int i) {
            if (i == 2)
                vNextFrame([] { vShowProgress(1, 2); });
        });
        EXPECT_NEAR(dFilled(), 0.5 + 0.5 * 3.0 / 4, 0.01);
    }
    vNextFrame([] { vShowProgress(1, 4); });
    EXPECT_NEAR(dFilled(), 0.25, 0.01);
}

TEST_F(LongWork, AWaitShowsProgressWhileTheWorkRunsAsideAndDispatchesNothing)
{
    bool bDispatched = false;
    QTimer::singleShot(0, [&] { bDispatched = true; });
    const CProgressStep last(3, 4);
    std::thread::id worker;
    double dFilledMeanwhile = 0;
    const int iBefore = iProgressFrames();
    vWaitFor([&] {
        worker = std::this_thread::get_id();
        for (const auto deadline = std::chrono::steady_clock::now() + 10s;
             iProgressFrames() < iBefore + 3 && std::chrono::steady_clock::now() < deadline;)
            std::this_thread::sleep_for(1ms);
        dFilledMeanwhile = dFilled();
    });
    EXPECT_GE(iProgressFrames(), iBefore + 3);
    EXPECT_NE(worker, std::this_thread::get_id());
    EXPECT_FALSE(bDispatched);
    // The bar creeps on within the step, and never beyond it.
    EXPECT_GT(dFilledMeanwhile, 0.75);
    EXPECT_LT(dFilledMeanwhile, 1);

    EXPECT_THROW(vWaitFor([] { throw std::runtime_error("no paper"); }), std::runtime_error);
}

TEST_F(LongWork, TheMenuBarIsPaintedAnewButNoWidgetThatWaitsForItsRepaint)
{
    // Such as a graph whose data the work is changing on other threads.
    struct SData : QWidget
    {
        int iPaints = 0;
        void paintEvent(QPaintEvent*) override { ++iPaints; }
    };
    struct SMenuBar : QMenuBar
    {
        int iPaints = 0;
        void paintEvent(QPaintEvent* pEvent) override
        {
            ++iPaints;
            QMenuBar::paintEvent(pEvent);
        }
    };
    QWidget window;
    auto* pMenuBar = new SMenuBar;
    pMenuBar->setParent(&window);
    pMenuBar->addMenu("File");
    auto* pData = new SData;
    pData->setParent(&window);
    pData->setGeometry(0, 30, 200, 100);
    window.resize(200, 130);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();

    pData->update();
    const int iDataPaints = pData->iPaints;
    const int iMenuPaints = pMenuBar->iPaints;
    vShowProgress(0, 1);
    vNextFrame([] { vShowProgress(0, 1); });
    EXPECT_GT(pMenuBar->iPaints, iMenuPaints);
    EXPECT_EQ(pData->iPaints, iDataPaints);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pData->iPaints > iDataPaints; }));
}

TEST(LongWorkInOrder, PiecesMadeSideBySideAreTakenInTheirOrderAndNeverTooFarAhead)
{
    struct SCase
    {
        qsizetype iCount;
        qsizetype iAhead;
    };
    for (const auto [iCount, iAhead] : {SCase{0, 4}, {1, 4}, {3, 8}, {200, 1}, {200, 4}, {1000, 32}})
    {
        std::vector<qsizetype> made(static_cast<size_t>(iCount), -1);
        std::vector<qsizetype> taken;
        std::atomic<qsizetype> iTaken = 0;
        std::atomic<int> iTooFar = 0;
        std::mutex threadsMutex;
        std::set<std::thread::id> makers;
        vInParallelInOrder(
            iCount, iAhead,
            [&](qsizetype i) {
                iTooFar += i >= iTaken + iAhead;
                // Long enough that the others take the next ones meanwhile.
                std::this_thread::sleep_for(std::chrono::microseconds(50 + i % 7 * 20));
                made[size_t(i)] = i * i;
                const std::scoped_lock lock(threadsMutex);
                makers.insert(std::this_thread::get_id());
            },
            [&](qsizetype i) {
                EXPECT_EQ(made[size_t(i)], i * i) << "taken before it was made";
                taken.push_back(i);
                ++iTaken;
            });
        std::vector<qsizetype> all(static_cast<size_t>(iCount));
        std::iota(all.begin(), all.end(), 0);
        EXPECT_EQ(taken, all) << iCount << " ahead " << iAhead;
        EXPECT_EQ(iTooFar, 0) << iCount << " ahead " << iAhead;
        if (iCount >= 200 && iAhead > 1 && std::thread::hardware_concurrency() > 1)
        {
            EXPECT_GT(makers.size(), 1U) << "nothing was made side by side";
        }
    }
}

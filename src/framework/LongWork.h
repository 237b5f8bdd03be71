#pragma once

#include <QtGlobal>

#include <functional>

// Work that keeps the user-interface thread for long, on data that must not be painted or touched meanwhile. No event
// is dispatched, as CProgress would; a bar is painted straight onto the window in front, once the work has taken a
// noticeable time, and goes with the next repaint. On other threads, without a window, and while a view paints, nothing
// is shown.

/// To be called often from a long loop. It costs next to nothing between two frames.
void vShowProgress(qsizetype iDone, qsizetype iTotal);

/// While it lives, the progress shown is that of one step of a larger work: the bar runs from step iDone of iTotal to
/// the next. Steps may lie within steps.
class CProgressStep
{
public:
    CProgressStep(qsizetype iDone, qsizetype iTotal);
    ~CProgressStep();
    CProgressStep(const CProgressStep&) = delete;
    CProgressStep& operator=(const CProgressStep&) = delete;

private:
    bool m_bShown;
    double m_dOuterStart;
    double m_dOuterWidth;
};

/// Calls the function with each element, with progress.
void vInTurn(const auto& elements, auto function)
{
    for (qsizetype i = 0; const auto& element : elements)
    {
        const CProgressStep step(i++, std::ssize(elements));
        vShowProgress(0, 1);
        function(element);
    }
}

/// Runs work(0) to work(iCount - 1) side by side on the processor's cores, with progress. The work must not throw.
void vInParallel(qsizetype iCount, const std::function<void(qsizetype)>& work);

/// Runs make(0) to make(iCount - 1) side by side on the processor's cores, and take(i) on this thread in the order of
/// i, each as soon as make(i) is done, with progress. No make runs more than iAhead ahead of the takes, which bounds
/// what waits to be taken. Neither may throw.
void vInParallelInOrder(qsizetype iCount, qsizetype iAhead, const std::function<void(qsizetype)>& make,
                        const std::function<void(qsizetype)>& take);

/// Runs the work on another thread and waits for it with progress, for a step that cannot tell how far it has come,
/// such as a printer finishing a page: the bar creeps towards the end of the step. The work must not touch what the
/// windows show. What it throws is thrown here.
void vWaitFor(const std::function<void()>& work);

/// How often the bar has been painted. Any thread may ask.
int iProgressFrames();

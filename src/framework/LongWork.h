#pragma once

#include <QtGlobal>

#include <functional>

// Work that keeps the user-interface thread for long, on data that must not be painted or touched meanwhile. No event
// is dispatched, as CProgress would; a bar is painted straight onto the window in front, once the work has taken a
// noticeable time, and goes with the next repaint. On other threads, without a window, and while a view paints, nothing
// is shown.

/// To be called often from a long loop. It costs next to nothing between two frames.
void vShowProgress(qsizetype iDone, qsizetype iTotal);

/// Calls the function with each element, with progress.
void vInTurn(const auto& elements, auto function)
{
    for (qsizetype i = 0; const auto& element : elements)
    {
        vShowProgress(i++, std::ssize(elements));
        function(element);
    }
}

/// Runs work(0) to work(iCount - 1) side by side on the processor's cores, with progress. The work must not throw.
void vInParallel(qsizetype iCount, const std::function<void(qsizetype)>& work);

/// How often the bar has been painted. Any thread may ask.
int iProgressFrames();

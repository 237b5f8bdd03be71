#pragma once

// Qt carries a queued signal or call from one thread to another under locks of its own. The thread sanitizer cannot
// see them, because Qt is not built for it, and would take what the two threads share through such a post for a race.
// These two tell it what Qt guarantees. In every other build they are nothing.

#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
extern "C" void AnnotateIgnoreReadsBegin(const char* pFile, int iLine);
extern "C" void AnnotateIgnoreReadsEnd(const char* pFile, int iLine);
extern "C" void AnnotateIgnoreWritesBegin(const char* pFile, int iLine);
extern "C" void AnnotateIgnoreWritesEnd(const char* pFile, int iLine);
#endif

/// Runs post(), which hands something to another thread through Qt and must run nothing of ours on this thread. What
/// this thread did before counts as done before vTakeOver(pKey) on the other, and the copies that Qt makes meanwhile,
/// which only the other thread uses from then on, are its own.
void vHandOver(const void* pKey, const auto& post)
{
#if defined(__SANITIZE_THREAD__)
    __tsan_release(const_cast<void*>(pKey));
    AnnotateIgnoreReadsBegin(__FILE__, __LINE__);
    AnnotateIgnoreWritesBegin(__FILE__, __LINE__);
    post();
    AnnotateIgnoreWritesEnd(__FILE__, __LINE__);
    AnnotateIgnoreReadsEnd(__FILE__, __LINE__);
#else
    static_cast<void>(pKey);
    post();
#endif
}

/// On the thread that received a post of vHandOver(pKey), before it uses what the sender did before.
inline void vTakeOver(const void* pKey)
{
#if defined(__SANITIZE_THREAD__)
    __tsan_acquire(const_cast<void*>(pKey));
#else
    static_cast<void>(pKey);
#endif
}

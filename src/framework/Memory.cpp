#include "framework/Memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void vKeepFreedMemory()
{
#if defined(__GLIBC__)
    constexpr int kLargestFromHeap = 32 << 20;
    constexpr int kMostKept = 64 << 20;
    constexpr int kGrowth = 16 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargestFromHeap);
    mallopt(M_TRIM_THRESHOLD, kMostKept);
    mallopt(M_TOP_PAD, kGrowth);
#endif
}

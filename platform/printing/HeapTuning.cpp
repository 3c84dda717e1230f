#include "platform/printing/HeapTuning.h"

#include <malloc.h>

namespace platform {

void keepLargeBuffersOnHeap()
{
    // Qt's PDF writer takes two buffers of 16 MB for every page. Above
    // glibc's default threshold each one is a fresh mapping, so a print of
    // many copies spends most of its time mapping, faulting in and unmapping
    // them; kept on the heap (and not trimmed back) they are reused from
    // page to page. Only the few kilobytes a page writes into them are ever
    // touched, so the heap they keep costs next to no resident memory, and
    // the output is the same either way.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
}

} // namespace platform

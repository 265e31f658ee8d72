#include "shell/memory_figures.h"

#include <malloc.h>

namespace {

// Heap the allocator has taken from the system, in use or not.
long long heapFromSystem() {
    struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.arena) + static_cast<long long>(info.hblkhd);
}

}  // namespace

long long allocatedBytes() {
    struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks) + static_cast<long long>(info.hblkhd);
}

long long collectGarbage() {
    long long before = heapFromSystem();
    malloc_trim(0);
    long long after = heapFromSystem();
    return before > after ? before - after : 0;
}

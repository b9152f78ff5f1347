/*
 * Reads the allocator's totals at most once in five seconds and returns the stored figures in
 * between.
 */
#include "engine/platform/memory_meter.h"

#include <malloc.h>

namespace Engine {

const MemoryUse& MemoryMeter::Read() {
    constexpr double kKeepSeconds = 5;
    if (clock_.Seconds() < nextLook_) return use_;
    nextLook_ = clock_.Seconds() + kKeepSeconds;
#ifdef __GLIBC__
    const auto heap = mallinfo2();
#else
    const auto heap = mallinfo();
#endif
    // uordblks leaves out the mapped blocks, so hblkhd is added: an arena of 100 with 60 in use
    // and 50 mapped gives 150, 110 and 60.
    use_ = {static_cast<int64_t>(heap.arena + heap.hblkhd), static_cast<int64_t>(heap.uordblks + heap.hblkhd),
            static_cast<int64_t>(heap.uordblks)};
    return use_;
}

}  // namespace Engine

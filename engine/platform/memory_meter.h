#pragma once

#include <cstdint>

#include "engine/platform/system.h"

namespace Engine {

/// In bytes.
struct MemoryUse {
    int64_t reserved = 0;       // taken from the system
    int64_t allocated = 0;      // of that, in use
    int64_t heapAllocated = 0;  // of that, outside the large blocks that are mapped one by one
};

/// Asking the allocator walks its lists, so an answer is kept for some seconds.
class MemoryMeter {
public:
    explicit MemoryMeter(const IClock& clock) : clock_(clock) {}

    const MemoryUse& Read();

private:
    const IClock& clock_;
    MemoryUse use_;
    double nextLook_ = 0;
};

}  // namespace Engine

#pragma once

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Engine {

/// Gives back to the system what the allocator keeps of the memory that was freed. Left to itself it keeps the top of
/// its heap and every free block below it: most of what a screen that was left, or the loading's documents, took.
inline void ReturnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace Engine

/*
 * Replaces the global operator new and delete with malloc and free, and counts the allocations of
 * each thread separately, so that other threads do not disturb a measurement.
 */
#include "benchmarks/allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local int64_t allocationCount = 0;

}  // namespace

int64_t Benchmarks::AllocationCount() {
    return allocationCount;
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // Counted before malloc, so a failed attempt counts too. The throwing form comes through here
    // and counts once.
    ++allocationCount;
    // malloc(0) may return null, which would pass for a failure, so zero bytes become one.
    return std::malloc(size == 0 ? 1 : size);
}

void* operator new(std::size_t size) {
    if (void* memory = operator new(size, std::nothrow)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

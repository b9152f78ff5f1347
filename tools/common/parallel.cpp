/*
 * Lets threads draw indices from one shared counter until none is left, and reports errors only
 * after all have been joined.
 */
#include "tools/common/parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace Tools {

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work, unsigned jobs) {
    if (jobs == 0) jobs = std::max(1U, std::thread::hardware_concurrency());
    // One slot for each index, written by the one thread that drew it, so no lock is needed.
    std::vector<std::exception_ptr> errors(count);
    std::atomic<std::size_t> next = 0;
    const auto drain = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (...) {
                // An exception that left the thread's function would end the program.
                errors[index] = std::current_exception();
            }
        }
    };

    std::vector<std::thread> workers(std::min<std::size_t>(count, jobs));
    for (auto& worker : workers) worker = std::thread(drain);
    for (auto& worker : workers) worker.join();

    for (const auto& error : errors) {
        if (error) std::rethrow_exception(error);
    }
}

}  // namespace Tools

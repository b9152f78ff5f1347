#pragma once

#include <cstddef>
#include <functional>

namespace Tools {

/// Calls `work` for every index below `count`, on `jobs` threads or else on all cores. Rethrows the error of the lowest
/// index that failed.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work, unsigned jobs = 0);

}  // namespace Tools

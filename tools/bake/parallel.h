#pragma once

#include <cstddef>
#include <functional>

namespace Bake {

/// Calls `work` for every index below `count`, on all cores. Rethrows the error of the lowest index that failed.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace Bake

#pragma once

#include <stdexcept>
#include <utility>
#include <vector>

#include "shared/random.h"

namespace Jastrel::Gameplay {

/// Hands out every element of a list once, in an order fixed by the seed, then shuffles the list again.
template <typename T>
class RefillingPool {
public:
    RefillingPool(std::vector<T> basePool, int seed) : basePool_(std::move(basePool)), initialSeed_(seed), rng_(seed) {}

    const std::vector<T>& BasePool() const { return basePool_; }
    bool IsEmpty() const { return basePool_.empty(); }

    T Next() {
        if (IsEmpty()) {
            throw std::logic_error("Nothing to draw: the pool is empty");
        }
        if (pool_.empty()) {
            Refill();
        }
        const T next = pool_.back();
        pool_.pop_back();
        return next;
    }

    /// Starts the sequence over.
    void ResetPool() {
        rng_.SetSeed(initialSeed_);
        pool_.clear();
    }

private:
    /// Not ShuffleFY, whose order differs: seeded games must keep granting the same boosters.
    void Refill() {
        pool_ = basePool_;
        for (size_t n = pool_.size(); n > 1; --n) {
            std::swap(pool_[static_cast<size_t>(rng_.NextIndex(static_cast<int>(n)))], pool_[n - 1]);
        }
    }

    std::vector<T> basePool_;
    std::vector<T> pool_;
    int initialSeed_;
    Shared::VantRandom rng_;
};

}  // namespace Jastrel::Gameplay

#pragma once

#include "gameplay/level/primitives.h"
#include "shared/random.h"

namespace Jastrel::Gameplay {

/// A seeded random source. Every draw moves it on, so who draws and when is a part of a seeded game.
class RandomNumbers {
public:
    explicit RandomNumbers(int seed) : random_(seed) {}

    /// From 0 to `max`, the latter very rarely. For the key of a shuffle.
    int Next(int max) { return random_.Next(max); }
    /// The same draw, kept below `count`. For an index or a direction.
    int NextIndex(int count) { return random_.NextIndex(count); }
    /// A source made from this state goes on with the same numbers.
    int State() const { return random_.Seed(); }

private:
    VantRandom random_;
};

}  // namespace Jastrel::Gameplay

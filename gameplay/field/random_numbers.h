#pragma once

#include "gameplay/level/primitives.h"
#include "shared/random.h"

namespace Jastrel::Gameplay {

/// A seeded random source. Every draw moves it on, so who draws and when is a part of a seeded game.
class IRandomNumbers {
public:
    virtual ~IRandomNumbers() = default;

    /// From 0 to `max`, the latter very rarely. For the key of a shuffle.
    virtual int Next(int max) = 0;
    /// The same draw, kept below `count`. For an index or a direction.
    virtual int NextIndex(int count) = 0;
    /// A source made from this state goes on with the same numbers.
    virtual int State() const = 0;
};

class RandomNumbers final : public IRandomNumbers {
public:
    explicit RandomNumbers(int seed) : random_(seed) {}

    int Next(int max) override { return random_.Next(max); }
    int NextIndex(int count) override { return random_.NextIndex(count); }
    int State() const override { return random_.Seed(); }

private:
    VantRandom random_;
};

}  // namespace Jastrel::Gameplay

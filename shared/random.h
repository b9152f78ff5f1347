#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

// Every stored seed and solution depends on these generators and shuffles staying bit-exact.
namespace Jastrel::Shared {

/// The linear congruential generator behind a game's seeded choices.
class VantRandom {
public:
    explicit VantRandom(std::int32_t seed) : seed_(seed) {}

    /// From 0 to `range`. Rounding makes `range` itself come out for 191 of the 2^32 states: use `NextIndex` to index.
    int Next(int range);

    /// The same draw, kept below `count`.
    int NextIndex(int count);

    std::int32_t Seed() const { return seed_; }
    void SetSeed(std::int32_t seed) { seed_ = seed; }

private:
    std::int32_t seed_;
};

/// Knuth's subtractive generator. For unseeded choices, seed it from the platform's randomness.
class SubtractiveRandom {
public:
    explicit SubtractiveRandom(std::int32_t seed);

    /// From 0 to `maxValue` - 1; 0 when `maxValue` is 0.
    int Next(int maxValue);

    /// From 0 up to, not including, 1.
    double NextDouble();

private:
    std::array<std::int32_t, 56> state_{};
    std::size_t next_ = 0;
    std::size_t lag_ = 21;
};

/// A Fisher-Yates shuffle that depends only on the key and the length.
template <class T>
std::vector<T> ShuffleFY(std::vector<T> list, std::int32_t key) {
    SubtractiveRandom random(key);
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) std::swap(list[i], list[i + random.Next(count - i)]);
    return list;
}

/// Swaps every element with one drawn from the whole list.
template <class T>
std::vector<T> Shuffle(std::vector<T> list, std::int32_t key) {
    VantRandom random(key);
    for (T& element : list) std::swap(element, list[random.NextIndex(static_cast<int>(list.size()))]);
    return list;
}

template <class T>
void Shuffle(std::vector<T>& list, SubtractiveRandom& random) {
    for (int count = static_cast<int>(list.size()); count > 1; --count)
        std::swap(list[random.Next(count)], list[count - 1]);
}

/// Lists of one length always come out in the same order.
template <class T>
void Shuffle(std::vector<T>& list) {
    SubtractiveRandom random(0);
    Shuffle(list, random);
}

template <class T>
const T& RandomElement(const std::vector<T>& list, SubtractiveRandom& random) {
    if (list.empty()) throw std::invalid_argument("An empty list has no random element");
    return list[random.Next(static_cast<int>(list.size()))];
}

}  // namespace Jastrel::Shared

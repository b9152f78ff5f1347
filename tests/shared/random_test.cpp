/*
 * Pins the random generators to exact numbers, so that a given seed keeps producing the same draws
 * and shuffles. A change that only looks like a tidier formula will fail here.
 */
#include "shared/random.h"

#include <gmock/gmock.h>

namespace Jastrel::Shared {
namespace {

using testing::ElementsAre;

TEST(Random, SeededSequencesStayBitExact) {
    VantRandom random(0);
    std::vector<int> draws;
    std::vector<int> states;
    for (int i = 0; i < 5; ++i) {
        draws.push_back(random.Next(100));
        // From seed 0 the first state is just the increment, 1013904223. Taken as signed, divided
        // by 2^32 and raised by one half it gives 0.736, which fits the first draw of 73.
        if (i < 3) states.push_back(random.Seed());
    }
    EXPECT_THAT(draws, ElementsAre(73, 77, 31, 16, 88));
    EXPECT_THAT(states, ElementsAre(1013904223, 1196435762, -775096599));

    EXPECT_THAT(ShuffleFY<int>({0, 1, 2, 3, 4, 5, 6, 7}, 42), ElementsAre(5, 1, 2, 0, 4, 3, 7, 6));
    EXPECT_THAT(ShuffleFY<int>({1, 2, 3, 4, 5, 6}, 368), ElementsAre(6, 5, 1, 4, 2, 3));
    // INT32_MIN has no positive counterpart in 32 bits, so it is expected to act like INT32_MAX.
    EXPECT_EQ(SubtractiveRandom(INT32_MIN).NextDouble(), SubtractiveRandom(INT32_MAX).NextDouble());
}

// Past the 55 entries of its state, so that every entry that the seeding stirs is drawn from.
TEST(Random, SubtractiveSequencesStayBitExact) {
    const struct {
        int seed;
        int sum;   ///< of the first 100 draws below 1000
        int last;  ///< the 100th
    } cases[] = {{0, 55877, 68}, {1, 48627, 122}, {1234567, 50822, 380}, {-42, 41668, 332}, {987654321, 45470, 237}};
    for (const auto& c : cases) {
        SubtractiveRandom random(c.seed);
        int sum = 0;
        int last = 0;
        // Stores the draw in last, then adds it. The sum alone would not notice draws in another
        // order, which is why the last one is compared too.
        for (int i = 0; i < 100; ++i) sum += last = random.Next(1000);
        EXPECT_EQ(sum, c.sum) << c.seed;
        EXPECT_EQ(last, c.last) << c.seed;
    }
}

TEST(Random, ADrawThatReachesTheRangeIsClampedOnlyAsAnIndex) {
    constexpr std::uint32_t kInverseMultiplier = 4276115653U;
    // Runs the generator's step backwards in arithmetic modulo 2^32, which gives the seed whose
    // first state is INT32_MAX. There Next(3) yields 3, one past the last index, and NextIndex
    // must bring it down to 2.
    constexpr auto kBeforeLargestState = static_cast<std::int32_t>((INT32_MAX - 1013904223U) * kInverseMultiplier);
    EXPECT_EQ(VantRandom(kBeforeLargestState).Next(3), 3);
    EXPECT_EQ(VantRandom(kBeforeLargestState).NextIndex(3), 2);
    EXPECT_THAT(Shuffle<int>({1, 2, 3}, kBeforeLargestState), testing::UnorderedElementsAre(1, 2, 3));
}

}  // namespace
}  // namespace Jastrel::Shared

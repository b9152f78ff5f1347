/*
 * Tells number seeds from layout seeds, parses both and checks that rejected text is quoted in the
 * error.
 */
#include "gameplay/phases/board_seed.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace Jastrel::Gameplay {
namespace {

TEST(BoardSeed, FourCharactersMakeALayout) {
    EXPECT_FALSE(IsLayoutSeed("123"));
    EXPECT_EQ(ParseNumberSeed("123"), 123);
    EXPECT_TRUE(IsLayoutSeed("1234"));

    // Each pair of digits is a car ID and a direction, so 12 is car 1 facing down. Commas are
    // skipped, and the 90 after the two requested cars has no effect.
    const std::vector<LayoutCar> expected{{1, Direction::DOWN}, {3, Direction::UP}};
    for (const char* seed : {"1234", "12,34", "123490"}) {
        EXPECT_EQ(ParseLayoutSeed(seed, 2), expected) << seed;
    }
}

TEST(BoardSeed, ABadSeedIsNamedInTheError) {
    for (const std::string seed : {"12,3", "0234", "1274", "1034", "1235", "1x", ""}) {
        try {
            IsLayoutSeed(seed) ? void(ParseLayoutSeed(seed, 2)) : void(ParseNumberSeed(seed));
            ADD_FAILURE() << "accepted " << seed;
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find('"' + seed + '"'), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace Jastrel::Gameplay

/*
 * Checks the level notation in both directions: text is parsed into cells or levels, drawn again
 * and compared. Single words must come back letter for letter, while random levels are compared
 * after a second parse. Text that cannot be read must raise an error that names the culprit.
 */
#include "gameplay/setup/notation/level_text.h"

#include <gmock/gmock.h>

#include "gameplay/setup/notation/cell_text.h"
#include "tests/gameplay/support/played_board.h"
#include "tests/gameplay/support/random_level.h"

namespace Jastrel::Gameplay {
namespace {

TEST(LevelText, DrawsEachCellAsItWasWritten) {
    for (const std::string& word :
         Split(". v R V^ G* ? ?< B>+sleep+block3+tar+tarpG Y+tarp+^ sign< tarstop O+sleepstop # house smog cone cone3V "
               "antenna0 antenna1 light0 light1 barv = fountain2 fountain3v silo4 roller> truckv plow^ battery2< "
               "battery0> "
               "violet2 bin trainv+rail| tram>+tramway7 rally<+dirtJ road!2^ dirt! snow grass pad bay runway4> "
               "bigrunway3v",
               ' ')) {
        // Holds only for words in the spelling that DrawCell itself uses, with the parts after
        // each plus in its order.
        EXPECT_EQ(DrawCell(ParseCell(word, GameTables()), GameTables()), word);
    }
}

TEST(LevelText, ADrawnLevelReadsBackAsTheSameLevel) {
    for (int seed = 0; seed < 50; ++seed) {
        const Board level = ParseLevelText("next: R2 B\n" + RandomLevelText(seed), GameTables());
        // The boards are compared, not the texts, since random text need not be spelt the way
        // DrawLevel spells it.
        const Board again = ParseLevelText(DrawLevel(level, GameTables()), GameTables());
        EXPECT_EQ(again.boardData->ToString(), level.boardData->ToString());
        EXPECT_EQ(again.regularBoostMoves, level.regularBoostMoves);
    }
}

TEST(LevelText, NamesWhatItCannotRead) {
    // Each pair holds a text and a part of the expected message. Cells are named column first: the
    // bar in the second column of the top row is 1_0.
    const std::pair<const char*, const char*> cases[] = {
        {". . \n . boat", "Cell 1_1"}, {"R+smog", "two objects"}, {". bar> .", "Cell 1_0"},  {"rail", "Cell 0_0"},
        {"R>>", "Cell 0_0"},           {"moves: many", "many"},   {"goals: boat 2", "boat"}, {"speed: 3", "speed"},
    };
    for (const auto& [text, named] : cases) {
        EXPECT_THAT([&] { ParseLevelText(text, GameTables()); },
                    testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr(named)));
    }
}

}  // namespace
}  // namespace Jastrel::Gameplay

/*
 * Taps through the stored solution of level 6 and expects the win to unlock level 7.
 */
#include <gmock/gmock.h>

#include "tests/journeys/support/playing_game.h"

namespace Vantor {
namespace {

TEST(PlayFlow, AStoredSolutionWinsItsLevel) {
    PlayingGame game(6);
    game.PlaySolution(6);
    EXPECT_EQ(game.WaitForResult(), GameResult::Won);
    EXPECT_EQ(game.State().Level(), 7);
}

}  // namespace
}  // namespace Vantor

#include <gtest/gtest.h>

#include "app/contracts/play/i_boost_service.h"
#include "app/contracts/play/i_life_service.h"
#include "app/contracts/state/i_board_service.h"
#include "app/contracts/state/i_game_state_service.h"
#include "gameplay/tutorial/hardcoded_tutorials.h"
#include "tests/journeys/whole_game/steady_player.h"

namespace Vantor {
namespace {

TEST(LongJourney, ANewPlayerTapsFromTheConsentDialogToTheEndOfTheMap) {
    WatchedGame game({});
    SteadyPlayer player(game);
    game.WaitFor("PopupCanvas/PrimaryButton");
    ICarServices& services = game.Services();

    const HardcodedTutorials scripts;
    std::vector<int> lessons;
    for (int level = 1; level <= kLastLevel; ++level) {
        SCOPED_TRACE(level);
        player.PlayThrough(level);
        const GameState& state = services.GameStateService().GameState();
        EXPECT_EQ(state.playerProgress.scores.at(static_cast<std::size_t>(level - 1)), StoredSolution::Of(level).score);
        const auto board = services.BoardService().GetBoard(level);
        if (scripts.Find(board->id) != nullptr || board->IsTutorialBoard()) lessons.push_back(level);
    }

    EXPECT_EQ(player.Lessons(), lessons);
    EXPECT_TRUE(services.LifeService().IsFull());
    for (const BoostType type : kBoosters) {
        EXPECT_TRUE(services.BoostService().IsUnlocked(type)) << EnumName(type);
        EXPECT_GT(services.GameStateService().GameState().boosts.GetBoostCount(type), 0) << EnumName(type);
    }
}

}  // namespace
}  // namespace Vantor

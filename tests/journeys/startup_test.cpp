/*
 * Loads the game with no backend set up, then checks that loading ended on the content it carries,
 * for a player at level 1.
 */
#include <gtest/gtest.h>

#include "app/contracts/startup/i_ab_test_service.h"
#include "app/contracts/state/i_boards_data_service.h"
#include "app/contracts/state/i_game_state_service.h"
#include "app/contracts/state/i_settings_service.h"
#include "tests/journeys/support/loading.h"

namespace Vantor {

namespace {

TEST(Startup, OfflineItEndsWithTheBuiltInContentAndANewPlayer) {
    RunningGame game;
    ICarServices& services = Load(game);
    EXPECT_EQ(services.UpdateService().ExecutorProvider().LoadingStage(), 2047);
    EXPECT_EQ(services.AbTest().TestId(), -1);
    EXPECT_EQ(services.GameStateService().GameState().Level(), 1);
    // The first board must have its data, not just a row in the content.
    EXPECT_NE(services.BoardsDataService().GetData(RowsOf(services.SettingsService().Content().boards).at(0)->id),
              nullptr);
    // Checked after loading, so it covers the whole start.
    EXPECT_TRUE(game.Platform().Http().Requests().empty());
    game.Run(1);
}

}  // namespace

}  // namespace Vantor

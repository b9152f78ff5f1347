/*
 * Reloads the scene and checks that the old services' lifetime has ended, that the new ones live,
 * and that a timer left on the old ones never fires.
 */
#include <gmock/gmock.h>

#include "app/foundation/rx_service.h"
#include "tests/journeys/support/running_game.h"

namespace Vantor {
namespace {

TEST(Launch, ReloadingTheSceneGivesNewServicesAndSilencesTheOldOnes) {
    RunningGame game;
    const LifetimeRef firstRun = game.ApplicationServices().Life();
    // The timer is bound to the process, which outlives the scene, so it is the end of the old
    // service that must silence it. The run of 1 s at the end leaves ample time for its 0.1 s.
    game.ApplicationServices().Rx().Delay(game.App().Process().Life(), [] { ADD_FAILURE(); }, 0.1F);

    game.GetRuntime().LoadScene("Game");
    game.Step();

    EXPECT_FALSE(firstRun.Alive());
    EXPECT_TRUE(game.ApplicationServices().Life().Alive());
    game.Run(1);
}

}  // namespace
}  // namespace Vantor

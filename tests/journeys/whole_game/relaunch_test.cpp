#include <gtest/gtest.h>

#include "app/common/contracts/i_car_services.h"
#include "app/foundation/app_state_service.h"
#include "app/liveops/contracts/i_churn_return_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "tests/journeys/support/loading.h"
#include "tests/journeys/support/playing_game.h"
#include "tests/journeys/support/watched_game.h"

namespace Vantor {
namespace {

constexpr std::int64_t kDay = 24LL * 3600 * 1000;

// A device whose calendar the player set back, far enough that the headless clock's own start would be a long absence.
// The second launch reads the clock while it is made (for the season's splash, which the first one stored), and the
// game never goes back from a time it has read, so the calendar must be the device's from the start.
TEST(Relaunch, AGameClosedAndOpenedAgainAtOnceGivesNothingAndTakesNothing) {
    const SavedPlayer device(24, {});
    HeadlessOptions options = device.Options();
    options.utcMilliseconds = SteppedClock().UtcMilliseconds() - 40 * kDay;

    std::string left;
    {
        WatchedGame game(options);
        ICarServices& services = Load(game);
        game.Run(2);
        const Lifetime watching;
        services.AppStateService().OnQuit().Subscribe(
            watching, [&] { left = Belongings(services.GameStateService().GameState()); });
        game.Platform().Window().Post({.type = InputEvent::Type::Quit});
        game.Step();
        ASSERT_TRUE(game.Platform().Window().IsClosed());
        options.utcMilliseconds = game.Platform().Clock().UtcMilliseconds();
    }

    WatchedGame again(options);
    ICarServices& services = Load(again);
    again.Run(2);
    EXPECT_TRUE(services.ChurnReturnService().Rewards().empty());
    EXPECT_EQ(Belongings(services.GameStateService().GameState()), left);
    EXPECT_FALSE(left.empty());
}

}  // namespace
}  // namespace Vantor

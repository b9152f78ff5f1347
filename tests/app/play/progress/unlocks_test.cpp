/*
 * Plays level changes and state swaps against the unlock service and compares what a feature
 * announces with what the state stores. A feature opens here by its level being dispatched in
 * play, by a replaced state that already stands at the level, or by a direct Unlock call.
 */
#include "app/play/contracts/i_unlock_service.h"
#include "tests/app/play/economy_fixture.h"

namespace Vantor {
namespace {

using enum UnlockState;
using testing::ElementsAre;

using Unlocking = EconomyFixture;

TEST_F(Unlocking, AFeatureIsPresentedAtItsLevelAndOpenFromTheNextUpdate) {
    Start();
    IUnlocker& spin = services.UnlockService().Spin();
    const auto& changes = Record(spin.OnUnlock());
    int locked = 0;
    spin.OnGameStateSetLocked().Subscribe(services.Life(), [&] { ++locked; });
    SetLevel(12);
    services.UpdateService().Load();
    // The swap comes after the load, so an unlocker that held on to the earlier state would write
    // "Spin" where State() no longer looks.
    ReplaceState();

    services.LevelService().SetLevelAndDispatch(13, false);
    spin.Unlock(View);
    EXPECT_THAT(changes, ElementsAre(View));
    EXPECT_THAT(State().unlocks.unlockedItems, testing::Contains("Spin")) << "in the state that is live now";

    services.UpdateService().Load();
    EXPECT_THAT(changes, ElementsAre(View, Full));
    // Going from View to Full must not add the name a second time.
    EXPECT_THAT(State().unlocks.unlockedItems, testing::Contains("Spin").Times(1));
    EXPECT_EQ(locked, 1);
}

TEST_F(Unlocking, AStateThatLandsOnTheLevelOpensTheFeatureForGood) {
    Start();
    const auto& changes = Record(services.UnlockService().Garage().OnUnlock());
    services.UpdateService().Load();
    SetLevel(20);
    ReplaceState();
    services.UpdateService().Load();
    EXPECT_THAT(changes, ElementsAre(Full));
}

TEST_F(Unlocking, AFeatureThatATutorialOpenedIsNotPresentedAgain) {
    Start([](Settings& settings) {
        settings.rewardRushTutorial = std::make_shared<RewardRushTutorialConfig>();
        settings.rewardRushTutorial->minimumLevel = 2;
    });
    IUnlocker& rush = services.UnlockService().RewardRush();
    EXPECT_EQ(rush.State(), None);
    rush.Unlock(Full);
    // Reaching the minimum level must not take Full back to View.
    services.LevelService().SetLevelAndDispatch(2, false);
    EXPECT_EQ(rush.State(), Full);
}

}  // namespace
}  // namespace Vantor

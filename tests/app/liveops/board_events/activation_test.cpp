/*
 * Changes the settings or the player's level under running events and checks which occurrences are
 * offered after the next synchronisation.
 */
#include "tests/app/liveops/live_ops_fixture.h"

namespace Vantor {
namespace {

using Activation = LiveOpsFixture;

TEST_F(Activation, EventsTakeTheirModelsAgainFromTheSettingsOfEachSynchronisation) {
    Start();
    // Models and calendar rows move by the same 10, because a row names its models by id and would
    // otherwise point at none of the new ones.
    const auto newModels = [](Settings& settings) {
        for (auto& model : *settings.rewardRush) model->id += 10;
        for (auto& model : *settings.extendedRewardRush) model->id += 10;
        for (auto& model : *settings.eventMiniEpisode) model->id += 10;
        for (auto& row : *settings.eventCalendar) {
            row->rewardRushId += 10;
            row->extendedRewardRushId += 10;
            row->tropicalAdventureId += 10;
        }
    };
    InstallContent([&](Settings& settings) {
        newModels(settings);
        // Level 1 opens each model to the player, so that a missing occurrence cannot come from
        // the level rule.
        for (auto& model : *settings.rewardRush) model->minLevel = 1;
        for (auto& model : *settings.extendedRewardRush) model->minLevel = 1;
        for (auto& model : *settings.eventMiniEpisode) model->minLevel = 1;
    });
    Synchronise();
    for (const int id : {LiveOps().RewardRush().Entity().Model().id, LiveOps().RewardRushExtended().Entity().Model().id,
                         LiveOps().TropicalAdventure().Entity().Model().id}) {
        EXPECT_GT(id, 10);
    }
}

TEST_F(Activation, APlayerBelowTheModelsLevelHasNoOccurrence) {
    Start(
        [](Settings& settings) { settings.rewardRush->front()->minLevel = settings.rewardRush->back()->minLevel = 2; });
    EXPECT_TRUE(LiveOps().RewardRush().Entity().IsEmpty());
    EXPECT_FALSE(LiveOps().TropicalAdventure().Entity().IsEmpty());
    SetLevel(2);
    Synchronise();
    EXPECT_FALSE(LiveOps().RewardRush().Entity().IsEmpty());
}

}  // namespace
}  // namespace Vantor

/*
 * Supplies what sets the event levels apart: the picture behind the board, and what happens when
 * the player quits. Each `Quit` first counts the level as lost and then opens the event's own
 * screen.
 */
#include "app/game/views/hud/screens/event_game_screens.h"

#include "app/assets/sprite_service.h"
#include "app/common/model/sprite_utils.h"
#include "app/game/contracts/game_view_services.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/liveops/contracts/i_live_ops_view_controller.h"
#include "app/ui/car_screens.h"
#include "app/ui/contracts/i_events_screens.h"

namespace Vantor {
namespace {

/// Loses the level, and gives the reason with which the event's screen opens.
LiveOpsShowSource GiveUp(auto& rush) {
    // The loss comes first, so the progress read next is what remains after it. Progress above 0
    // gives `LevelLost`, and 0 gives `Icon`.
    rush.Lose();
    return rush.ProgressProvider().Current() > 0 ? LiveOpsShowSource::LevelLost : LiveOpsShowSource::Icon;
}

Sprite BackgroundOf(auto& rush, const SpriteService& sprites) {
    const auto entity = rush.Entity();
    // Without a running entity there is no model to read; the empty sprite makes the frame keep
    // the picture that the background came with.
    if (entity.IsEmpty()) return {};
    return sprites.Get(entity.Model().gameBackground, SpriteUtils::kDefaultRushEventsBackground);
}

}  // namespace

void RewardRushGame::Quit(ICarViews& views) {
    views.Screens().Events().ShowRewardRush(GiveUp(views.Services<GameViewServices>().LiveOps().RewardRush()));
}

Sprite RewardRushGame::Picture(ICarViews& views) {
    return BackgroundOf(views.Services<GameViewServices>().LiveOps().RewardRush(),
                        views.ApplicationServices().SpriteFactoryService());
}

void RewardRushExtendedGame::Quit(ICarViews& views) {
    views.Screens().Events().ShowRewardRushExtended(
        GiveUp(views.Services<GameViewServices>().LiveOps().RewardRushExtended()), false);
}

Sprite RewardRushExtendedGame::Picture(ICarViews& views) {
    return BackgroundOf(views.Services<GameViewServices>().LiveOps().RewardRushExtended(),
                        views.ApplicationServices().SpriteFactoryService());
}

void TropicalAdventureGame::Quit(ICarViews& views) {
    // No progress is read here, as this event's screen takes no show source.
    views.Services<GameViewServices>().LiveOps().TropicalAdventure().Lose();
    views.Screens().Events().ShowTropicalAdventure(false);
}

}  // namespace Vantor

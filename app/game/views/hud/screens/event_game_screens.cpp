#include "app/game/views/hud/screens/event_game_screens.h"

#include "app/assets/contracts/i_sprite_service.h"
#include "app/common/contracts/i_car_services.h"
#include "app/common/model/sprite_utils.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/liveops/contracts/i_live_ops_view_controller.h"
#include "app/ui/contracts/i_car_screens.h"
#include "app/ui/contracts/i_events_screens.h"

namespace Vantor {
namespace {

/// Loses the level, and gives the reason with which the event's screen opens.
LiveOpsShowSource GiveUp(auto& rush) {
    rush.Lose();
    return rush.ProgressProvider().Current() > 0 ? LiveOpsShowSource::LevelLost : LiveOpsShowSource::Icon;
}

Sprite BackgroundOf(auto& rush, const ISpriteService& sprites) {
    const auto entity = rush.Entity();
    if (entity.IsEmpty()) return {};
    return sprites.Get(entity.Model().gameBackground, SpriteUtils::kDefaultRushEventsBackground);
}

}  // namespace

void RewardRushGame::Quit(ICarViews& views) {
    views.Screens().Events().ShowRewardRush(GiveUp(views.Services().LiveOps().RewardRush()));
}

Sprite RewardRushGame::Picture(ICarViews& views) {
    return BackgroundOf(views.Services().LiveOps().RewardRush(), views.Services().SpriteFactoryService());
}

void RewardRushExtendedGame::Quit(ICarViews& views) {
    views.Screens().Events().ShowRewardRushExtended(GiveUp(views.Services().LiveOps().RewardRushExtended()), false);
}

Sprite RewardRushExtendedGame::Picture(ICarViews& views) {
    return BackgroundOf(views.Services().LiveOps().RewardRushExtended(), views.Services().SpriteFactoryService());
}

void TropicalAdventureGame::Quit(ICarViews& views) {
    views.Services().LiveOps().TropicalAdventure().Lose();
    views.Screens().Events().ShowTropicalAdventure(false);
}

}  // namespace Vantor

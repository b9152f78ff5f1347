/*
 * Gives each event's game screen its way of quitting and, for the two rush events, its background
 * picture. Quitting first loses the level in the event's service and then opens the event's
 * screen, so that screen opens on the state after the loss.
 */
#include "app/views/hud/screens/event_game_screens.h"

#include "app/contracts/assets/i_sprite_service.h"
#include "app/contracts/liveops/i_live_ops_service.h"
#include "app/contracts/liveops/i_live_ops_view_controller.h"
#include "app/contracts/ui/i_car_screens.h"
#include "app/contracts/ui/i_events_screens.h"
#include "app/model/sprite_utils.h"

namespace Vantor {
namespace {

/// Loses the level, and gives the reason with which the event's screen opens.
LiveOpsShowSource GiveUp(auto& rush) {
    // The loss comes before the progress is read, so the choice rests on what remains afterwards:
    // a progress of 3 gives `LevelLost`, 0 gives `Icon`.
    rush.Lose();
    return rush.ProgressProvider().Current() > 0 ? LiveOpsShowSource::LevelLost : LiveOpsShowSource::Icon;
}

Sprite BackgroundOf(auto& rush, const ISpriteService& sprites) {
    const auto entity = rush.Entity();
    // Without an event entity the sprite is empty, and `GameScreen::CreateBackground` then keeps
    // the template's own picture.
    if (entity.IsEmpty()) return {};
    return sprites.Get(entity.Model().gameBackground, SpriteUtils::DEFAULT_RUSH_EVENTS_BACKGROUND);
}

}  // namespace

void RewardRushGameScreen::Quit() {
    Views().Screens().Events().ShowRewardRush(GiveUp(Services().LiveOps().RewardRush()));
}

Sprite RewardRushGameScreen::DynamicSprite() const {
    return BackgroundOf(Services().LiveOps().RewardRush(), Services().SpriteFactoryService());
}

void RewardRushExtendedGameScreen::Quit() {
    Views().Screens().Events().ShowRewardRushExtended(GiveUp(Services().LiveOps().RewardRushExtended()), false);
}

Sprite RewardRushExtendedGameScreen::DynamicSprite() const {
    return BackgroundOf(Services().LiveOps().RewardRushExtended(), Services().SpriteFactoryService());
}

void TropicalAdventureGameScreen::Quit() {
    Services().LiveOps().TropicalAdventure().Lose();
    Views().Screens().Events().ShowTropicalAdventure(false);
}

}  // namespace Vantor

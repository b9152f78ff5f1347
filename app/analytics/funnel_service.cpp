/*
 * Tracks how often the player has started the furthest level without beating it, and whether this
 * is a first login. The level record is loaded from local storage at construction and saved after
 * each change, so the count survives a restart.
 */
#include "app/analytics/funnel_service.h"

#include "app/play/contracts/i_level_service.h"
#include "app/social/contracts/i_car_facebook_service.h"
#include "app/state/contracts/i_car_player_prefs_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_local_storage_service.h"

namespace Vantor {

LevelFunnel::LevelFunnel(LifetimeRef lifetime, const FunnelPeers& peers)
    : storage_(peers.storage),
      facebook_(peers.facebook),
      model_(peers.storage.Load<LevelFunnelModel>().value_or(LevelFunnelModel())),
      lifetime_(lifetime) {
    if (ILevelService* levels = peers.levels) {
        levels->OnLevelConquered().Subscribe(lifetime_, [this](int position) { OnLevelConquered(position); });
    }
}

void LevelFunnel::Start(int position) {
    // Replaying an earlier level leaves the record alone.
    if (position < model_.boardPosition) return;
    // A new level replaces the whole record, so no failures carry over from the level before.
    if (position > model_.boardPosition) model_ = {.boardPosition = position};
    // An attempt counts when it starts, so one that is abandoned counts too; only winning the
    // level clears it.
    ++model_.boardFailCount;
    storage_.Save(model_);
}

void LevelFunnel::OnLevelConquered(int position) {
    if (position != model_.boardPosition) return;
    if (auto* facebook = facebook_.Find()) {
        facebook->LogAppEvent("fb_mobile_level_achieved", static_cast<float>(position), {});
    }
    model_.boardFailCount = 0;
    storage_.Save(model_);
}

LoginFunnel::LoginFunnel(LifetimeRef lifetime, const FunnelPeers& peers)
    : isFirstLogin_(!peers.prefs.HasKey("gs")), lifetime_(lifetime) {
    if (!isFirstLogin_) return;
    // To a new player, no booster is news.
    peers.state.OnGameStateSet().Once(
        lifetime_, [&state = peers.state] { state.GameState().shownPopups.newBoostNotificationShown = true; });
}

}  // namespace Vantor

#include "app/analytics/funnel_service.h"

#include "app/common/contracts/i_car_services.h"
#include "app/play/contracts/i_level_service.h"
#include "app/social/contracts/i_car_facebook_service.h"
#include "app/state/contracts/i_car_player_prefs_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_local_storage_service.h"

namespace Vantor {

LevelFunnel::LevelFunnel(ICarServices& services)
    : services_(services),
      model_(services.LocalStorageService().Load<LevelFunnelModel>().value_or(LevelFunnelModel())),
      lifetime_(services.Life()) {
    if (auto* levels = services.Find<ILevelService>()) {
        levels->OnLevelConquered().Subscribe(lifetime_, [this](int position) { OnLevelConquered(position); });
    }
}

void LevelFunnel::Start(int position) {
    if (position < model_.boardPosition) return;
    if (position > model_.boardPosition) model_ = {.boardPosition = position};
    ++model_.boardFailCount;
    services_.LocalStorageService().Save(model_);
}

void LevelFunnel::OnLevelConquered(int position) {
    if (position != model_.boardPosition) return;
    if (auto* facebook = services_.Find<ICarFacebookService>()) {
        facebook->LogAppEvent("fb_mobile_level_achieved", static_cast<float>(position), {});
    }
    model_.boardFailCount = 0;
    services_.LocalStorageService().Save(model_);
}

LoginFunnel::LoginFunnel(ICarServices& services)
    : isFirstLogin_(!services.PlayerPrefs().HasKey("gs")), lifetime_(services.Life()) {
    if (!isFirstLogin_) return;
    // To a new player, no booster is news.
    services.GameStateService().OnGameStateSet().Once(lifetime_, [&services] {
        services.GameStateService().GameState().shownPopups.newBoostNotificationShown = true;
    });
}

}  // namespace Vantor

#include "app/liveops/leagues/churn_return_service.h"

#include <algorithm>

#include "app/analytics/contracts/i_analytics_helper.h"
#include "app/analytics/contracts/i_analytics_service.h"
#include "app/common/contracts/i_car_services.h"
#include "app/common/model/content/parameters.h"
#include "app/foundation/contracts/i_app_state_service.h"
#include "app/foundation/contracts/i_time_service.h"
#include "app/game/contracts/i_game_service.h"
#include "app/play/contracts/i_play_service.h"
#include "app/play/contracts/i_reward_service.h"
#include "app/startup/contracts/i_update_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/state/model/game_state.h"

namespace Vantor {

ChurnReturnService::ChurnReturnService(ICarServices& services) : services_(services) {
    services.UpdateService().OnComplete().Once(life_, [this] { CheckReturn(); });
    services.PlayService().OnGameSettle().Subscribe(life_, [this](GameResult result) {
        int& left = services_.GameStateService().GameState().stats.churnEasingLeft;
        if (result == GameResult::Won && EasyMode() && left > 0) --left;
    });
    services.AppStateService().OnQuit().Subscribe(life_, [this] { UpdateLastSeen(); });
    services.GameService().OnDestroyGame().Subscribe(life_, [this] { easyMode_.reset(); });
}

void ChurnReturnService::SetMode(bool conquered) {
    easyMode_ = !conquered && services_.GameStateService().GameState().stats.churnEasingLeft > 0;
}

void ChurnReturnService::CheckReturn() {
    IGameStateService& states = services_.GameStateService();
    const Parameters& parameters = services_.SettingsService().GetParameters();
    const std::int64_t lastSeen = states.GameState().stats.lastSeenTime;
    if (lastSeen != 0 && lastSeen + parameters.churnTime < services_.TimeService().Time()) {
        rewards_ = services_.SettingsService().GetChurnReturnRewards();
        services_.RewardService().AddItems(rewards_);
        services_.AnalyticsService().Helper().ChurnReturnPrizeGranted(rewards_);
        states.GameState().stats.churnEasingLeft += parameters.churnEasing;
    }
    UpdateLastSeen();
    states.Save();
    services_.AppStateService().OnApplicationPause().Subscribe(life_, [this] { UpdateLastSeen(); });
    services_.AppStateService().OnApplicationResume().Subscribe(life_, [this] { UpdateLastSeen(); });
}

void ChurnReturnService::UpdateLastSeen() {
    std::int64_t& lastSeen = services_.GameStateService().GameState().stats.lastSeenTime;
    lastSeen = std::max(lastSeen, services_.TimeService().Time());
}

}  // namespace Vantor

/*
 * Rewards a player who comes back after a long absence and grants a number of easier wins. The
 * check runs once, when the update service completes; afterwards pausing, resuming and quitting
 * move the last seen time forward. The saved `churnEasingLeft` links the two halves: a return
 * raises it, `SetMode` reads it for a game, and a win in easy mode uses one up.
 */
#include "app/liveops/leagues/churn_return_service.h"

#include <algorithm>

#include "app/analytics/contracts/i_analytics_helper.h"
#include "app/analytics/contracts/i_analytics_service.h"
#include "app/common/model/content/parameters.h"
#include "app/foundation/app_state_service.h"
#include "app/foundation/time_service.h"
#include "app/game/contracts/i_game_service.h"
#include "app/play/contracts/i_play_service.h"
#include "app/play/contracts/i_reward_service.h"
#include "app/startup/contracts/i_update_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/state/model/game_state.h"

namespace Vantor {

ChurnReturnService::ChurnReturnService(Peers peers) : peers_(std::move(peers)) {
    peers_.update.OnComplete().Once(life_, [this] { CheckReturn(); });
    peers_.play.OnGameSettle().Subscribe(life_, [this](GameResult result) {
        int& left = peers_.state.GameState().stats.churnEasingLeft;
        // A loss keeps the easing, so the player can retry on the same terms.
        if (result == GameResult::Won && EasyMode() && left > 0) --left;
    });
    peers_.appState.OnQuit().Subscribe(life_, [this] { UpdateLastSeen(); });
    peers_.games.OnDestroyGame().Subscribe(life_, [this] { easyMode_.reset(); });
}

void ChurnReturnService::SetMode(bool conquered) {
    easyMode_ = !conquered && peers_.state.GameState().stats.churnEasingLeft > 0;
}

void ChurnReturnService::CheckReturn() {
    IGameStateService& states = peers_.state;
    const Parameters& parameters = peers_.settings.GetParameters();
    const std::int64_t lastSeen = states.GameState().stats.lastSeenTime;
    // A last seen time of 0 means none was recorded, so a new player gets nothing. The limit is
    // strict: with 1000 and a `churnTime` of 100, 1100 is too early and 1101 counts.
    if (lastSeen != 0 && lastSeen + parameters.churnTime < peers_.time.Time()) {
        rewards_ = peers_.settings.GetChurnReturnRewards();
        peers_.rewards.AddItems(rewards_);
        peers_.analytics->Helper().ChurnReturnPrizeGranted(rewards_);
        // Adds to what an earlier return left over: 2 left plus 3 gives 5.
        states.GameState().stats.churnEasingLeft += parameters.churnEasing;
    }
    // Must follow the test above, which needs the old time.
    UpdateLastSeen();
    states.Save();
    peers_.appState.OnApplicationPause().Subscribe(life_, [this] { UpdateLastSeen(); });
    peers_.appState.OnApplicationResume().Subscribe(life_, [this] { UpdateLastSeen(); });
}

void ChurnReturnService::UpdateLastSeen() {
    std::int64_t& lastSeen = peers_.state.GameState().stats.lastSeenTime;
    lastSeen = std::max(lastSeen, peers_.time.Time());
}

}  // namespace Vantor

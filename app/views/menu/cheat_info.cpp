/*
 * Formats identifiers and versions as plain text, reading them from the services on each call and
 * storing nothing.
 */
#include "app/views/menu/cheat_info.h"

#include <fmt/format.h>

#include "app/contracts/analytics/i_analytics_service.h"
#include "app/contracts/startup/i_ab_test_service.h"
#include "app/contracts/startup/i_version_service.h"
#include "app/contracts/state/i_game_state_service.h"
#include "app/model/build_config.h"

namespace Vantor::CheatInfoProvider {

std::string GetUserInfo(const ICarServices& services) {
    const GameState& state = services.GameStateService().GameState();
    // Each value gets a line of its own. A state without a user id still gets its line,
    // "gamestate_user_id: " with nothing after it, so the layout stays the same.
    return fmt::format("test_id: {}\nvda_id: {}\ngamestate_user_id: {}\ngamestate_id: {}\nbuild_version: {}\n",
                       services.AbTest().TestId(), services.AnalyticsService().VdaUserId(), state.userId.value_or(""),
                       state.id, services.Process().BuildConfig().clientVersion);
}

std::string GetVersionInfo(const ICarServices& services) {
    return services.Version().ToString();
}

}  // namespace Vantor::CheatInfoProvider

/*
 * Puts together the texts that the settings page copies to the clipboard: the player's identifiers
 * with the build version, or the version service's own text.
 */
#include "app/menu/views/cheat_info.h"

#include <fmt/format.h>

#include "app/analytics/contracts/i_analytics_service.h"
#include "app/common/contracts/i_application_services.h"
#include "app/common/model/build_config.h"
#include "app/startup/contracts/i_ab_test_service.h"
#include "app/startup/contracts/i_version_service.h"
#include "app/state/contracts/i_game_state_service.h"

namespace Vantor::CheatInfoProvider {

// A state without a user id still gets its line, with nothing after "gamestate_user_id: ", so the
// text has five lines whatever is known. The last line ends in a line break too.
std::string GetUserInfo(const IApplicationServices& services, const IAbTestService& abTest) {
    const GameState& state = services.GameStateService().GameState();
    return fmt::format("test_id: {}\nvda_id: {}\ngamestate_user_id: {}\ngamestate_id: {}\nbuild_version: {}\n",
                       abTest.TestId(), services.AnalyticsService().VdaUserId(), state.userId.value_or(""), state.id,
                       services.Process().BuildConfig().clientVersion);
}

std::string GetVersionInfo(const IVersionService& version) {
    return version.ToString();
}

}  // namespace Vantor::CheatInfoProvider

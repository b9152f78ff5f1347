#include "app/shop/review_service.h"

#include "app/common/model/game_config.h"
#include "app/foundation/contracts/i_application.h"
#include "app/foundation/contracts/i_time_service.h"
#include "app/state/contracts/i_car_player_prefs_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "engine/platform/i_platform.h"
#include "shared/list.h"
#include "shared/text.h"

namespace Vantor {

namespace {

constexpr std::string_view kShownTimes = "review_times";
constexpr std::string_view kLastVersion = "last_review_version";
constexpr std::string_view kLastTime = "last_review_time";

}  // namespace

ReviewService::ReviewService(ICarServices& services)
    : services_(services), shownTimes_(services.PlayerPrefs().GetInt(kShownTimes)) {}

bool ReviewService::ShouldShowReview() const {
    return IsNewVersion() && IsDelayOver() && IsListedLevel();
}

bool ReviewService::IsNewVersion() const {
    const IPlayerPrefsService& prefs = services_.PlayerPrefs();
    return !prefs.HasKey(kLastVersion) || prefs.GetString(kLastVersion) != services_.App().Version();
}

// Only this service writes the time, as digits; anything else there counts as never.
bool ReviewService::IsDelayOver() const {
    const std::optional<std::int64_t> last = ParseInt64(services_.PlayerPrefs().GetString(kLastTime));
    return !last || services_.TimeService().Time() - *last > kDelay;
}

bool ReviewService::IsListedLevel() const {
    const int level = services_.GameStateService().Level();
    return List::Contains(services_.SettingsService().GetParameters().reviewPositions, level - 1);
}

void ReviewService::OnReviewPopupShown() {
    services_.PlayerPrefs().SaveInt(kShownTimes, ++shownTimes_);
    services_.PlayerPrefs().SaveString(kLastVersion, services_.App().Version());
}

void ReviewService::ShowMarketPage() {
    services_.PlayerPrefs().SaveString(kLastTime, std::to_string(services_.TimeService().Time()));
    const GameConfig& config = services_.GameConfig();
    IWindow& window = services_.Platform().Window();
    const LifetimeRef lifetime = services_.Life();
    window.OpenUrl(lifetime, config.googleMarketLink,
                   [&window, lifetime, web = config.googleMarketWebLink](bool opened) {
                       if (!opened) window.OpenUrl(lifetime, web, [](bool) {});
                   });
}

}  // namespace Vantor

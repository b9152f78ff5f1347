/*
 * Checks build, delay and level to decide whether a rating may be asked for, and keeps what those
 * checks need in the player prefs. ShouldShowReview only reads; the host has to call
 * OnReviewPopupShown and ShowMarketPage, which write what the next check looks at. Build and time
 * are stored apart, so a popup that does not lead to the store holds back only its own build.
 */
#include "app/shop/review_service.h"

#include "app/common/model/game_config.h"
#include "app/foundation/contracts/i_application.h"
#include "app/foundation/time_service.h"
#include "app/state/contracts/i_car_player_prefs_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "engine/platform/i_window.h"
#include "shared/list.h"
#include "shared/text.h"

namespace Vantor {

namespace {

constexpr std::string_view kShownTimes = "review_times";
constexpr std::string_view kLastVersion = "last_review_version";
constexpr std::string_view kLastTime = "last_review_time";

}  // namespace

ReviewService::ReviewService(LifetimeRef life, const GameConfig& config, IWindow& window, const IApplication& app,
                             IPlayerPrefsService& prefs, const TimeService& time, const IGameStateService& state,
                             const ISettingsService& settings)
    : life_(life),
      config_(config),
      window_(window),
      app_(app),
      prefs_(prefs),
      time_(time),
      state_(state),
      settings_(settings),
      shownTimes_(prefs.GetInt(kShownTimes)) {}

bool ReviewService::ShouldShowReview() const {
    return IsNewVersion() && IsDelayOver() && IsListedLevel();
}

bool ReviewService::IsNewVersion() const {
    // Any other version counts as new, an older one included.
    return !prefs_.HasKey(kLastVersion) || prefs_.GetString(kLastVersion) != app_.Version();
}

// Only this service writes the time, as digits; anything else there counts as never.
bool ReviewService::IsDelayOver() const {
    const std::optional<std::int64_t> last = ParseInt64(prefs_.GetString(kLastTime));
    // Times are in milliseconds. The comparison is strict, so a gap of exactly 2,592,000,000 still
    // waits, and so does a clock set back before the saved time.
    return !last || time_.Time() - *last > kDelay;
}

bool ReviewService::IsListedLevel() const {
    const int level = state_.Level();
    // The list is matched one below the player's level: at level 5 it has to hold 4.
    return List::Contains(settings_.GetParameters().reviewPositions, level - 1);
}

void ReviewService::OnReviewPopupShown() {
    prefs_.SaveInt(kShownTimes, ++shownTimes_);
    prefs_.SaveString(kLastVersion, app_.Version());
}

void ReviewService::ShowMarketPage() {
    // Saved before the link is tried, so the delay starts even if neither address opens.
    prefs_.SaveString(kLastTime, std::to_string(time_.Time()));
    window_.OpenUrl(life_, config_.googleMarketLink,
                    [&window = window_, lifetime = life_, web = config_.googleMarketWebLink](bool opened) {
                        if (!opened) window.OpenUrl(lifetime, web, [](bool) {});
                    });
}

}  // namespace Vantor

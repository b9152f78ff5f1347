/*
 * Turns what happens in the game into attribution events and decides when a milestone is due.
 * Calls such as `GameStart` and the ad checks come from outside, while the level, win and
 * continuous-play milestones come from listeners attached once the continuous-play service is
 * initialised. Both routes end in `Track` or `TrackNumbered`, which hand the event to the
 * attribution service. The count of started games and the early-ad flag are stored, because their
 * milestones build up over several calls.
 */
#include "app/analytics/apps_flyer_helper.h"

#include <algorithm>
#include <array>

#include "app/foundation/time_service.h"
#include "app/play/contracts/i_continues_play_service.h"
#include "app/play/contracts/i_level_service.h"
#include "app/play/contracts/i_play_service.h"
#include "app/social/contracts/i_car_facebook_service.h"
#include "app/state/contracts/i_car_player_prefs_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_local_storage_service.h"
#include "shared/text.h"

namespace Vantor {

namespace {

constexpr int kLevelMultiplier = 50;
// Must stay in ascending order, because `OnLevelConquered` looks levels up with a binary search.
constexpr std::array kLevelsToReportWon{12, 15, 18, 26, 33, 38, 39, 45, 49, 50, 55, 60, 65, 69, 75, 80};
constexpr int kGamesStep = 5;
// With the step of 5, the counts that can report are 5, 10 and so on up to 50.
constexpr int kLastReportedGame = 50;
constexpr int kHoursPerDay = 24;
constexpr std::string_view kEarlyAdKey = "first_ad_seen_in_3_hour";

}  // namespace

AppsAppsFlyerHelper::AppsAppsFlyerHelper(LifetimeRef lifetime, const AttributionPeers& peers,
                                         IAppsFlyerService& attribution)
    : peers_(peers),
      attribution_(attribution),
      gamesStarted_(peers.storage.Load<GamesStarted>(GamesStarted::kSuffix).value_or(GamesStarted())),
      lifetime_(lifetime) {
    // Without this service no listener is attached, so conquered levels and won games report
    // nothing either. The level and play services are looked up later, inside `AttachListeners`.
    if (auto* daysInRow = peers.continues.Find()) {
        daysInRow->OnInitialized().Once(lifetime_, [this] { AttachListeners(); });
    }
}

void AppsAppsFlyerHelper::LevelStart(int level) {
    Track(AfEvents::af_levelstarted, {{"af_level", std::to_string(level)}});
}

void AppsAppsFlyerHelper::GameStart() {
    // Raised and saved before the time check, so games after the first day still count. The fifth
    // game at hour 3 sends `install_day_games_started_5`; the sixth sends nothing, and neither
    // does a tenth at hour 24.
    const int count = ++gamesStarted_.count;
    peers_.storage.Save(gamesStarted_, GamesStarted::kSuffix);
    if (HoursSinceInstall() < kHoursPerDay && count % kGamesStep == 0 && count <= kLastReportedGame) {
        TrackNumbered(AfEvents::install_day_games_started, count);
    }
}

void AppsAppsFlyerHelper::BoostUse(BoostType boost) {
    // A boost that matches none of the three tests sends nothing.
    if (boost == BoostType::JOKER) Track(AfEvents::af_joker_power_up);
    if (boost == BoostType::CLOWN) Track(AfEvents::af_clown_power_up);
    if (boost == BoostType::POLICE) Track(AfEvents::af_police_power_up);
}

void AppsAppsFlyerHelper::Payment(Money value, std::string_view isoCurrencyCode, int quantity) {
    Track(AfEvents::af_purchase, {{"af_currency", std::string(isoCurrencyCode)},
                                  {"af_revenue", value.Rounded(2).ToString(2)},
                                  {"af_quantity", std::to_string(quantity)}});
}

void AppsAppsFlyerHelper::FourAdsIn3H() {
    // The test is for equality, so the latest ad must already be in the count. At 3 it is too
    // early, and at 5 the milestone has passed.
    if (HoursSinceInstall() <= 3 && CompletedAds() == 4) Track(AfEvents::ads_4_first_3h);
}

void AppsAppsFlyerHelper::ElevenAdsIn24H() {
    if (HoursSinceInstall() <= kHoursPerDay && CompletedAds() == 11) Track(AfEvents::ads_11_total_f24h);
}

void AppsAppsFlyerHelper::OneAdsIn3HSixAdsIn24H() {
    const int hours = HoursSinceInstall();
    if (hours > kHoursPerDay) return;
    IPlayerPrefsService& prefs = peers_.prefs;
    // The flag outlasts this call. An ad at hour 1 sets it, and the sixth ad at hour 20 finds it
    // and reports. If the first ad comes at hour 5, the flag stays unset and the sixth reports
    // nothing.
    if (hours <= 2) prefs.SaveBool(kEarlyAdKey, true);
    if (prefs.GetBool(kEarlyAdKey) && CompletedAds() == 6) Track(AfEvents::ads_1_first_3h_ads_6_total_f24h);
}

void AppsAppsFlyerHelper::AttachListeners() {
    // Used without a test, because this method runs from a callback that is registered after
    // `continues` was found. The last argument is the filter that lets through a count of exactly
    // 3 days.
    peers_.continues->Observer().RegisterEvent(
        lifetime_, [this] { Track(AfEvents::continuous_play_3_days, {{"continuous_play", "3"}}); },
        [](int days) { return days == 3; });
    if (auto* levels = peers_.levels.Find()) {
        levels->OnLevelConquered().Subscribe(lifetime_, [this](int level) { OnLevelConquered(level); });
    }
    if (auto* play = peers_.play.Find()) {
        play->OnGameSettle().Subscribe(lifetime_, [this](GameResult result) {
            if (result == GameResult::Won) Track(AfEvents::game_finish);
        });
    }
}

void AppsAppsFlyerHelper::OnLevelConquered(int level) const {
    const std::string text = std::to_string(level);
    // Level 50 is both in the list and a multiple of 50, so it sends `af_level_completed_50` and
    // `level_50`, plus `fb_level_50` when the player is logged in to Facebook. Level 12 sends just
    // the first kind, and level 100 skips it.
    if (std::binary_search(kLevelsToReportWon.begin(), kLevelsToReportWon.end(), level)) {
        TrackNumbered(AfEvents::af_level_completed, level, {{"af_level", text}});
    }
    if (level % kLevelMultiplier != 0) return;
    TrackNumbered(AfEvents::level, level, {{"level", text}});
    const auto* facebook = peers_.facebook.Find();
    if (facebook != nullptr && facebook->IsLoggedIn()) TrackNumbered(AfEvents::fb_level, level, {{"fb_level", text}});
}

// A missing or damaged date counts as long ago.
int AppsAppsFlyerHelper::HoursSinceInstall() const {
    const std::int64_t installDate = ParseInt64(peers_.prefs.GetString("install_date")).value_or(0);
    const TimeService& time = peers_.time;
    // A negative stored date is raised to 0, and so is treated like an absent one.
    return time.GetTimeDifferenceInHours(std::max<std::int64_t>(installDate, 0), time.Time());
}

std::int64_t AppsAppsFlyerHelper::CompletedAds() const {
    const IGameStateService* states = peers_.state.Find();
    // Without a game state the count is 0, which equals none of the milestones 4, 6 and 11.
    return states != nullptr && states->HasGameState() ? states->GameState().stats.completedAdsCount : 0;
}

void AppsAppsFlyerHelper::Track(AfEvents event, Values values) const {
    attribution_.TrackRichEvent(EnumName(event), std::move(values));
}

void AppsAppsFlyerHelper::TrackNumbered(AfEvents event, int number, Values values) const {
    // The number becomes part of the event's name, so level 12 and level 15 arrive as two
    // different events.
    attribution_.TrackRichEvent(EnumName(event) + "_" + std::to_string(number), std::move(values));
}

}  // namespace Vantor

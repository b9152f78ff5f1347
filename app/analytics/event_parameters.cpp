/*
 * Fills the event being built with a snapshot of the player, the live events, the device, the
 * process and the running game. Sources are looked up for each event, and one that is not there
 * yet either drops its parameters or is replaced by a fixed value, depending on the parameter. The
 * private helpers each write one group, and the public functions decide which groups an event
 * gets. Nothing is kept between calls; the builder is the only thing written to directly here.
 */
#include "app/analytics/event_parameters.h"

#include <fmt/format.h>

#include "app/analytics/analytics_utilities.h"
#include "app/analytics/contracts/i_apps_flyer_service.h"
#include "app/analytics/contracts/live_ops_analytics.h"
#include "app/foundation/contracts/i_application.h"
#include "app/foundation/platforms.h"
#include "app/foundation/time_measurement_manager.h"
#include "app/framework/server/z_game_server_profile_model.h"
#include "app/framework/z_analytics.h"
#include "app/framework/z_crashreport_firebase.h"
#include "app/framework/z_framework.h"
#include "app/game/contracts/i_game_history.h"
#include "app/liveops/contracts/i_churn_return_service.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/play/contracts/i_play_service.h"
#include "app/shop/contracts/i_ads_service.h"
#include "app/social/contracts/i_car_facebook_service.h"
#include "app/social/contracts/i_friend_service.h"
#include "app/social/contracts/i_player_service.h"
#include "app/startup/contracts/i_ab_test_service.h"
#include "app/startup/contracts/i_translation_service.h"
#include "app/startup/contracts/i_version_service.h"
#include "app/state/contracts/i_car_player_prefs_service.h"
#include "engine/platform/i_platform.h"
#include "engine/platform/memory_meter.h"
#include "shared/text.h"

namespace Vantor {

using namespace AnalyticsUtilities;

namespace {

using Builder = IAgregateEventBuilder;

// Gives an empty string while the preferences service is missing, so the caller still writes its
// parameter, with an empty value.
std::string Pref(const AnalyticsPeers& peers, std::string_view key) {
    const auto* prefs = peers.prefs.Find();
    return prefs != nullptr ? prefs->GetString(key) : "";
}

// Needs a game state, which the caller has checked. The boosts' parameter names differ from the
// enum's: rewind is `JOKER`, clean is `CLOWN` and sprayer is `TOWTRUCK`, so keep these pairs
// together when changing either side.
void AddPlayer(Builder& event, const AnalyticsPeers& peers, GameState& state, std::string_view sessionId) {
    const auto* abTest = peers.abTest.Find();
    event.Parameter("sessions", state.playerAnalytics.SessionCount(sessionId))
        .Parameter("games", state.playerAnalytics.gamesCount)
        .Parameter("max_level", state.Level())
        .Parameter("lives", state.stats.lifes)
        .Parameter("coins", state.stats.coins)
        .Parameter("axgroup", abTest != nullptr ? abTest->TestId() : IAbTestService::kDefault)
        .Parameter("boostrewind", state.boosts.GetBoostCount(BoostType::JOKER))
        .Parameter("boostclean", state.boosts.GetBoostCount(BoostType::CLOWN))
        .Parameter("boostpolice", state.boosts.GetBoostCount(BoostType::POLICE))
        .Parameter("boostsprayer", state.boosts.GetBoostCount(BoostType::TOWTRUCK));
}

// Writes nothing when no progress event is there. An event without a current task still reports
// its progress, stage and time left, and leaves out the type, the goal and whether progress is
// possible.
void AddProgressEvent(Builder& event, IProgressEvent& liveOp, const IGame* game) {
    const auto entity = liveOp.Entity();
    if (entity.IsEmpty()) return;
    const IProgressEventTask* task = liveOp.TaskManager().Task();
    const ProgressEventProgress& progress = liveOp.ProgressManager().Progress();
    event.Parameter("progress_event_id", entity.Model().Id());
    if (task != nullptr) {
        event.Parameter("progress_event_type", task->Type())
            .Parameter("progress_event_goal_amount", task->Requirement());
    }
    // `step` counts from 0 and the stage from 1, so step 0 is reported as stage 1.
    event.Parameter("progress_event_goal_gain", progress.current)
        .Parameter("progress_event_stage", progress.step + 1)
        .Parameter("progress_event_time_left", liveOp.TimeLeft());
    // The question is put for the level being played, so it needs a running game as well as a
    // task; outside a game the parameter is absent rather than false.
    if (task != nullptr && game != nullptr) {
        event.Parameter("progress_event_is_possible", task->CanMakeProgress(game->Position(), game->Type()));
    }
}

// Inactive races write nothing. The group is reported only once the player has qualified, and is
// an empty string if the progress holds no group name by then.
void AddStarRace(Builder& event, IStarRace& race, const StarRaceProgress& progress) {
    if (!race.IsActive()) return;
    event.Parameter("score_action_status", progress.score)
        .Parameter("score_action_goal", race.Entity().Model().starsToQualify);
    if (race.Qualifier().IsQualified()) event.Parameter("group_id", progress.groupName.value_or(""));
}

// Unlike the other live events, this one writes its five parameters every time, with the text
// "NULL" when there is no streak event. A null `streak` is turned into an empty entity, so both
// cases take the same path.
void AddWinStreak(Builder& event, IWinStreakEvent* streak) {
    const auto entity = streak != nullptr ? streak->Entity() : LiveOpEntity<WinStreakEventKestrelModel>();
    // `number` is a function and not a value, so that it runs only when the entity is not empty.
    // Evaluating it beforehand would dereference a null `streak` or read the model of an empty
    // entity. Numbers are sent as text too: a streak of 3 becomes "3".
    const auto add = [&](std::string_view name, const auto& number) {
        event.Parameter(name, entity.IsEmpty() ? "NULL" : std::to_string(number()));
    };
    add("streak_event_id", [&] { return entity.Model().Id(); });
    add("streak_time_left", [&] { return streak->TimeLeft(); });
    add("streak_segment", [&] { return entity.Model().config->GetSegmentId(); });
    add("streak_counter", [&] { return streak->ProgressManager().GetCurrentStreak(); });
    add("streak_max_counter", [&] { return streak->ProgressManager().Progress().maxStreak; });
}

// Without a game state, the player, the temporary events, the progress event, the star race and
// the purchase parameters are all left out. The live ops service may be missing on its own, which
// drops only the progress event and the star race from that block.
void AddSavedState(Builder& event, const AnalyticsPeers& peers, std::string_view sessionId, const IGame* game) {
    GameState* const state = FindGameState(peers);
    auto* const liveOps = peers.liveOps.Find();
    if (state != nullptr) {
        AddPlayer(event, peers, *state, sessionId);
        if (auto* tempEvents = peers.tempEvents.Find()) tempEvents->AddTempEventsParams(event);
        if (liveOps != nullptr) {
            AddProgressEvent(event, liveOps->ProgressEvent(), game);
            AddStarRace(event, liveOps->StarRace(), state->starRaceProgress);
        }
        event.Parameter("enp", static_cast<double>(state->expectedNextPurchase)).Parameter("payer", IsPayer(peers));
    }
    // Stands outside the check for the state, because the streak's parameters are written even
    // when there is neither a state nor a live ops service.
    AddWinStreak(event, liveOps != nullptr ? &liveOps->WinStreakEvent() : nullptr);
}

void AddDevice(Builder& event, const AnalyticsPeers& peers) {
    const DeviceFacts& device = peers.process.Platform().Device().Facts();
    event.Parameter("oa_device_type", Platforms::IsMobile(device.platform) ? "Handheld" : "Desktop");
    if (const auto* texts = peers.texts.Find()) {
        event.Parameter("oa_language", texts->GetCurrentSystemLanguage());
    }
    event.Parameter("oa_platform", Platforms::GetName(device.platform))
        .Parameter("gpu", device.graphicsDevice)
        .Parameter("device", device.model)
        .Parameter("cpu", device.model);
}

// Multiplying by 2 to the power of -20 divides by 1048576, so 1572864 bytes become "1.50MB".
std::string Megabytes(std::int64_t bytes) {
    return fmt::format("{:.2f}MB", static_cast<float>(bytes) * 0x1p-20F);
}

void AddProcess(Builder& event, const AppProcess& process) {
    const MemoryUse& memory = process.Get<MemoryMeter>().Read();
    const auto seconds = static_cast<float>(process.Platform().Clock().Seconds());
    // The measured time is in milliseconds. It is converted to float before the division, which
    // keeps the fraction: 90500 gives 90.5 seconds, where an integer division would give 90.
    const float foregroundSeconds = static_cast<float>(process.Measurements().TotalTimeElapsedInApp()) / 1000;
    event.Parameter("memory_reserved", Megabytes(memory.reserved))
        .Parameter("memory_allocated", Megabytes(memory.allocated))
        .Parameter("memory_heap_allocated", Megabytes(memory.heapAllocated))
        .Parameter("app_lifetime_secs", static_cast<double>(seconds))
        .Parameter("app_lifetime_foreground_secs", static_cast<double>(foregroundSeconds));
}

// Writes the offset as "UTC+hh:mm". An offset of -12600 seconds is -210 minutes and becomes
// "UTC-03:30". The sign is taken from the whole number of minutes, not from the hours: -1800
// seconds has 0 hours, and would otherwise lose its minus instead of giving "UTC-00:30".
std::string TimeZoneName(const IClock& clock) {
    const int minutes = clock.UtcOffsetSeconds() / 60;
    return fmt::format("UTC{}{:02}:{:02}", minutes < 0 ? '-' : '+', std::abs(minutes) / 60, std::abs(minutes) % 60);
}

// "goal_amount", "goal_amount_02" and so on.
void AddNumbered(Builder& event, std::string_view name, const std::vector<int>& numbers) {
    // The first number keeps the plain name and the suffix starts at 2: {5, 3, 2} gives
    // "goal_amount" 5, "goal_amount_02" 3 and "goal_amount_03" 2. An empty list writes nothing.
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        event.Parameter(i == 0 ? std::string(name) : fmt::format("{}_{:02}", name, i + 1), numbers[i]);
    }
}

// The "close" that follows a win comes after that win was counted.
int EndlessLevelOf(std::string_view eventName, const AnalyticsPeers& peers) {
    // `play` is used without a check, since the caller has already found a play manager. After
    // level 7 is won the next level is 8, so a "close" takes one off and reports 7. A lost game
    // moved nothing on, so its "close" reports the next level as it is. When no last game is
    // known, a "close" is treated like one after a win.
    const std::optional<LastGameInfo> last = peers.play->LastGameInfo();
    const bool isCounted = eventName == "close" && (!last || last->result != GameResult::Lose);
    return NextEndlessLevel(peers) - (isCounted ? 1 : 0);
}

// Without a play manager nothing is written. A manager without a game still gives the gameplay
// count and, in endless levels, the level number; only the history and the funnel id need the game
// itself.
void AddInGameConditionalParameters(Builder& event, const AnalyticsPeers& peers, std::string_view eventName) {
    const IPlayManager* manager = FindPlayManager(peers);
    if (manager == nullptr) return;
    if (const auto game = manager->Game()) {
        const IGameHistory& history = game->History();
        event.Parameter("moves_used", history.MovesUsed());
        AddNumbered(event, "goal_amount", history.GoalAmounts());
        AddNumbered(event, "required_goal_amount", history.RequiredGoalAmounts());
        event.Parameter("gameplay_funnel_id", game->GameId());
    }
    AddGameplayCount(peers, event);
    if (manager->GameType() == GameType::EndlessLevels) {
        event.Parameter("endlessLevel", EndlessLevelOf(eventName, peers));
    }
}

}  // namespace

void EventParameters::AddDefaultParameters(Builder& event, const AnalyticsPeers& peers, std::string_view sessionId) {
    // Held as a shared pointer until the function ends, so the raw pointer handed to the helpers
    // and the reads at the bottom refer to one living game.
    const std::shared_ptr<IGame> game = RunningGame(peers);
    const auto* framework = peers.process.Find<ZFramework>();
    const auto* version = peers.version.Find();
    const auto* ads = peers.ads.Find();

    event.Parameter("sku", "puzzle");
    AddSavedState(event, peers, sessionId, game.get());
    event.Parameter("first_build", Pref(peers, "install_version"));
    AddDevice(event, peers);
    event.Parameter("settingsVersion", version != nullptr ? version->GetSettingsVersionOnClient() : 0);
    AddProcess(event, peers.process);
    // The instance id is asked for only after Firebase has been initialised. Until then the
    // parameter is absent; after that, a missing id is sent as an empty string.
    if (framework != nullptr && framework->InitFirebase().IsInitialized()) {
        event.Parameter("firebase_instance_id", framework->AnalyticsFirebase().AppInstanceID().value_or(""));
    }
    // With no ads service the video cap counts as reached, so the event says that no video can be
    // had.
    event.Parameter("time_zone", TimeZoneName(peers.process.Platform().Clock()))
        .Parameter("online", peers.process.Platform().Device().Network() != Reachability::NotReachable)
        .Parameter("device_id", StoredId(peers.process.Platform(), "device_id"))
        .Parameter("reached_video_cap", ads == nullptr || ads->CapReachedForAll())
        .Parameter("infinite_lives_timeout", InfiniteLivesLeft(peers));
    if (framework != nullptr) event.Parameter("zeb_player_id", framework->Profile().LocalPlayerID());
    if (game) event.Parameter("level", game->Position()).Parameter("level_id", game->Board().id);
}

// The check for the login has to come first: `player` and `friends` are dereferenced below without
// a check of their own.
void EventParameters::AddFbParameters(Builder& event, const AnalyticsPeers& peers) {
    const auto* facebook = peers.facebook.Find();
    if (facebook == nullptr || !facebook->IsLoggedIn()) return;
    const Player& player = peers.player->Player();
    event.Parameter("fb_email", player.email)
        .Parameter("fb_id", facebook->PlayerId())
        .Parameter("fb_firstLogin", Pref(peers, "fb_connect_date"))
        .Parameter("fb_friends", static_cast<int>(peers.friends->GameFriends().size()))
        .Parameter("fb_gender", player.gender)
        .Parameter("fb_locale", player.locale);
}

void EventParameters::AddAfParameters(Builder& event, const AnalyticsPeers& peers) {
    if (const auto* attribution = peers.attribution.Find()) {
        event.Parameter("appsflyer_id", attribution->UserId());
    }
}

// The area is compared without regard to case, and any area other than these two adds nothing.
// Both write the game type, but only "gameplay" brings in the running game's history.
void EventParameters::AddConditionalParameters(Builder& event, const AnalyticsPeers& peers, std::string_view eventName,
                                               std::string_view area) {
    if (EqualsIgnoringCase(area, "monetization")) {
        AddGameType(peers, event);
    } else if (EqualsIgnoringCase(area, "gameplay")) {
        const auto* churn = peers.churn.Find();
        // A missing churn service is reported as false, so the parameter is present in each
        // gameplay event.
        event.Parameter("is_level_easing_active", churn != nullptr && churn->EasyMode());
        AddGameType(peers, event);
        AddInGameConditionalParameters(event, peers, eventName);
    }
}

}  // namespace Vantor

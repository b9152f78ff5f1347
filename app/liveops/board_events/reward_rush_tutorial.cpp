/*
 * Runs a player's first reward rush as a tutorial with its own time window. The creator keeps that
 * window in the preferences and puts a matching model and calendar row into the content settings.
 * The service waits for a game state, decides once whether the player gets the tutorial, and then
 * follows the reward rush until its last win, its completion or its expiry ends the event. The
 * started and ended flags live in the preferences, so they outlast a restart, and listeners learn
 * of each step through the events raised here.
 */
#include "app/liveops/board_events/reward_rush_tutorial.h"

#include <algorithm>
#include <cmath>

#include "app/analytics/contracts/live_ops_analytics.h"
#include "app/liveops/board_events/progress_providers.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/play/contracts/i_unlock_service.h"
#include "app/startup/contracts/i_update_service.h"
#include "app/state/contracts/i_car_player_prefs_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "shared/storage/json.h"

namespace Vantor {

// --- The creator

TutorialDuration RewardRushTutorialCreator::Duration() const {
    const std::string stored = peers_.prefs.GetString(RewardRushTutorialService::kEventDuration);
    if (!stored.empty()) {
        auto duration = JSON::Parse<TutorialDuration>(stored);
        // Worked out again from start and duration, so a stored end date that disagrees has no
        // effect.
        duration.endDate = duration.EndDate();
        return duration;
    }
    const auto* config = peers_.settings.Content().rewardRushTutorial.get();
    // The configured value is in hours: 24 becomes 86,400,000 milliseconds. Until a window is
    // stored, each call starts a new one at the current time.
    TutorialDuration duration{
        .duration = std::llround(static_cast<double>(config != nullptr ? config->duration : 0) * 3'600'000.0),
        .startDate = peers_.time.Time()};
    duration.endDate = duration.EndDate();
    return duration;
}

bool RewardRushTutorialCreator::IsTimeOver() const {
    // The end moment itself still belongs to the event; it is over one millisecond later.
    return peers_.time.Time() > Duration().EndDate();
}

// Only reads the started flag. ActivateTutorialEvent sets it after this returns true, by which
// time the window is stored and later calls to Duration keep the same dates.
bool RewardRushTutorialCreator::TryStartEvent() {
    if (peers_.prefs.GetInt(RewardRushTutorialService::kEventStarted) != 0) return false;
    const TutorialDuration duration = Duration();
    peers_.prefs.SaveString(RewardRushTutorialService::kEventDuration, JSON::Stringify(duration));
    AddCalendarRow(duration);
    return true;
}

std::vector<std::shared_ptr<RewardRushModel>> RewardRushTutorialCreator::CreateRewardRushTutorial() {
    Settings& content = peers_.settings.Content();
    const auto& config = content.rewardRushTutorial;
    if (!config) return {};
    auto model = std::make_shared<RewardRushModel>();
    model->minLevel = config->minimumLevel;
    model->rewardTypes = config->rewardTypes;
    model->rewardQuantities = config->rewardQuantities;
    model->boards = config->boards;
    model->name = config->name;
    model->id = config->id;
    model->description = config->description;

    Rows<RewardRushModel>& models = EnsureRows(content.rewardRush);
    // Looks for the very object added last time, not for an equal id. If the content has been
    // replaced since, the old object is not found and the new one is appended. The null check
    // below keeps an empty pointer from matching an empty row.
    const auto before = std::find(models.begin(), models.end(), tutorialModel_);
    if (tutorialModel_ && before != models.end()) {
        *before = model;
    } else {
        models.push_back(model);
    }
    tutorialModel_ = model;
    // Built from the stored window, so rebuilding the row does not move the event's start.
    AddCalendarRow(Duration());
    return {model};
}

void RewardRushTutorialCreator::AddCalendarRow(const TutorialDuration& duration) {
    Settings& content = peers_.settings.Content();
    auto row = std::make_shared<EventCalendar>();
    row->startDate = duration.startDate;
    row->rewardRushDuration = duration.duration;
    // The same id that CreateRewardRushTutorial gives the model, which ties the row to it.
    row->rewardRushId = content.rewardRushTutorial ? content.rewardRushTutorial->id : 0;

    Rows<EventCalendar>& rows = EnsureRows(content.eventCalendar);
    const auto before = std::find(rows.begin(), rows.end(), tutorialEventCalendar_);
    if (tutorialEventCalendar_ && before != rows.end()) {
        *before = row;
    } else {
        rows.push_back(row);
    }
    tutorialEventCalendar_ = row;
}

// --- The service

RewardRushTutorialService::RewardRushTutorialService(LifetimeRef lifetime, Peers peers)
    : peers_(std::move(peers)),
      rewardRushCreator_({.time = peers_.time, .settings = peers_.settings, .prefs = peers_.prefs}),
      lifetime_(lifetime) {
    peers_.update.OnComplete().Subscribe(lifetime_, [this] { SetRewardRushAsUnlockedIfShould(); });
    // The container makes this service before any state is loaded; a later one still waits for the next.
    peers_.state.OnGameStateSet().Subscribe(waitingForState_.emplace(lifetime_), [this] {
        // Ends the subscription before initializing, so a later state does not decide the matter
        // again.
        waitingForState_.reset();
        Initialize();
    });
}

const RewardRushTutorialConfig* RewardRushTutorialService::Config() const {
    const ISettingsService& settings = peers_.settings;
    // The content is asked for only once it is set. The pointer belongs to the content, so fetch
    // it anew rather than keep it.
    return settings.ContentSet() ? settings.Content().rewardRushTutorial.get() : nullptr;
}

bool RewardRushTutorialService::Pref(std::string_view key) const {
    return peers_.prefs.GetInt(key) != 0;
}

void RewardRushTutorialService::SetPref(std::string_view key, bool value) {
    peers_.prefs.SaveInt(key, value ? 1 : 0);
}

void RewardRushTutorialService::Initialize() {
    IRewardRush& rush = peers_.liveOps->RewardRush();
    // Both subscriptions below share this lifetime, so EndEvent can drop them together.
    const LifetimeRef following = followingEvent_.emplace(lifetime_);
    rush.ProgressProvider().OnProgressChanged().Subscribe(following, [this](int) { OnProgressChanged(); });
    rush.Manager().OnExpired().Subscribe(following, [this](const LiveOpEntity<RewardRushModel>& entity) {
        if (entity.IsEmpty() || !IsTutorialOccurrence(entity.Model().id)) return;
        if (auto* analytics = peers_.analytics.Find()) analytics->RewardRush().TutorialEventTimeout();
        // Ended now rather than at the next question, so that the board events take their lists again at once.
        EndEvent();
    });
    shouldUserHaveTutorial_ = ShouldUserHaveTutorial();
    isInitialized_ = true;
    // Raised last, so that listeners can already rely on IsInitialized and
    // ShouldBlockRewardRushes.
    onInitialized_.Invoke();
}

// A state set while the content has no tutorial gives a player who does not get one.
bool RewardRushTutorialService::ShouldUserHaveTutorial() const {
    const RewardRushTutorialConfig* config = Config();
    if (config == nullptr) return false;
    // With a minimum level of 20, a player at 20 gets the tutorial and one at 21 does not, unless
    // it was started earlier; progress past the limit does not take a started event away.
    return peers_.state.GameState().Level() <= config->minimumLevel || Pref(kEventStarted);
}

bool RewardRushTutorialService::ShouldBlockRewardRushes() {
    const RewardRushTutorialConfig* config = Config();
    if (config == nullptr || !config->isActive) return false;
    // Holds before the tutorial has started as well, from the moment the player is due one until
    // it has ended.
    return shouldUserHaveTutorial_ && !IsEventEnded();
}

bool RewardRushTutorialService::IsEventEnded() {
    if (Pref(kEventEnded)) return true;
    const bool timeOver = Pref(kEventStarted) && rewardRushCreator_.IsTimeOver();
    // Asking also writes: a timeout found here is stored, so turning the clock back does not
    // reopen the event. OnEventEnded is not raised on this path, only by EndEvent.
    SetPref(kEventEnded, timeOver);
    if (timeOver) return true;
    const GameState& state = peers_.state.GameState();
    // Relies on the caller having checked that there is a configuration. Without a flag, a player
    // past the minimum level with a completed reward rush counts as done.
    return state.Level() > Config()->minimumLevel && state.happeningProgress.state == RewardRushState::Completed;
}

bool RewardRushTutorialService::IsTutorialOccurrence(int modelId) const {
    const RewardRushTutorialConfig* config = Config();
    return config != nullptr && config->id == modelId;
}

void RewardRushTutorialService::ActivateTutorialEvent() {
    if (!rewardRushCreator_.TryStartEvent()) return;
    // Both flags are written before the event is raised, so a listener that calls PrepareTutorial
    // gets the model rather than an empty list.
    SetPref(kEventStarted, true);
    SetPref(kEventEnded, false);
    onEventStarted_.Invoke();
}

std::vector<std::shared_ptr<RewardRushModel>> RewardRushTutorialService::PrepareTutorial() {
    if (!Pref(kEventStarted)) return {};
    return rewardRushCreator_.CreateRewardRushTutorial();
}

// Only the tutorial's own occurrence counts: an ordinary reward rush must not end it.
void RewardRushTutorialService::OnProgressChanged() {
    const RewardRushProgress& progress = peers_.state.GameState().happeningProgress;
    if (!IsTutorialOccurrence(progress.id)) return;
    // The fifth win shows as Won with a count of 5 until the screen settles it; afterwards the
    // state is Completed and the count 0. Either form ends the tutorial, and whichever comes first
    // drops the subscription, so the prize is reported once.
    const bool lastWon =
        progress.state == RewardRushState::Won && progress.current == RewardRushProgressProvider::kLevelsCount;
    if (progress.state != RewardRushState::Completed && !lastWon) return;
    if (auto* analytics = peers_.analytics.Find()) analytics->RewardRush().GrantPrizeTutorial();
    EndEvent();
}

void RewardRushTutorialService::EndEvent() {
    // Stored before listeners are told, so that ShouldBlockRewardRushes already answers false when
    // they ask.
    SetPref(kEventEnded, true);
    followingEvent_.reset();
    onEventEnded_.Invoke();
}

void RewardRushTutorialService::SetRewardRushAsUnlockedIfShould() {
    // Players who get the tutorial are left out, and so is content without one. For the rest the
    // reward rush is opened fully, unless it already is.
    if (Config() == nullptr || shouldUserHaveTutorial_) return;
    IUnlocker& unlocker = peers_.unlocks.RewardRush();
    if (unlocker.State() != UnlockState::Full) unlocker.Unlock(UnlockState::Full);
}

}  // namespace Vantor

/*
 * Turns the start and settlement of games into a streak and a tier in the saved state, for as long
 * as an occurrence of the event runs. The service decides at the start whether a level counts and
 * passes its result to the progress manager, which asks the service for the number of tiers. The
 * event ties the two together and starts, continues or finishes the streak as the occurrence
 * changes.
 */
#include "app/liveops/progress/win_streak_event.h"

#include <algorithm>

#include "app/analytics/contracts/live_ops_analytics.h"
#include "app/foundation/time_service.h"
#include "app/game/contracts/i_game.h"
#include "app/liveops/peers.h"
#include "app/play/contracts/i_play_service.h"
#include "app/startup/contracts/i_translation_service.h"
#include "app/state/contracts/i_game_state_service.h"

namespace Vantor {

namespace {

// Zero without an occurrence, and negative once the finish has passed: a finish of 5000 read at
// 6000 gives -1000, so `IsEventActive` tests for more than 0.
std::int64_t TimeLeftOf(const LiveOpsPeers& peers, const LiveOpEntity<WinStreakEventKestrelModel>& entity) {
    return entity.IsEmpty() ? 0 : entity.duration.FinishTime() - peers.time.Time();
}

/// A new event has another id and another start than the stored streak. Another window of the same instance (or another
/// instance that starts at the same time) goes on with the stored streak, and keeps its start.
bool IsNewEvent(const LiveOpEntity<WinStreakEventKestrelModel>& entity, const WinStreakEventProgress& progress) {
    return entity.Model().Id() != progress.id && entity.duration.startTime != progress.startTime;
}

/// Null in a game without analytics.
IWinStreakAnalytics* Analytics(const LiveOpsPeers& peers) {
    return peers.winStreakAnalytics.Find();
}

}  // namespace

WinStreakEventProgress& WinStreakEventProgressManager::Progress() {
    return peers_.state.GameState().winStreakEventProgress;
}

const WinStreakEventProgress& WinStreakEventProgressManager::Progress() const {
    return peers_.state.GameState().winStreakEventProgress;
}

void WinStreakEventProgressManager::StartOrContinueEvent(const LiveOpEntity<WinStreakEventKestrelModel>& entity) {
    WinStreakEventProgress& progress = Progress();
    progress.state = WinStreakEventState::Started;
    if (IsNewEvent(entity, progress)) {
        progress.currentStreak = 0;
        progress.currentTier = 0;
        progress.maxStreak = 0;
        progress.Reset(entity.Model().Id(), entity.duration.startTime);
        if (IWinStreakAnalytics* analytics = Analytics(peers_)) analytics->StreakStarted();
    } else if (progress.hasStartedTheGame) {
        // A counted level was left without settling: the app was closed during it.
        progress.hasStartedTheGame = false;
        // Streak and tier go to 0 while `maxStreak` stays. The marker is already cleared, so a
        // later call does not take the streak again.
        SetCurrentStreak(0);
    }
    peers_.state.Save();
}

// The tier is the streak held to the configured count: with 5 tiers, a streak of 7 gives tier 5
// and a `maxStreak` of at least 7. Nothing is saved here, so the caller has to save.
void WinStreakEventProgressManager::SetCurrentStreak(int streak) {
    WinStreakEventProgress& progress = Progress();
    progress.currentStreak = streak;
    const int tier = std::clamp(streak, 0, service_.TiersCount());
    // Compared before the tier is overwritten; a win beyond the top tier does not raise the flag.
    if (progress.currentTier < tier) service_.SetAutoOpenOnTierIncrease(true);
    progress.currentTier = tier;
    progress.maxStreak = std::max(progress.maxStreak, streak);
}

void WinStreakEventProgressManager::ResetEntireWinStreakProfileState() {
    Progress() = {};
    peers_.state.Save();
}

WinStreakEventService::WinStreakEventService(const LiveOpsPeers& peers,
                                             ILiveOpManager<WinStreakEventKestrelModel>& manager)
    : peers_(peers), manager_(manager) {
    IPlayService& play = peers.play;
    play.OnStart().Subscribe(lifetime_, [this](IGame& game) { OnGameStart(game); });
    play.OnGameSettle().Subscribe(lifetime_, [this](GameResult result) { OnGameSettle(result); });
}

bool WinStreakEventService::IsEventActive() const {
    return TimeLeftOf(peers_, manager_.Entity()) > 0;
}

bool WinStreakEventService::IsWinStreakGameType(GameType gameType) const {
    return gameType == GameType::RegularGame || gameType == GameType::EndlessLevels;
}

bool WinStreakEventService::IsMostRecentBoard(const Board& board) const {
    return board.position == peers_.state.GameState().Level();
}

bool WinStreakEventService::IsWinStreakBoard(const Board& board) const {
    return !IsTutorialBoard(board) && IsMostRecentBoard(board);
}

bool WinStreakEventService::IsWinStreakPausedByTutor(const Board& board, GameType gameType) const {
    return IsEventActive() && IsWinStreakGameType(gameType) && Progress().hasSeenHowToPlayPopup &&
           IsTutorialBoard(board);
}

// Endless levels are left out because `OnGameStart` counts them whatever the board's position.
bool WinStreakEventService::IsWinStreakPausedByWon(const Board& board, GameType gameType) const {
    return IsEventActive() && gameType == GameType::RegularGame && Progress().hasSeenHowToPlayPopup &&
           !IsMostRecentBoard(board);
}

// Stricter than counting: a level that counts through the start tooltip alone asks for no reward
// until the how-to-play popup has been seen.
bool WinStreakEventService::IsWinStreakRewardNeeded() const {
    return isOnWinStreakLevel_ && Progress().currentTier > 0 && Progress().hasSeenHowToPlayPopup;
}

std::vector<Reward> WinStreakEventService::GetCurrentTierRewards() const {
    const int tier = Progress().currentTier;
    // Tiers count from 1 and the list from 0, so tier 3 reads `tiers[2]`. The saved tier can
    // exceed a configuration with fewer tiers, and without an occurrence the count is 0, so the
    // model is not touched.
    if (tier < 1 || tier > TiersCount()) return {};
    return manager_.Entity().Model().config->tiers[tier - 1].rewards;
}

// Five tiers map to themselves. Any other count uses the three-tier table, where tier 2 gives 3,
// and tier 4 is held to index 3 and gives 4.
int WinStreakEventService::ConvertTierToDogElementsIndex(int tier) const {
    if (TiersCount() == kTiersUpperBound) return tier;
    return kThreeTiersDogElementsLookup.at(
        std::clamp(tier, 0, static_cast<int>(kThreeTiersDogElementsLookup.size()) - 1));
}

void WinStreakEventService::OnGameStart(IGame& game) {
    const WinStreakEventProgress& progress = Progress();
    // Set anew at each start, so an uncounted game clears what the last one left. It holds until
    // settlement unless `RestartState` clears it.
    isOnWinStreakLevel_ =
        IsEventActive() && (progress.hasSeenHowToPlayPopup || progress.hasSeenStartIndicationTooltip) &&
        IsWinStreakGameType(game.Type()) && (IsWinStreakBoard(game.Board()) || game.Type() == GameType::EndlessLevels);
    if (!isOnWinStreakLevel_) return;
    Progress().hasStartedTheGame = true;
    peers_.state.Save();  // so that a kill during the level is found at the next launch
}

void WinStreakEventService::OnGameSettle(GameResult result) {
    if (!isOnWinStreakLevel_) return;
    // Cleared in the same save as the new streak, so a settled level is not taken for an abandoned
    // one later.
    Progress().hasStartedTheGame = false;
    if (result == GameResult::Won) {
        progress_->IncreaseCurrentStreak();
    } else {
        progress_->ResetCurrentStreak();
    }
    peers_.state.Save();
}

WinStreakEventProgress& WinStreakEventService::Progress() const {
    return progress_->Progress();
}

int WinStreakEventService::TiersCount() const {
    const LiveOpEntity<WinStreakEventKestrelModel> entity = manager_.Entity();
    return entity.IsEmpty() ? 0 : static_cast<int>(entity.Model().config->tiers.size());
}

WinStreakEvent::WinStreakEvent(const LiveOpsPeers& peers, ILiveOpActivator& activator,
                               ILiveOpManager<WinStreakEventKestrelModel>& manager)
    : LiveOp(activator, manager),
      peers_(peers),
      manager_(manager),
      service_(peers, manager),
      progressManager_(peers, manager, service_) {
    // The manager is built with the service, so the service can get its pointer only afterwards.
    // Until then `progress_` is null, and a game start would fail.
    service_.Attach(progressManager_);
    manager.OnChanged().Subscribe(
        lifetime_, [this](const LiveOpEntity<WinStreakEventKestrelModel>& entity) { OnEntityChanged(entity); });
    manager.OnBeforeChanged().Subscribe(lifetime_, [this](const LiveOpEntity<WinStreakEventKestrelModel>& old) {
        IWinStreakAnalytics* analytics = Analytics(peers_);
        if (!old.IsEmpty() && analytics != nullptr) analytics->StreakEnded();
    });
}

std::int64_t WinStreakEvent::TimeLeft() const {
    return TimeLeftOf(peers_, manager_.Entity());
}

std::string WinStreakEvent::TimeLeftHumanized() const {
    return Vantor::TimeLeft(*peers_.texts, TimeLeft());
}

std::vector<WinStreakTier> WinStreakEvent::Tiers() const {
    const LiveOpEntity<WinStreakEventKestrelModel> entity = manager_.Entity();
    return entity.IsEmpty() ? std::vector<WinStreakTier>{} : entity.Model().config->tiers;
}

void WinStreakEvent::FinishEvent() {
    // Written before the activator runs: if that changes the occurrence, `FinishIfUnfinished`
    // finds NotStarted and does not finish twice. The streak's numbers are left as they are.
    progressManager_.Progress().state = WinStreakEventState::NotStarted;
    peers_.state.Save();
    Activator().TryUpdateLiveOp();
    // A level still in play no longer counts when it settles.
    service_.RestartState();
}

void WinStreakEvent::OnEntityChanged(const LiveOpEntity<WinStreakEventKestrelModel>& entity) {
    if (entity.IsEmpty()) return FinishIfUnfinished();
    // The old event is finished before the new one starts; the other way round, NotStarted would
    // overwrite the new Started.
    if (IsNewEvent(entity, progressManager_.Progress())) FinishIfUnfinished();
    progressManager_.StartOrContinueEvent(entity);
}

void WinStreakEvent::FinishIfUnfinished() {
    if (progressManager_.Progress().state != WinStreakEventState::NotStarted) FinishEvent();
}

}  // namespace Vantor

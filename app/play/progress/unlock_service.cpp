/*
 * Opens features as the player's level rises, and records them in one list in the game state. Each
 * `Unlocker` waits for the update to complete: if its level is already reached it opens fully,
 * otherwise it listens for level changes and for a new game state. `UnlockService` tells its three
 * unlockers which level to wait for, and keeps the start boosters in the same list, set apart by a
 * prefix.
 */
#include "app/play/progress/unlock_service.h"

#include "app/play/contracts/i_level_service.h"
#include "app/play/economy/reports.h"
#include "app/startup/contracts/i_update_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "shared/list.h"

namespace Vantor {

namespace {

constexpr int kSpinUnlockLevel = 13;
constexpr std::string_view kStartBoostPrefix = "Reward_";

std::vector<std::string>& UnlockedItems(const IGameStateService& state) {
    return state.GameState().unlocks.unlockedItems;
}

/// A save may spell the booster with either of its names, or with its number.
bool IsStartBoostEntry(std::string_view item, BoostType type) {
    if (!item.starts_with(kStartBoostPrefix)) return false;
    // Shortens only the local view; the stored string keeps its prefix.
    item.remove_prefix(kStartBoostPrefix.size());
    // So `Reward_4` fits the booster whose number is 4.
    return ParseEnum<BoostType>(item) == type || ParseInt(item) == static_cast<int>(type);
}

}  // namespace

Unlocker::Unlocker(LifetimeRef lifetime, ILevelService& levels, IGameStateService& state, UnlockType type,
                   std::function<int()> unlockLevel)
    : levels_(levels), gameState_(state), type_(type), unlockLevel_(std::move(unlockLevel)), lifetime_(lifetime) {}

void Unlocker::Unlock(UnlockState state) {
    // Listeners run before `state_` changes: they get the new state as their argument, while
    // `State` still gives the old one. Unlocking to the same state again raises no event.
    if (state != state_) onUnlock_.Invoke(state);
    state_ = state;
    List::AddIfNotPresent(UnlockedItems(gameState_), EnumName(type_));
}

void Unlocker::OnUpdateComplete() {
    if (IsReached()) return Unlock(UnlockState::Full);

    onGameStateSetLocked_.Invoke();
    // The two checks let this method run again without subscribing twice.
    if (!levelChanged_.Active()) {
        levelChanged_ = levels_.OnLevelChanged().Subscribe(lifetime_, [this](int level) { OnLevelChanged(level); });
    }
    if (!gameStateSet_.Active()) {
        gameStateSet_ = gameState_.OnGameStateSet().Subscribe(lifetime_, [this] { OnGameStateSet(); });
    }
}

bool Unlocker::IsReached() const {
    return gameState_.GameState().Level() >= unlockLevel_();
}

void Unlocker::OnLevelChanged(int level) {
    // Only the exact level counts: with 13 to reach, an event that carries 12 or 14 does nothing
    // here.
    if (level != unlockLevel_() || state_ == UnlockState::Full) return;
    // The other subscription stays, so a game state set later can still turn `View` into `Full`.
    levelChanged_.Cancel();
    Unlock(UnlockState::View);
}

void Unlocker::OnGameStateSet() {
    if (!IsReached()) return;
    levelChanged_.Cancel();
    gameStateSet_.Cancel();
    Unlock(UnlockState::Full);
}

UnlockService::UnlockService(LifetimeRef lifetime, Peers peers)
    : peers_(std::move(peers)),
      spin_(lifetime, peers_.levels, peers_.state, UnlockType::Spin, [] { return kSpinUnlockLevel; }),
      garage_(lifetime, peers_.levels, peers_.state, UnlockType::Garage,
              [this] { return peers_.settings.GetGatekeeper().garageUnlockLevel; }),
      rewardRush_(lifetime, peers_.levels, peers_.state, UnlockType::RewardRush, [this] { return rewardRushLevel_; }),
      lifetime_(lifetime) {
    peers_.update.OnComplete().Subscribe(lifetime_, [this] {
        for (Unlocker* unlocker : {&spin_, &garage_, &rewardRush_}) unlocker->OnUpdateComplete();
    });
    if (peers_.settings.ContentSet()) {
        ReadRewardRushLevel();
    } else {
        peers_.settings.OnSettingsSet().Subscribe(lifetime_, [this] { ReadRewardRushLevel(); });
    }
}

bool UnlockService::IsStartBoostGiven(BoostType type) const {
    return List::Any(UnlockedItems(peers_.state),
                     [type](const std::string& item) { return IsStartBoostEntry(item, type); });
}

// Does not look for an equal entry: a second call adds another one.
void UnlockService::StartBoostGiven(BoostType type) {
    Reports::BoostUnlocked(peers_.reports, type);
    UnlockedItems(peers_.state).push_back(std::string(kStartBoostPrefix) + EnumName(type));
}

void UnlockService::ReadRewardRushLevel() {
    // Without a tutorial in the content, the level keeps the value it has.
    if (const auto& tutorial = peers_.settings.Content().rewardRushTutorial) {
        rewardRushLevel_ = tutorial->minimumLevel;
    }
}

}  // namespace Vantor

/*
 * Keeps the state encrypted in the preferences, next to its hash. Load and Save note the last-seen
 * time, and HasChanged compares it and the hash, so that callers can skip a needless write.
 */
#include "app/state/game_state/local_game_state.h"

#include "app/state/contracts/i_game_state_service.h"

namespace Vantor {

namespace {

constexpr std::string_view kStateKey = IGameStateService::kStateKey;
constexpr std::string_view kHashKey = "game_state_hash";

}  // namespace

std::shared_ptr<GameState> LocalGameState::Load() {
    auto state = prefs_.GetEncrypted<GameState>(kStateKey);
    // Has to be read before the state is moved out below.
    writtenSeenTime_ = state ? state->stats.lastSeenTime : 0;
    return state ? std::make_shared<GameState>(std::move(*state)) : nullptr;
}

bool LocalGameState::HasChanged(const GameState& state) const {
    // After a failed save the state counts as changed until a save succeeds.
    return lastSaveFailed_ || !prefs_.HasKey(kStateKey) || state.GetHashCode() != prefs_.GetInt(kHashKey) ||
           state.stats.lastSeenTime != writtenSeenTime_;
}

bool LocalGameState::Save(const GameState& state) {
    // One commit takes both, so that a crash cannot part them.
    const int previousHash = prefs_.GetInt(kHashKey);
    prefs_.SaveEncrypted(kStateKey, state);
    prefs_.SaveInt(kHashKey, state.GetHashCode());
    lastSaveFailed_ = !prefs_.ForceSave();
    // The new hash was set before the commit failed. Left there, it would describe a state that
    // was not written.
    if (lastSaveFailed_) prefs_.SaveInt(kHashKey, previousHash);
    if (!lastSaveFailed_) writtenSeenTime_ = state.stats.lastSeenTime;
    return !lastSaveFailed_;
}

}  // namespace Vantor

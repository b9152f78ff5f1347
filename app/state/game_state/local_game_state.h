#pragma once

#include <cstdint>
#include <memory>

#include "app/state/contracts/i_player_prefs_service.h"
#include "app/state/model/game_state.h"

namespace Vantor {

/// The device's copy of the player's state, and its hash.
class LocalGameState {
public:
    explicit LocalGameState(IPlayerPrefsService& prefs) : prefs_(prefs) {}

    /// Null when there is none, or it was damaged and has been set aside.
    std::shared_ptr<GameState> Load();
    bool HasChanged(const GameState& state) const;
    /// Whether it reached the disk.
    bool Save(const GameState& state);

private:
    IPlayerPrefsService& prefs_;
    bool lastSaveFailed_ = false;  // then the hash says nothing about what the disk will end up with
    /// The hash leaves out when the player was last seen, but the welcome-back reward reads it at the next start: a
    /// changed one is written too.
    std::int64_t writtenSeenTime_ = 0;
};

}  // namespace Vantor

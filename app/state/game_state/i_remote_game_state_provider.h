#pragma once

#include <memory>

#include "app/common/contracts/primitives.h"
#include "app/state/model/game_state.h"

namespace Vantor {

/// The cloud's copy of the player's state.
class IRemoteGameStateProvider {
public:
    virtual ~IRemoteGameStateProvider() = default;

    /// Null when there is none, or it cannot be had.
    virtual Task<std::shared_ptr<GameState>> Load() = 0;
    /// Whether the cloud took it. The state is stamped, and after a conflict the cloud's copy is merged into it.
    virtual Task<bool> Save(std::shared_ptr<GameState> state) = 0;
};

}  // namespace Vantor

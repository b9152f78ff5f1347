/*
 * Reaches the current level through the play service, with null standing for every stage at which
 * there is none.
 */
#pragma once

#include <memory>

#include "app/game/contracts/i_interactivity.h"
#include "app/play/contracts/i_play_manager.h"
#include "app/play/contracts/i_play_service.h"

namespace Vantor {

/// Null outside a level.
inline std::shared_ptr<IGame> GameInPlay(const IPlayService& play) {
    const IPlayManager* const manager = play.Manager();
    return manager != nullptr ? manager->Game() : nullptr;
}

/// Null outside a level, and during its intro.
inline const IGameInput* LevelInput(const IPlayService& play) {
    const IPlayManager* const manager = play.Manager();
    return manager != nullptr ? manager->Input() : nullptr;
}

// False rather than an error when there is no level or its input is not there yet, so callers need
// no null check of their own.
inline bool IsLevelInteractive(const IPlayService& play) {
    const IGameInput* const input = LevelInput(play);
    return input != nullptr && input->Interactivity().Enabled();
}

}  // namespace Vantor

#pragma once

#include <memory>

#include "app/common/contracts/i_car_services.h"
#include "app/game/contracts/i_interactivity.h"
#include "app/play/contracts/i_play_manager.h"
#include "app/play/contracts/i_play_service.h"

namespace Vantor {

/// Null outside a level.
inline std::shared_ptr<IGame> GameInPlay(ICarServices& services) {
    const IPlayManager* const manager = services.PlayService().Manager();
    return manager != nullptr ? manager->Game() : nullptr;
}

/// Null outside a level, and during its intro.
inline const IGameInput* LevelInput(ICarServices& services) {
    const IPlayManager* const manager = services.PlayService().Manager();
    return manager != nullptr ? manager->Input() : nullptr;
}

inline bool IsLevelInteractive(ICarServices& services) {
    const IGameInput* const input = LevelInput(services);
    return input != nullptr && input->Interactivity().Enabled();
}

}  // namespace Vantor

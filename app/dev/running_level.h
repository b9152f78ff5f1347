#pragma once

#include <memory>

#include "app/contracts/game/i_game.h"
#include "app/contracts/i_car_services.h"
#include "app/contracts/play/i_play_manager.h"
#include "app/contracts/play/i_play_service.h"

namespace Vantor {

/// Null outside a level, and without services.
inline std::shared_ptr<IGame> RunningLevel(const ICarServices* services) {
    const IPlayManager* manager = services != nullptr ? services->PlayService().Manager() : nullptr;
    const std::shared_ptr<IGame> game = manager != nullptr ? manager->Game() : nullptr;
    return game && game->Life().Alive() ? game : nullptr;
}

}  // namespace Vantor

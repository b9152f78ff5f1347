#pragma once

#include <memory>

#include "app/common/contracts/i_car_services.h"
#include "app/game/contracts/i_game.h"
#include "app/game/contracts/i_game_service.h"
#include "app/play/contracts/i_play_manager.h"
#include "app/play/contracts/i_play_service.h"

namespace Vantor {

/// Null outside a level, and without services.
/// The level editor has no play service: its test game is the game service's.
inline std::shared_ptr<IGame> RunningLevel(const ICarServices* services) {
    if (services == nullptr) return nullptr;
    std::shared_ptr<IGame> game;
    if (const IPlayService* play = services->Find<IPlayService>()) {
        if (const IPlayManager* manager = play->Manager()) game = manager->Game();
    } else if (const IGameService* games = services->Find<IGameService>()) {
        game = games->Game();
    }
    return game && game->Life().Alive() ? game : nullptr;
}

}  // namespace Vantor

#pragma once

#include "app/assets/contracts/i_audio_service.h"
#include "app/common/contracts/i_application_services.h"
#include "app/foundation/contracts/i_rx_service.h"
#include "app/game/contracts/i_board_view.h"
#include "app/game/contracts/i_game.h"
#include "app/game/contracts/i_game_service.h"
#include "app/ui/contracts/i_game_view_model.h"
#include "shared/core/callbacks.h"

namespace Vantor {

/// What an intro or an outro plays on. A coroutine that takes it first, by value, dies with the game.
struct Stage {
    IApplicationServices& services;
    IGame& game;

    LifetimeRef Life() const { return game.Life(); }
    IGameViewModel& Views() const { return services.GameService().GameViewModel(); }
    IAudioService& Audio() const { return services.AudioService(); }
    Task<> Wait(float seconds) const { return services.Rx().DelayAsync(Life(), seconds * 1000); }
    /// The pause between two cells of a wave.
    Task<> Tick() const { return Wait(0.05F); }
};

/// Draws the eye to the goals: those on the ground side by side, then those that stand on it, one after another.
Task<> IntroduceTargets(Stage stage);

}  // namespace Vantor

/// After a win, every move that is left drives through the HUD as a car, and scores.
namespace Vantor::RushHours {

bool ShouldRush(const IGame& game, IApplicationServices& services);
/// In `onComplete` the points are still pending: the score's `RealScore` counts them.
Task<> Run(Stage stage, IGameHud& hud, std::function<void()> onComplete);

}  // namespace Vantor::RushHours

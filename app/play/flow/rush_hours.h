#pragma once

#include "app/play/flow/stage.h"

/// After a win, every move that is left drives through the HUD as a car, and scores.
namespace Vantor::RushHours {

bool ShouldRush(const IGame& game, IApplicationServices& services);
/// In `onComplete` the points are still pending: the score's `RealScore` counts them.
Task<> Run(Stage stage, IGameHud& hud, std::function<void()> onComplete);

}  // namespace Vantor::RushHours

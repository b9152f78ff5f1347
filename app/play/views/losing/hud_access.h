#pragma once

#include "app/game/contracts/i_game_screens.h"
#include "app/ui/contracts/i_car_screens.h"
#include "app/ui/contracts/i_car_views.h"
#include "app/ui/contracts/i_layers.h"

namespace Vantor {

inline IGameHud& HudOf(const ICarViews& views) {
    return views.Screens().Game().Hud();
}

/// Keeps the next car and the moves bright above the dimming.
inline void LiftRibbon(const ICarViews& views) {
    HudOf(views).ChangeLayer(GameViewElement::RibbonPanel, LayerType::TutorialCanvas);
}

inline void LowerRibbon(const ICarViews& views) {
    HudOf(views).ChangeLayer(GameViewElement::RibbonPanel, LayerType::GameCanvas);
}

}  // namespace Vantor

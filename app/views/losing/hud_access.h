#pragma once

#include "app/contracts/ui/i_car_screens.h"
#include "app/contracts/ui/i_car_views.h"
#include "app/contracts/ui/i_layers.h"
#include "app/contracts/views/i_game_screens.h"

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

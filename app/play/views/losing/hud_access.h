#pragma once

#include "app/game/contracts/i_game_screens.h"
#include "app/ui/car_screens.h"
#include "app/ui/contracts/i_car_views.h"
#include "app/ui/contracts/i_layers.h"
#include "app/ui/popups_manager.h"
#include "engine/ui/canvas.h"

namespace Vantor {

inline IGameHud& HudOf(const ICarViews& views) {
    return views.Screens().Game().Hud();
}

inline void SortRibbon(const ICarViews& views, LayerType layer, int order) {
    HudOf(views).ChangeLayer(GameViewElement::RibbonPanel, layer);
    views.Layers().SetSortingOrder(*HudOf(views).RibbonPanel().Go().Require<Canvas>(), order);
}

/// Keeps the next car and the moves bright above the dimming of the popup that offers them.
inline void LiftRibbon(const ICarViews& views) {
    SortRibbon(views, LayerType::TutorialCanvas, PopupOrder::kOverLowestDimming);
}

inline void LowerRibbon(const ICarViews& views) {
    SortRibbon(views, LayerType::GameCanvas, 0);
}

}  // namespace Vantor

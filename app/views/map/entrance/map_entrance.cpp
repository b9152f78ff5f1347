/*
 * Places the map's camera on entry and saves its height on exit, so that a returning player finds
 * the same spot until the menu screen closes.
 */
#include "app/views/map/entrance/map_entrance.h"

#include "app/contracts/ui/i_car_screens.h"
#include "app/contracts/ui/i_menu_screen.h"
#include "app/views/map/map_screen.h"

namespace Vantor {

MapEntrance::MapEntrance(MapScreen& screen) : screen_(screen) {
    screen.Views().Screens().MenuScreen().OnClosed().Subscribe(screen.Life(), [this] { lastCameraY_.reset(); });
}

void MapEntrance::Enter() {
    const float start = Contains(state_, MapEntranceState::Won) ? screen_.ScrollPosition() : screen_.StartPosition();
    screen_.SetCameraY(lastCameraY_.value_or(screen_.MinMaxPosition(start)));
    // In a subscreen transition the camera is placed, but the entry isn't counted and input isn't
    // unlocked here.
    if (Contains(state_, MapEntranceState::SubscreenTransition)) return;
    ++counter_;
    screen_.UnlockInput();
}

void MapEntrance::Exit() {
    lastCameraY_ = screen_.CameraY();
    screen_.SetCameraY(0);
    state_ = MapEntranceState::None;
}

}  // namespace Vantor

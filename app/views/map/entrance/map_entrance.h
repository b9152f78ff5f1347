/*
 * Holds what the map remembers between visits: the states added for the next entry, the number of
 * entries and the camera's height.
 */
#pragma once

#include <optional>

#include "app/contracts/map/i_map_entrance.h"

namespace Vantor {

class MapScreen;

class MapEntrance final : public IMapEntrance {
public:
    explicit MapEntrance(MapScreen& screen);

    int MapEntranceCounter() const override { return counter_; }
    void AddState(MapEntranceState state) override { state_ = state_ | state; }
    void Enter();
    void Exit();

private:
    MapScreen& screen_;
    // AddState adds to this and Exit clears it, so GameStart lasts until the first exit.
    MapEntranceState state_ = MapEntranceState::GameStart;
    int counter_ = 0;
    std::optional<float> lastCameraY_;  // kept while the player stays in the menu
};

}  // namespace Vantor

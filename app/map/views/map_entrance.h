#pragma once

#include <optional>

#include "app/map/views/visit.h"

namespace Vantor {

/// Places the camera at each visit, and runs the chain of steps. The map is locked while the chain runs, and is handed
/// back however it ends.
class MapEntrance final : public IMapEntrance {
public:
    explicit MapEntrance(MapScreen& screen);

    int MapEntranceCounter() const override { return counter_; }
    void AddState(MapEntranceState state) override { state_ = state_ | state; }

    void Enter();
    void Exit();

private:
    /// Ends a run that is still waiting.
    void CallActions();
    void OnLevelChanged(int level);

    MapScreen& screen_;
    MapEntranceState state_ = MapEntranceState::GameStart;
    int counter_ = 0;
    std::optional<float> lastCameraY_;  // kept while the player stays in the menu
    EntranceMemory memory_;
    Lifetime run_;
};

}  // namespace Vantor

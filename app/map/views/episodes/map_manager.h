#pragma once

#include <map>
#include <optional>

#include "app/map/contracts/i_map_screen.h"
#include "app/map/views/episodes/map.h"

namespace Vantor {

/// Keeps only the segments near the camera, so a long map costs no more than a short one.
class MapManager final : public IMapManager {
public:
    explicit MapManager(MapScreen& screen) : screen_(screen) {}

    /// Loads the segment that is looked at and two on each side, and unloads the rest. Cheap when nothing has changed.
    void Refresh(int index);
    void LoadMap(int index);
    void Destroy() override;

    void OnEnter();
    void OnExit();

    /// By index.
    const std::map<int, Map>& Maps() const { return maps_; }

private:
    MapScreen& screen_;
    std::map<int, Map> maps_;
    std::optional<int> currentMapIndex_;
};

}  // namespace Vantor

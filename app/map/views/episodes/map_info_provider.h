#pragma once

#include <vector>

#include "app/assets/contracts/i_map_factory_service.h"

namespace Vantor {

struct MapIndices {
    int map = 0;
    int position = 0;

    bool operator==(const MapIndices&) const = default;
};

/// Where everything stands on the map, in world units. Segments count from 0 and levels from 1. The last segment is a
/// spare, without levels, for the pieces that end the map.
class MapInfoProvider {
public:
    /// A segment's height, and the screen's width.
    static constexpr float kMapSize = 10.235F;
    static constexpr float kOffset = kMapSize / 2;
    /// How far an episode's gate, and the grand prix's banner, stand above the last button.
    static constexpr float kBannerOffset = 1.5F;

    /// `ortho` is half the height of the view: the map begins at the lower edge of a camera at y = 0.
    MapInfoProvider(IMapFactoryService& segments, int maxLevel, float ortho);

    int MapCount() const { return static_cast<int>(starts_.size()) - 1; }
    int GetElementSize(int mapIndex) const { return starts_.at(mapIndex + 1) - starts_.at(mapIndex); }
    /// The number of levels below the segment.
    int GetStartLevel(int mapIndex) const { return starts_.at(mapIndex); }
    /// -1 for a level that is not on the map.
    int GetMapIndex(int level) const;
    /// Counts buttons from 0, and stops at the last segment.
    MapIndices FindMapPositionIndices(int position) const;
    /// Which of the factory's segments to show. What lies beyond an end of the map, -1 included, carries on the
    /// scenery of the nearest episode.
    int SceneryOf(int mapIndex) const;

    /// The height of the segment's middle.
    /// The camera's orthographic size that the layout was made for.
    float Ortho() const { return ortho_; }
    float GetMapPosition(int mapIndex) const { return static_cast<float>(mapIndex) * kMapSize + kOffset - ortho_; }
    /// Throws for a level that is not on the map.
    Vec2 GetButtonPosition(int level) const;

    float MapEndPosition() const { return GetButtonPosition(maxLevel_).y; }
    Vec2 MapEndBannerPosition() const { return {0, MapEndPosition() + kOffset}; }
    Vec2 MapGrandPrixBannerPosition() const { return {0, MapEndPosition() + kBannerOffset}; }
    /// Of the button, or else the point that an avatar on it is placed from.
    Vec2 EndlessLevelButtonPosition(bool button) const { return {0, MapEndPosition() + (button ? 3 : 1.9499999F)}; }

private:
    IMapFactoryService& segments_;
    int maxLevel_;
    float ortho_;
    std::vector<int> starts_{0};  // of each segment, and then the number of all buttons
};

}  // namespace Vantor

/*
 * Turns levels into segments and world positions. The constructor adds up the segments' buttons
 * once into starts_, and the lookups search those ascending totals.
 */
#include "app/map/views/episodes/map_info_provider.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "app/state/contracts/i_episode_service.h"

namespace Vantor {

MapInfoProvider::MapInfoProvider(IMapFactoryService& segments, int maxLevel, float ortho)
    : segments_(segments), maxLevel_(maxLevel), ortho_(ortho) {
    if (maxLevel < 1) throw std::invalid_argument("The map has no levels");
    // MapCount grows with each append, so the loop asks for sceneries 0, 1, 2 and so on. Segments
    // of 10 and 12 buttons with maxLevel 20 give {0, 10, 22}.
    const auto append = [&](int scenery) {
        starts_.push_back(starts_.back() + static_cast<int>(segments.Buttons(scenery).size()));
    };
    while (starts_.back() < maxLevel) append(MapCount());
    // Has to follow the loop, because SceneryOf looks up maxLevel_ in starts_.
    append(SceneryOf(MapCount()));
}

// With starts_ {0, 10, 22, 32}, level 10 is in segment 0 and level 11 in segment 1; 0 and 33 give
// -1.
int MapInfoProvider::GetMapIndex(int level) const {
    const auto above = std::lower_bound(starts_.begin(), starts_.end(), level);
    return above == starts_.end() ? -1 : static_cast<int>(above - starts_.begin()) - 1;
}

// Only the segment is clamped: with those totals, position 40 gives segment 2 and position 18 in
// it.
MapIndices MapInfoProvider::FindMapPositionIndices(int position) const {
    const int map = GetMapIndex(std::clamp(position + 1, 1, starts_.back()));
    return {map, position - GetStartLevel(map)};
}

int MapInfoProvider::SceneryOf(int mapIndex) const {
    constexpr int kEpisode = IEpisodeService::kLevelsPerEpisode;
    if (mapIndex < 0) return GetMapIndex(std::min(kEpisode, maxLevel_));
    return mapIndex <= GetMapIndex(maxLevel_) ? mapIndex : GetMapIndex(std::max(1, maxLevel_ - kEpisode + 1));
}

Vec2 MapInfoProvider::GetButtonPosition(int level) const {
    const int map = GetMapIndex(level);
    if (map < 0) throw std::out_of_range(fmt::format("Level {} is not on the map", level));
    return segments_.Buttons(SceneryOf(map)).at(level - GetStartLevel(map) - 1) + Vec2(0, GetMapPosition(map));
}

}  // namespace Vantor

/*
 * Keeps the segments around the current one loaded and unloads the rest. Entering and leaving the
 * map pass through to the loaded segments without unloading them.
 */
#include "app/map/views/episodes/map_manager.h"

#include <algorithm>

#include "app/map/views/map_screen.h"

namespace Vantor {

namespace {

constexpr int kMapLoadedOffset = 2;

}  // namespace

void MapManager::Refresh(int index) {
    if (currentMapIndex_ == index) return;
    // Index 5 of 20 segments keeps 3 to 7, and index 0 keeps 0 to 2.
    const int first = std::max(0, index - kMapLoadedOffset);
    const int last = std::min(screen_.Provider().MapCount() - 1, index + kMapLoadedOffset);
    for (auto map = maps_.begin(); map != maps_.end();) {
        const bool stays = map->first >= first && map->first <= last;
        if (!stays) map->second.Unload();
        map = stays ? std::next(map) : maps_.erase(map);
    }
    for (int i = first; i <= last; ++i) LoadMap(i);
    currentMapIndex_ = index;
}

void MapManager::LoadMap(int index) {
    const auto [map, isNew] = maps_.try_emplace(index, screen_, index);
    if (!isNew) return;
    // Makes the next Refresh do a full pass even for the same index; Refresh sets the index again
    // once its own loads are done.
    currentMapIndex_.reset();
    map->second.OnEnter();
}

void MapManager::Destroy() {
    currentMapIndex_.reset();
    for (auto& [index, map] : std::exchange(maps_, {})) map.Unload();
}

void MapManager::OnEnter() {
    for (auto& [index, map] : maps_) map.OnEnter();
}

void MapManager::OnExit() {
    for (auto& [index, map] : maps_) map.OnExit();
}

}  // namespace Vantor

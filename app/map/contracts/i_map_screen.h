#pragma once

#include <functional>

#include "app/common/contracts/primitives.h"
#include "app/game/contracts/level_start.h"
#include "app/map/contracts/i_map_entrance.h"

namespace Vantor {

/// A locked feature, shown beside the level that opens it.
enum class MapElementType { None, Spin, Garage };

class IMapElementsHolder {
public:
    virtual ~IMapElementsHolder() = default;

    virtual bool Contains(MapElementType type) const = 0;
    /// Makes the feature's element. The map shows it with the segment that it stands on.
    virtual void Add(MapElementType type) = 0;
};

class IMapManager {
public:
    virtual ~IMapManager() = default;

    /// Unloads every segment; they come back when the map is next shown.
    virtual void Destroy() = 0;
};

/// The road of levels, as the rest of the app sees it.
class IMapScreen {
public:
    virtual ~IMapScreen() = default;

    /// Raised once the entrance chain has started.
    virtual Event<>& OnMapEnter() = 0;
    virtual Event<>& OnMapExit() = 0;
    virtual bool IsVisible() const = 0;

    virtual IMapEntrance& MapEntrance() = 0;
    virtual IMapElementsHolder& ElementsHolder() = 0;
    virtual IMapManager& MapManager() = 0;

    /// Loads the stretch that holds the player's level. `onComplete` may be empty, here and in `ReloadMap`.
    virtual void Init(std::function<void()> onComplete) = 0;
    /// Lays the map out afresh, as happens after every update.
    virtual void ReloadMap(std::function<void()> onComplete) = 0;

    /// The level chosen last, or the player's own after `Init`.
    virtual int LastLevel() const = 0;
    /// These open a level's start popup.
    virtual void Clicked(int level, LevelStartSource source) = 0;
    virtual void PlayLastAvailable() = 0;

    /// How the won popup was left; the next visit acts on it.
    virtual void OnWonPlayNext() = 0;
    virtual void OnWonClose() = 0;

    /// The level buttons, the icons and the menu's bars together.
    virtual void EnableMapInteraction() = 0;
    virtual void DisableMapInteraction() = 0;

    /// Keeps a height of the camera on the map.
    virtual float MinMaxPosition(float y) const = 0;
};

}  // namespace Vantor

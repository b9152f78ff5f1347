#pragma once

#include <memory>
#include <vector>

#include "app/common/model/unlock_type.h"
#include "app/map/contracts/i_map_screen.h"
#include "app/ui/contracts/i_view.h"

namespace Vantor {

class MapScreen;

/// A locked feature's badge on the level that opens it. A tap says so.
class MapElement {
public:
    MapElement(MapScreen& screen, MapElementType type);

    MapElementType Type() const { return type_; }
    int UnlockLevel() const;
    /// The badge itself, which hangs beside the element's place; empty until it is first shown.
    Node Child() const;

    void Show();
    void Hide();
    void Destroy();
    /// Flies to a place in the world and is gone. It does not call back if it is destroyed on the way.
    void AnimateTo(Vec2 position, Callback onComplete);

    /// The padlock, while the feature in `state` is locked: once it may be seen, its lesson says that it is open.
    void ShowLock(UnlockState state) const;

private:
    void OnClicked();

    MapScreen& screen_;
    MapElementType type_;
    Node go_;
    Lifetime lifetime_;
};

/// Shows the elements with the segments that they stand on, and removes each once its feature has been introduced.
class MapElementsHolder final : public IMapElementsHolder {
public:
    explicit MapElementsHolder(MapScreen& screen) : screen_(screen) {}

    bool Contains(MapElementType type) const override { return Get(type) != nullptr; }
    void Add(MapElementType type) override;
    /// Null when there is none.
    MapElement* Get(MapElementType type) const;

    void OnMapShown(int index);
    void OnMapHidden(int index);

private:
    bool StandsOn(const MapElement& element, int index) const;

    MapScreen& screen_;
    std::vector<std::shared_ptr<MapElement>> elements_;
};

}  // namespace Vantor

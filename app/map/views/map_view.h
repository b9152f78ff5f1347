#pragma once

#include "app/ui/bases/views.h"
#include "app/ui/contracts/i_screen.h"

namespace Vantor {

class MapScreen;

/// The menu's page for the map. Its own object only takes the drags; the map itself stands in the world behind it.
class MapView final : public Screen<ViewReferences, ISubScreen> {
public:
    static constexpr PrefabType kPrefab{"MapScreen"};

    explicit MapView(ICarViews& views);

    SubScreenType Type() const override { return SubScreenType::Map; }
    int Order() const override { return 1; }
    CarViewType Back() override { return CarViewType::QuitAppPopup; }
    std::vector<Node> SubScreenChildren() const override;

private:
    void OnEarlyShow() override;
    void OnShow() override;
    void OnHidden() override;
    void Refresh();

    MapScreen& screen_;
};

}  // namespace Vantor

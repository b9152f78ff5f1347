#pragma once

#include "app/ui/bases/views.h"

namespace Vantor {

/// Hangs in the clouds at the end of the map while a newer app has more levels, and leads to the store.
class BannerNewLevels final : public View<> {
public:
    static constexpr PrefabType kPrefab{"MapBannerNewLevels", true};

    explicit BannerNewLevels(ICarViews& views) : View(views, kPrefab) {}

    void ShowAt(Node parent, Vec2 place);

private:
    void OnShow() override;
    void OnUpdateClicked();
};

}  // namespace Vantor

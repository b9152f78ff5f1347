/*
 * Ties a view to the MapIcon it holds, passing on each show and hide, and through IKeyIcon gives
 * the key on the map a place to fly to.
 */
#pragma once

#include "app/common/views/map_icon.h"
#include "app/map/contracts/i_key_icon.h"
#include "app/ui/bases/views.h"

namespace Vantor {

class KeyIcon final : public View<ViewReferences, IKeyIcon> {
public:
    static constexpr PrefabType kPrefab{"IconKeyWindow_2.0", true};

    explicit KeyIcon(ICarViews& views) : View(views, kPrefab), icon_(views, *this, "DailySpinIcon_Start") {}

    Vec2 Position() const override;
    void ForceShow() override;

private:
    void OnShow() override;
    void OnHidden() override { icon_.Hidden(); }

    MapIcon icon_;
};

}  // namespace Vantor

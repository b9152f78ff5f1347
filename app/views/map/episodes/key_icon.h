/*
 * Declares the map's chest icon, which can tell its position to others and be shown even when no
 * next episode is available.
 */
#pragma once

#include "app/contracts/map/i_key_icon.h"
#include "app/views/common/map_icon.h"

namespace Vantor {

class KeyIcon final : public MapIcon<ViewReferences>, public IKeyIcon {
public:
    static constexpr PrefabType kPrefab{"IconKeyWindow_2.0", true};

    explicit KeyIcon(ICarViews& views) : ViewOf(views, kPrefab) {}

    Vec2 Position() const override;
    void ForceShow() override;

private:
    std::string_view ShowInAnimation() const override { return "DailySpinIcon_Start"; }
    void OnShow() override;
};

}  // namespace Vantor

#pragma once

#include "app/contracts/map/i_key_icon.h"
#include "app/views/common/map_icon.h"

namespace Vantor {

class KeyIcon final : public MapIcon<ViewReferences>, public IKeyIcon {
public:
    explicit KeyIcon(ICarViews& views) : ViewOf(views, PrefabType{"IconKeyWindow_2.0", true}) {}

    Vec2 Position() const override;
    void ForceShow() override;

private:
    std::string_view ShowInAnimation() const override { return "DailySpinIcon_Start"; }
    void OnShow() override;
};

}  // namespace Vantor

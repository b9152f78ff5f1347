#pragma once

#include "app/map/contracts/i_map_popups.h"
#include "app/ui/contracts/i_car_views.h"

namespace Vantor {

class MapPopups final : public IMapPopups {
public:
    explicit MapPopups(ICarViews& views) : views_(views) {}

    PopupPtr ShowChestRewardPopup(Callback onClose) override;
    PopupPtr ShowEpisodeReward(const Episode& episode, Callback onClose) override;
    PopupPtr ShowGrandPrixLeaderboard() override;

private:
    ICarViews& views_;
};

/// What a tap on the key or on its icon does.
void PeekIntoChest(ICarViews& views);

}  // namespace Vantor

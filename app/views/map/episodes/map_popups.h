#pragma once

#include "app/contracts/ui/i_car_views.h"
#include "app/contracts/views/i_map_popups.h"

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

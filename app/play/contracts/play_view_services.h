#pragma once

#include "app/common/contracts/car_service_accessors.h"

namespace Vantor {

/// The game's services that the losing popups use. A view reaches them through `Services<PlayViewServices>()`, and so
/// does not see the whole container.
class PlayViewServices : private CarServiceAccessors {
public:
    using CarServiceAccessors::CarServiceAccessors;

    using CarServiceAccessors::Ads;
    using CarServiceAccessors::Coins;
    using CarServiceAccessors::EpisodeService;
    using CarServiceAccessors::FacebookService;
    using CarServiceAccessors::Fuel;
    using CarServiceAccessors::LifeService;
    using CarServiceAccessors::LiveOps;
    using CarServiceAccessors::PlayService;
    using CarServiceAccessors::PromoService;
    using CarServiceAccessors::Purchase;
    using CarServiceAccessors::RewardService;
    using CarServiceAccessors::SocialService;
};

}  // namespace Vantor

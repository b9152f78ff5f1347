#pragma once

#include "app/common/contracts/car_service_accessors.h"

namespace Vantor {

/// The game's services that the shop's screens use. A view reaches them through `Services<ShopViewServices>()`, and so
/// does not see the whole container.
class ShopViewServices : private CarServiceAccessors {
public:
    using CarServiceAccessors::CarServiceAccessors;

    using CarServiceAccessors::AddressableService;
    using CarServiceAccessors::Ads;
    using CarServiceAccessors::GeastureService;
    using CarServiceAccessors::IosPromptService;
    using CarServiceAccessors::LiveOps;
    using CarServiceAccessors::OfferWatchService;
    using CarServiceAccessors::PromoService;
    using CarServiceAccessors::Purchase;
    using CarServiceAccessors::ReviewService;
    using CarServiceAccessors::RewardService;
    using CarServiceAccessors::SpinService;
    using CarServiceAccessors::StoreService;
};

}  // namespace Vantor

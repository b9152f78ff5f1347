#pragma once

#include "app/common/contracts/car_service_accessors.h"

namespace Vantor {

/// The game's services that the start-up's screens use. A view reaches them through `Services<StartupViewServices>()`,
/// and so does not see the whole container.
class StartupViewServices : private CarServiceAccessors {
public:
    using CarServiceAccessors::CarServiceAccessors;

    using CarServiceAccessors::Ads;
    using CarServiceAccessors::Coins;
    using CarServiceAccessors::Controller;
    using CarServiceAccessors::EntranceRegisterActionsService;
    using CarServiceAccessors::InputService;
    using CarServiceAccessors::MapService;
    using CarServiceAccessors::MeasureService;
    using CarServiceAccessors::ReviewService;
    using CarServiceAccessors::SupportService;
    using CarServiceAccessors::Version;
    using CarServiceAccessors::ZEB;
};

}  // namespace Vantor

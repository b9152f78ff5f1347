#pragma once

#include "app/common/contracts/car_service_accessors.h"

namespace Vantor {

/// The game's services that the tutorial's popups use. A view reaches them through `Services<TutorialViewServices>()`,
/// and so does not see the whole container.
class TutorialViewServices : private CarServiceAccessors {
public:
    using CarServiceAccessors::CarServiceAccessors;

    using CarServiceAccessors::FacebookService;
    using CarServiceAccessors::InputService;
    using CarServiceAccessors::StartManager;
    using CarServiceAccessors::ViewService;
};

}  // namespace Vantor

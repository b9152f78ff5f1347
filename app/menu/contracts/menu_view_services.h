#pragma once

#include "app/common/contracts/car_service_accessors.h"

namespace Vantor {

/// The game's services that the menu's bars and panels use. A view reaches them through `Services<MenuViewServices>()`,
/// and so does not see the whole container.
class MenuViewServices : private CarServiceAccessors {
public:
    using CarServiceAccessors::CarServiceAccessors;

    using CarServiceAccessors::AbTest;
    using CarServiceAccessors::Ads;
    using CarServiceAccessors::AppleIdService;
    using CarServiceAccessors::Coins;
    using CarServiceAccessors::ElementsTransformService;
    using CarServiceAccessors::EntranceRegisterActionsService;
    using CarServiceAccessors::FacebookService;
    using CarServiceAccessors::GeastureService;
    using CarServiceAccessors::LifeService;
    using CarServiceAccessors::MapService;
    using CarServiceAccessors::PlayService;
    using CarServiceAccessors::RequestService;
    using CarServiceAccessors::SocialService;
    using CarServiceAccessors::StoreService;
    using CarServiceAccessors::SupportService;
    using CarServiceAccessors::TutorialService;
    using CarServiceAccessors::Version;
    using CarServiceAccessors::ZEB;
};

}  // namespace Vantor

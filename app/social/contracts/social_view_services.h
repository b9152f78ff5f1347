#pragma once

#include "app/common/contracts/car_service_accessors.h"

namespace Vantor {

/// The game's services that the social screens use. A view reaches them through `Services<SocialViewServices>()`, and
/// so does not see the whole container.
class SocialViewServices : private CarServiceAccessors {
public:
    using CarServiceAccessors::CarServiceAccessors;

    using CarServiceAccessors::AppleIdService;
    using CarServiceAccessors::AvatarService;
    using CarServiceAccessors::CommunicationService;
    using CarServiceAccessors::EntranceRegisterActionsService;
    using CarServiceAccessors::FacebookService;
    using CarServiceAccessors::FriendService;
    using CarServiceAccessors::InputService;
    using CarServiceAccessors::PlayerService;
    using CarServiceAccessors::RequestService;
    using CarServiceAccessors::SocialService;
};

}  // namespace Vantor

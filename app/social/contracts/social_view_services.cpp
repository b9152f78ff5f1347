/*
 * Passes each call on to the accessor of the same name in the container behind `services_`. The
 * container's full interface is included here and not directly by the class's own header, so a
 * view can ask for a social service without naming the container. Nothing is cached: each call
 * asks again.
 */
#include "app/social/contracts/social_view_services.h"

#include "app/common/contracts/i_car_services.h"

namespace Vantor {

IAppleIdService& SocialViewServices::AppleIdService() const {
    return services_.AppleIdService();
}
Vantor::CommunicationService& SocialViewServices::CommunicationService() const {
    return services_.CommunicationService();
}
IEntranceRegisterActionsService& SocialViewServices::EntranceRegisterActionsService() const {
    return services_.EntranceRegisterActionsService();
}
ICarFacebookService& SocialViewServices::FacebookService() const {
    return services_.FacebookService();
}
IFriendService& SocialViewServices::FriendService() const {
    return services_.FriendService();
}
IInputService& SocialViewServices::InputService() const {
    return services_.InputService();
}
IRequestService& SocialViewServices::RequestService() const {
    return services_.RequestService();
}
ISocialService& SocialViewServices::SocialService() const {
    return services_.SocialService();
}

}  // namespace Vantor

/*
 * Gives the menu's views their services by passing each call to the accessor of the same name on
 * `services_`. Nothing is created, cached or checked here, so a caller gets just what the
 * container returns. The methods are const but return mutable references, so a const
 * MenuViewServices still lets a view change a service.
 */
#include "app/menu/contracts/menu_view_services.h"

#include "app/common/contracts/i_car_services.h"

namespace Vantor {

IAdsService& MenuViewServices::Ads() const {
    return services_.Ads();
}
IAppleIdService& MenuViewServices::AppleIdService() const {
    return services_.AppleIdService();
}
ICoinsService& MenuViewServices::Coins() const {
    return services_.Coins();
}
// The namespace is spelled out because the accessor shares its name with the type, and inside the
// class the function would hide it.
Vantor::ElementsTransformService& MenuViewServices::ElementsTransformService() const {
    return services_.ElementsTransformService();
}
ICarFacebookService& MenuViewServices::FacebookService() const {
    return services_.FacebookService();
}
// AccountPanel switches this service off while a sign-in is under way.
IGeastureService& MenuViewServices::GeastureService() const {
    return services_.GeastureService();
}
ILifeService& MenuViewServices::LifeService() const {
    return services_.LifeService();
}
IMapScreen& MenuViewServices::MapService() const {
    return services_.MapService();
}
IRequestService& MenuViewServices::RequestService() const {
    return services_.RequestService();
}
ISocialService& MenuViewServices::SocialService() const {
    return services_.SocialService();
}
IStoreService& MenuViewServices::StoreService() const {
    return services_.StoreService();
}
ISupportService& MenuViewServices::SupportService() const {
    return services_.SupportService();
}
ITutorialService& MenuViewServices::TutorialService() const {
    return services_.TutorialService();
}
IZEBWrapper& MenuViewServices::ZEB() const {
    return services_.ZEB();
}
IAbTestService& MenuViewServices::AbTest() const {
    return services_.AbTest();
}
IVersionService& MenuViewServices::Version() const {
    return services_.Version();
}
IPlayService& MenuViewServices::PlayService() const {
    return services_.PlayService();
}
IEntranceRegisterActionsService& MenuViewServices::EntranceRegisterActionsService() const {
    return services_.EntranceRegisterActionsService();
}

}  // namespace Vantor

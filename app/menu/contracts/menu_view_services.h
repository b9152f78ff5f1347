#pragma once

namespace Vantor {

class ElementsTransformService;
class IAbTestService;
class IAdsService;
class IAppleIdService;
class ICarFacebookService;
class ICarServices;
class ICoinsService;
class IEntranceRegisterActionsService;
class IGeastureService;
class ILifeService;
class IMapScreen;
class IPlayService;
class IRequestService;
class ISocialService;
class IStoreService;
class ISupportService;
class ITutorialService;
class IVersionService;
class IZEBWrapper;

/// The game's services that the menu's bars and panels use. A view reaches them through `Services<MenuViewServices>()`,
/// and so does not see the whole container.
class MenuViewServices {
public:
    explicit MenuViewServices(ICarServices& services) : services_(services) {}

    IAbTestService& AbTest() const;
    IAdsService& Ads() const;
    IAppleIdService& AppleIdService() const;
    ICoinsService& Coins() const;
    Vantor::ElementsTransformService& ElementsTransformService() const;
    IEntranceRegisterActionsService& EntranceRegisterActionsService() const;
    ICarFacebookService& FacebookService() const;
    IGeastureService& GeastureService() const;
    ILifeService& LifeService() const;
    IMapScreen& MapService() const;
    IPlayService& PlayService() const;
    IRequestService& RequestService() const;
    ISocialService& SocialService() const;
    IStoreService& StoreService() const;
    ISupportService& SupportService() const;
    ITutorialService& TutorialService() const;
    IVersionService& Version() const;
    IZEBWrapper& ZEB() const;

private:
    ICarServices& services_;
};

}  // namespace Vantor

#pragma once

namespace Vantor {

class IAdsService;
class ICarFacebookService;
class ICarServices;
class ICoinsService;
class IEpisodeService;
class IFuelService;
class ILifeService;
class ILiveOpsService;
class IPlayService;
class IPromoService;
class IPurchaseService;
class IRewardService;
class ISocialService;

/// The game's services that the losing popups use. A view reaches them through `Services<PlayViewServices>()`, and so
/// does not see the whole container.
class PlayViewServices {
public:
    explicit PlayViewServices(ICarServices& services) : services_(services) {}

    IAdsService& Ads() const;
    ICoinsService& Coins() const;
    IEpisodeService& EpisodeService() const;
    ICarFacebookService& FacebookService() const;
    IFuelService& Fuel() const;
    ILifeService& LifeService() const;
    ILiveOpsService& LiveOps() const;
    IPlayService& PlayService() const;
    IPromoService& PromoService() const;
    IPurchaseService& Purchase() const;
    IRewardService& RewardService() const;
    ISocialService& SocialService() const;

private:
    ICarServices& services_;
};

}  // namespace Vantor

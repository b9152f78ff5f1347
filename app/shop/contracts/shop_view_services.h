#pragma once

namespace Vantor {

class IAddressableServiceCached;
class IAdsService;
class ICarServices;
class IGeastureService;
class IIosPromptService;
class ILiveOpsService;
class IOfferWatchService;
class IPromoService;
class IPurchaseService;
class IRewardService;
class ISpinService;
class IStoreService;
class ReviewService;

/// The game's services that the shop's screens use. A view reaches them through `Services<ShopViewServices>()`, and so
/// does not see the whole container.
class ShopViewServices {
public:
    explicit ShopViewServices(ICarServices& services) : services_(services) {}

    IAddressableServiceCached& AddressableService() const;
    IAdsService& Ads() const;
    IGeastureService& GeastureService() const;
    IIosPromptService& IosPromptService() const;
    ILiveOpsService& LiveOps() const;
    IOfferWatchService& OfferWatchService() const;
    IPromoService& PromoService() const;
    IPurchaseService& Purchase() const;
    Vantor::ReviewService& ReviewService() const;
    IRewardService& RewardService() const;
    ISpinService& SpinService() const;
    IStoreService& StoreService() const;

private:
    ICarServices& services_;
};

}  // namespace Vantor

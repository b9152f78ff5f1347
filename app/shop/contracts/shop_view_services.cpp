/*
 * Passes each getter of the shop's screens straight on to the accessor of the same name on
 * `services_`. Nothing is stored here: every call asks the container again and returns the
 * reference it gets, so the lifetime of a service is not managed at this level.
 */
#include "app/shop/contracts/shop_view_services.h"

#include "app/common/contracts/i_car_services.h"

namespace Vantor {

IAddressableServiceCached& ShopViewServices::AddressableService() const {
    return services_.AddressableService();
}
IAdsService& ShopViewServices::Ads() const {
    return services_.Ads();
}
IGeastureService& ShopViewServices::GeastureService() const {
    return services_.GeastureService();
}
IIosPromptService& ShopViewServices::IosPromptService() const {
    return services_.IosPromptService();
}
ILiveOpsService& ShopViewServices::LiveOps() const {
    return services_.LiveOps();
}
IOfferWatchService& ShopViewServices::OfferWatchService() const {
    return services_.OfferWatchService();
}
IPromoService& ShopViewServices::PromoService() const {
    return services_.PromoService();
}
IPurchaseService& ShopViewServices::Purchase() const {
    return services_.Purchase();
}
// Unlike its neighbours, this returns the class `ReviewService` and not the `IReviewService`
// contract, so callers depend on that class.
Vantor::ReviewService& ShopViewServices::ReviewService() const {
    return services_.ReviewService();
}
IRewardService& ShopViewServices::RewardService() const {
    return services_.RewardService();
}
ISpinService& ShopViewServices::SpinService() const {
    return services_.SpinService();
}
IStoreService& ShopViewServices::StoreService() const {
    return services_.StoreService();
}

}  // namespace Vantor

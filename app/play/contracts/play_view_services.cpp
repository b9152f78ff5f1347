/*
 * Forwards each of the twelve accessors to the container held in services_. Nothing is cached:
 * every call asks the container again, so the result is whatever it returns at that moment. The
 * methods are const but hand out non-const references, so a view holding a const PlayViewServices
 * can still spend coins or change lives and fuel through it.
 */
#include "app/play/contracts/play_view_services.h"

#include "app/common/contracts/i_car_services.h"

namespace Vantor {

IAdsService& PlayViewServices::Ads() const {
    return services_.Ads();
}
ICoinsService& PlayViewServices::Coins() const {
    return services_.Coins();
}
IEpisodeService& PlayViewServices::EpisodeService() const {
    return services_.EpisodeService();
}
ICarFacebookService& PlayViewServices::FacebookService() const {
    return services_.FacebookService();
}
IFuelService& PlayViewServices::Fuel() const {
    return services_.Fuel();
}
ILifeService& PlayViewServices::LifeService() const {
    return services_.LifeService();
}
ILiveOpsService& PlayViewServices::LiveOps() const {
    return services_.LiveOps();
}
IPlayService& PlayViewServices::PlayService() const {
    return services_.PlayService();
}
IPromoService& PlayViewServices::PromoService() const {
    return services_.PromoService();
}
IPurchaseService& PlayViewServices::Purchase() const {
    return services_.Purchase();
}
IRewardService& PlayViewServices::RewardService() const {
    return services_.RewardService();
}
ISocialService& PlayViewServices::SocialService() const {
    return services_.SocialService();
}

}  // namespace Vantor

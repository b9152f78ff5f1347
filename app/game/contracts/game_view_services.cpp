/*
 * Passes each request for a service on to services_ and returns the reference it gets. Nothing is
 * cached or checked here, so services_ must be able to supply the service at the moment of the
 * call.
 */
#include "app/game/contracts/game_view_services.h"

#include "app/common/contracts/i_car_services.h"

namespace Vantor {

IAdsService& GameViewServices::Ads() const {
    return services_.Ads();
}
ICoinsService& GameViewServices::Coins() const {
    return services_.Coins();
}
// The qualified name refers to the type, since the method bears the same name.
Vantor::ElementsTransformService& GameViewServices::ElementsTransformService() const {
    return services_.ElementsTransformService();
}
IFuelService& GameViewServices::Fuel() const {
    return services_.Fuel();
}
ILevelScoreService& GameViewServices::LevelScore() const {
    return services_.LevelScore();
}
ILifeService& GameViewServices::LifeService() const {
    return services_.LifeService();
}
ILiveOpsService& GameViewServices::LiveOps() const {
    return services_.LiveOps();
}
IPlayService& GameViewServices::PlayService() const {
    return services_.PlayService();
}
IStartManager& GameViewServices::StartManager() const {
    return services_.StartManager();
}
ITutorialService& GameViewServices::TutorialService() const {
    return services_.TutorialService();
}
IPromoService& GameViewServices::PromoService() const {
    return services_.PromoService();
}
IOfferWatchService& GameViewServices::OfferWatchService() const {
    return services_.OfferWatchService();
}
IEndlessLevelsService& GameViewServices::EndlessLevels() const {
    return services_.EndlessLevels();
}
// Has the same return type as EndlessLevels, so the compiler does not notice if the two are mixed
// up; a caller must pick the right one by name.
IEndlessLevelsService& GameViewServices::GrandPrixEndlessLevels() const {
    return services_.GrandPrixEndlessLevels();
}
ILevelService& GameViewServices::LevelService() const {
    return services_.LevelService();
}

}  // namespace Vantor

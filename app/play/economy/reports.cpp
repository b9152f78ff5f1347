#include "app/play/economy/reports.h"

#include "app/analytics/contracts/i_analytics_service.h"
#include "app/analytics/contracts/i_apps_flyer_service.h"
#include "app/common/contracts/i_car_services.h"
#include "app/social/contracts/i_car_facebook_service.h"

namespace Vantor::Reports {

namespace {

IAnalyticsHelper* FindHelper(const ICarServices& services) {
    IAnalyticsService* const analytics = services.Find<IAnalyticsService>();
    return analytics != nullptr ? &analytics->Helper() : nullptr;
}

}  // namespace

void CoinsSpent(const ICarServices& services, int cost, std::string source) {
    services.FacebookService().LogAppEvent("fb_mobile_spent_credits", static_cast<float>(cost),
                                           {{"source", std::move(source)}});
}

void LivesRefilled(const ICarServices& services, int count) {
    if (auto* helper = FindHelper(services)) helper->Refill(count);
}

void FuelBought(const ICarServices& services, int cost, int count) {
    if (auto* helper = FindHelper(services)) helper->TempEvents().TropicalAdventure().FuelBought(cost, count);
}

void BoostUnlocked(const ICarServices& services, BoostType type) {
    if (auto* helper = FindHelper(services)) {
        helper->BoostUnlockEvent(type);
        helper->FeatureUnlocked(ToLower(EnumName(type)));
    }
}

void BoostBought(const ICarServices& services, const BoostPack& pack) {
    if (auto* helper = FindHelper(services)) helper->BoostPopupBuyEvent(pack.type, pack.cost, pack.quantity);
}

void BoostUsed(const ICarServices& services, BoostType type) {
    if (auto* attribution = services.Find<IAppsFlyerService>()) attribution->Helper().BoostUse(type);
}

}  // namespace Vantor::Reports

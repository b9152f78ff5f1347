/*
 * Passes economy events on to the outside services, each looked up at the moment of the report.
 * Analytics and attribution may be absent, in which case their reports are dropped.
 */
#include "app/play/economy/reports.h"

#include "app/analytics/contracts/i_analytics_service.h"
#include "app/analytics/contracts/i_apps_flyer_service.h"
#include "app/social/contracts/i_car_facebook_service.h"

namespace Vantor::Reports {

namespace {

IAnalyticsHelper* FindHelper(const ReportPeers& peers) {
    // Find gives null when there is no service, which the callers pass on as a null helper.
    IAnalyticsService* const analytics = peers.analytics.Find();
    return analytics != nullptr ? &analytics->Helper() : nullptr;
}

}  // namespace

void CoinsSpent(const ReportPeers& peers, int cost, std::string source) {
    // Reached with -> and no test for null, so unlike the others this report needs its service to
    // be present.
    peers.facebook->LogAppEvent("fb_mobile_spent_credits", static_cast<float>(cost), {{"source", std::move(source)}});
}

void LivesRefilled(const ReportPeers& peers, int count) {
    if (auto* helper = FindHelper(peers)) helper->Refill(count);
}

void FuelBought(const ReportPeers& peers, int cost, int count) {
    if (auto* helper = FindHelper(peers)) helper->TempEvents().TropicalAdventure().FuelBought(cost, count);
}

void BoostUnlocked(const ReportPeers& peers, BoostType type) {
    if (auto* helper = FindHelper(peers)) {
        helper->BoostUnlockEvent(type);
        helper->FeatureUnlocked(ToLower(EnumName(type)));
    }
}

void BoostBought(const ReportPeers& peers, const BoostPack& pack) {
    if (auto* helper = FindHelper(peers)) helper->BoostPopupBuyEvent(pack.type, pack.cost, pack.quantity);
}

void BoostUsed(const ReportPeers& peers, BoostType type) {
    // Goes to the attribution service alone; play analytics hears of used boosts from GameLogger.
    if (auto* attribution = peers.attribution.Find()) attribution->Helper().BoostUse(type);
}

}  // namespace Vantor::Reports

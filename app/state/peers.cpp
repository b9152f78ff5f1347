/*
 * Asks services that may be absent and answers with a fallback when they are: the default test id,
 * no user id, or not signed in. Callers need no null check of their own.
 */
#include "app/state/peers.h"

#include "app/analytics/contracts/i_analytics_service.h"
#include "app/social/contracts/i_social_service.h"
#include "app/startup/contracts/i_ab_test_service.h"

namespace Vantor::Peers {

int TestId(Late<IAbTestService> peer) {
    const auto* abTest = peer.Find();
    return abTest != nullptr ? abTest->TestId() : IAbTestService::kDefault;
}

std::optional<std::string> AnalyticsUserId(Late<IAnalyticsService> peer) {
    const auto* analytics = peer.Find();
    // A missing service and an empty id end the same way, as nullopt.
    const std::string id = analytics != nullptr ? analytics->VdaUserId() : "";
    return id.empty() ? std::nullopt : std::optional(id);
}

bool IsSignedIn(Late<ISocialService> peer) {
    const auto* social = peer.Find();
    return social != nullptr && social->IsLoggedIn();
}

}  // namespace Vantor::Peers

#include "app/state/peers.h"

#include "app/analytics/contracts/i_analytics_service.h"
#include "app/social/contracts/i_social_service.h"
#include "app/startup/contracts/i_ab_test_service.h"

namespace Vantor::Peers {

int TestId(const IApplicationServices& services) {
    const auto* abTest = services.Find<IAbTestService>();
    return abTest != nullptr ? abTest->TestId() : IAbTestService::kDefault;
}

std::optional<std::string> AnalyticsUserId(const IApplicationServices& services) {
    const auto* analytics = services.Find<IAnalyticsService>();
    const std::string id = analytics != nullptr ? analytics->VdaUserId() : "";
    return id.empty() ? std::nullopt : std::optional(id);
}

bool IsSignedIn(const IApplicationServices& services) {
    const auto* social = services.Find<ISocialService>();
    return social != nullptr && social->IsLoggedIn();
}

}  // namespace Vantor::Peers

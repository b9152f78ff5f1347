/*
 * Joins the consent queue, the milestone helper and the start of the client behind one attribution
 * interface.
 */
#pragma once

#include "app/analytics/apps_flyer_helper.h"
#include "app/framework/analytics_event.h"
#include "app/framework/gdpr_cache.h"

namespace Vantor {

class AppsFlyerService final : public IAppsFlyerService {
public:
    AppsFlyerService(LifetimeRef lifetime, AttributionPeers peers);

    void Init() override;
    std::string UserId() const override { return userId_; }
    void TrackRichEvent(std::string key, OrderedMap<std::string, std::string> values) override;
    IAppsFlyerHelper& Helper() override { return helper_; }

private:
    void StartClient();

    // Must be declared before `cache_` and `helper_`: both are built from it, and the helper keeps
    // a reference to it.
    AttributionPeers peers_;
    GdprCache<AnalyticsEvent::Data> cache_;
    AppsAppsFlyerHelper helper_;
    std::string userId_;
    bool available_ = false;
    Lifetime lifetime_;
};

}  // namespace Vantor

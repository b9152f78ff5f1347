#pragma once

#include "app/analytics/agregate_event_builder.h"
#include "app/analytics/analytics_helper.h"
#include "app/analytics/contracts/i_analytics_service.h"

namespace Vantor {

/// It listens to the play, level and consent services, so it is created after them.
class AnalyticsService final : public IAnalyticsService {
public:
    explicit AnalyticsService(const AnalyticsPeers& peers)
        : vda_(peers), builder_(peers, &vda_), helper_(peers, builder_, &vda_) {}

    IAnalyticsHelper& Helper() override { return helper_; }
    std::string VdaUserId() const override { return vda_.UserId(); }

private:
    VdaWrapper vda_;
    AgregateEventBuilder builder_;
    AnalyticsHelper helper_;
};

/// Takes every call and sends nothing.
class EditorAnalyticsService final : public IAnalyticsService {
public:
    explicit EditorAnalyticsService(const AnalyticsPeers& peers)
        : builder_(peers, nullptr), helper_(peers, builder_, nullptr) {}

    IAnalyticsHelper& Helper() override { return helper_; }
    std::string VdaUserId() const override { return {}; }

private:
    AgregateEventBuilder builder_;
    AnalyticsHelper helper_;
};

}  // namespace Vantor

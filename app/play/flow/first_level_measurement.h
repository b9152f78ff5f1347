#pragma once

#include "app/analytics/contracts/i_analytics_service.h"
#include "app/common/contracts/service_slots.h"

namespace Vantor {

/// Times its scope as a step in loading the player's first level. Without analytics it measures nothing.
class FirstLevelMeasurement {
public:
    FirstLevelMeasurement(Late<IAnalyticsService> analytics, const char* name)
        : analytics_(analytics.Find()), name_(name) {
        if (analytics_ != nullptr) analytics_->Helper().FirstLevelLoadingAnalytics().StartMeasurementFirstLevel(name_);
    }
    FirstLevelMeasurement(const FirstLevelMeasurement&) = delete;
    FirstLevelMeasurement& operator=(const FirstLevelMeasurement&) = delete;
    ~FirstLevelMeasurement() {
        if (analytics_ != nullptr) analytics_->Helper().FirstLevelLoadingAnalytics().StopMeasurementFirstLevel(name_);
    }

private:
    IAnalyticsService* analytics_;
    const char* name_;
};

}  // namespace Vantor

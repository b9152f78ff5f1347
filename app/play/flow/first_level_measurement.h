#pragma once

#include "app/analytics/contracts/i_analytics_service.h"
#include "app/common/contracts/i_application_services.h"

namespace Vantor {

/// Times its scope as a step in loading the player's first level.
class FirstLevelMeasurement {
public:
    FirstLevelMeasurement(const IApplicationServices& services, const char* name)
        : analytics_(services.Find<IAnalyticsService>()), name_(name) {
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

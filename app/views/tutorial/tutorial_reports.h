/*
 * Shortens the way from the services to the tutorial's analytics, which the lessons look up at
 * each report.
 */
#pragma once

#include "app/contracts/analytics/i_analytics_helper.h"
#include "app/contracts/analytics/i_analytics_service.h"
#include "app/contracts/analytics/screen_analytics.h"
#include "app/contracts/i_car_services.h"

namespace Vantor {

inline ITutorialAnalytics& TutorialReports(ICarServices& services) {
    return services.AnalyticsService().Helper().Tutorial();
}

}  // namespace Vantor

/*
 * Shortens the way from the application services to the tutorial analytics, which popups call when
 * shown and when hidden.
 */
#pragma once

#include "app/analytics/contracts/i_analytics_helper.h"
#include "app/analytics/contracts/i_analytics_service.h"
#include "app/analytics/contracts/screen_analytics.h"
#include "app/common/contracts/i_application_services.h"

namespace Vantor {

inline ITutorialAnalytics& TutorialReports(IApplicationServices& services) {
    return services.AnalyticsService().Helper().Tutorial();
}

}  // namespace Vantor

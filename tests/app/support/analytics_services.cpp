#include "tests/app/support/analytics_services.h"

#include "app/analytics/analytics_service.h"
#include "app/analytics/attribution/apps_flyer_service.h"
#include "app/analytics/funnel_service.h"
#include "app/play/progress/continues_play_service.h"
#include "tests/app/support/absent_services.h"

namespace Vantor {

void AddAnalyticsServices(ICarServices& services) {
    AddAbsentServices(services);
    services.Create<IFunnelService, FunnelService>(services);
    services.Create<IContinuesPlayService, ContinuesPlayService>(services);
    services.Create<IAppsFlyerService, AppsFlyerService>(services).Init();
    services.Create<IAnalyticsService, AnalyticsService>(services);
}

}  // namespace Vantor

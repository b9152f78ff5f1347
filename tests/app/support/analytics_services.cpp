/*
 * Fills a container with the analytics services and turns recorded events into short text that a
 * test can compare. The absent features are added first, then the services in the order in which
 * they need one another. The two text functions each parse one event on their own and share no
 * state.
 */
#include "tests/app/support/analytics_services.h"

#include "app/analytics/analytics_service.h"
#include "app/analytics/apps_flyer_service.h"
#include "app/analytics/creation.h"
#include "app/analytics/funnel_service.h"
#include "app/common/contracts/i_car_services.h"
#include "app/play/progress/continues_play_service.h"
#include "shared/storage/json_reader.h"
#include "tests/app/support/absent/absent_services.h"

namespace Vantor {

void AddAnalyticsServices(ICarServices& services) {
    AddAbsentServices(services);
    services.Create<IFunnelService, FunnelService>(services.Life(), FunnelPeersOf(services));
    // Takes `FunnelService()` from the container, so the funnels have to be created before this.
    services.Create<IContinuesPlayService, ContinuesPlayService>(services.Life(), services.GameStateService(),
                                                                 services.TimeService(), services.FunnelService());
    services.Create<IAppsFlyerService, AppsFlyerService>(services.Life(), AttributionPeersOf(services)).Init();
    services.Create<IAnalyticsService, AnalyticsService>(AnalyticsPeers(services, services.Process()));
}

std::string OwnPart(std::string_view event) {
    const JsonDocument document = JsonDocument::Parse(event);
    const std::string name = document.Root()["name"].Text();
    std::string text = name;
    for (const auto& [key, value] : document.Root().Members()) {
        // The default parameters end with `is_tester`, so reaching it throws away what was
        // gathered so far. For {"name":"open","a":1,"is_tester":0,"value":3} the text grows to
        // `"open" a=1`, falls back to `"open"` and ends as `"open" value=3`. This depends on the
        // order of the members; an event without that key keeps them all.
        if (key == "is_tester") {
            text = name;
        } else if (key != "name") {
            text += " " + std::string(key) + "=" + value.Text();
        }
    }
    return text;
}

std::string KeysOf(std::string_view event) {
    const JsonDocument document = JsonDocument::Parse(event);
    std::vector<std::string> keys;
    for (const auto& [key, value] : document.Root().Members()) keys.emplace_back(key);
    return Join(keys, " ");
}

}  // namespace Vantor

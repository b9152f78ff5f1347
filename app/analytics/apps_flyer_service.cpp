#include "app/analytics/apps_flyer_service.h"

#include "app/analytics/analytics_utilities.h"
#include "app/common/model/build_config.h"
#include "app/foundation/platforms.h"
#include "app/framework/core/abstract_config_utility.h"
#include "app/framework/core/z_configs.h"
#include "app/framework/z_analytics.h"
#include "app/framework/z_framework.h"
#include "engine/platform/i_platform.h"

namespace Vantor {

AppsFlyerService::AppsFlyerService(ICarServices& services)
    : services_(services),
      cache_(services,
             [&services](const AnalyticsEvent::Data& event) {
                 services.Framework().Analytics().LogEvent(event, false, {kAppsFlyerSink});
             }),
      helper_(services, *this),
      lifetime_(services.Life()) {}

void AppsFlyerService::Init() {
    available_ = services_.Process().BuildConfig().afActive &&
                 Platforms::IsMobile(services_.Platform().Device().Facts().platform) &&
                 services_.Find<IZEBWrapper>() != nullptr;
    if (!available_) return;
    AbstractConfigUtility::ModifyAppsFlyerConfig(services_.Framework().Configs(), services_.GameConfig());
    // The client subscribes before the queue does, so it is there when the held events go out.
    if (cache_.CanSend()) {
        StartClient();
    } else {
        services_.ZEB().OnGdprAccepted().Once(lifetime_, [this] { StartClient(); });
    }
    cache_.Init();
}

void AppsFlyerService::TrackRichEvent(std::string key, OrderedMap<std::string, std::string> values) {
    if (!available_) return;
    AnalyticsEvent::Data event{{"name", std::move(key)}};
    for (auto& [name, value] : values) event[name] = std::move(value);
    cache_.Add(std::move(event));
}

void AppsFlyerService::StartClient() {
    ZFramework& framework = services_.Framework();
    const BuildConfig& build = services_.Process().BuildConfig();
    if (!build.preinstallMediaSource.empty()) {
        AbstractConfigUtility::ChangeAbstractConfig(framework.Configs().GetConfig<AppsFlyerAnalyticsConfig>(),
                                                    {{"preinstallMediaSource", build.preinstallMediaSource},
                                                     {"campaign", build.campaign},
                                                     {"siteId", build.siteId}});
    }
    userId_ = AnalyticsUtilities::StoredId(services_.Platform(), "attribution_user_id");
    framework.AnalyticsAppsFlyer().Init();
}

}  // namespace Vantor

/*
 * Holds attribution events back until the player consents, then passes them to the AppsFlyer
 * client. `Init` decides whether attribution is available and must run before tracking, since
 * `TrackRichEvent` drops events until then. Accepted events go into the consent cache, whose
 * callback logs them with the AppsFlyer sink as the one target.
 */
#include "app/analytics/apps_flyer_service.h"

#include "app/analytics/analytics_utilities.h"
#include "app/common/contracts/app_process.h"
#include "app/common/model/build_config.h"
#include "app/foundation/platforms.h"
#include "app/framework/core/abstract_config_utility.h"
#include "app/framework/core/z_configs.h"
#include "app/framework/z_analytics.h"
#include "app/framework/z_framework.h"
#include "engine/platform/i_platform.h"

namespace Vantor {

AppsFlyerService::AppsFlyerService(LifetimeRef lifetime, AttributionPeers peers)
    : peers_(peers),
      cache_(lifetime, peers_.zeb,
             [&framework = peers_.process.Framework()](const AnalyticsEvent::Data& event) {
                 framework.Analytics().LogEvent(event, false, {kAppsFlyerSink});
             }),
      helper_(lifetime, peers_, *this),
      lifetime_(lifetime) {}

void AppsFlyerService::Init() {
    // The three conditions must hold together. The last one also lets the code below use `zeb`
    // without a further test.
    available_ = peers_.process.BuildConfig().afActive &&
                 Platforms::IsMobile(peers_.process.Platform().Device().Facts().platform) &&
                 peers_.zeb.Find() != nullptr;
    if (!available_) return;
    AbstractConfigUtility::ModifyAppsFlyerConfig(peers_.process.Framework().Configs(), peers_.process.GameConfig());
    // The client subscribes before the queue does, so it is there when the held events go out.
    if (cache_.CanSend()) {
        StartClient();
    } else {
        peers_.zeb->OnGdprAccepted().Once(lifetime_, [this] { StartClient(); });
    }
    cache_.Init();
}

void AppsFlyerService::TrackRichEvent(std::string key, OrderedMap<std::string, std::string> values) {
    if (!available_) return;
    // The name and the values share one map: starting level 7 gives `name` = `af_levelstarted` and
    // `af_level` = `7`. A value called `name` would replace the event's name.
    AnalyticsEvent::Data event{{"name", std::move(key)}};
    for (auto& [name, value] : values) event[name] = std::move(value);
    cache_.Add(std::move(event));
}

void AppsFlyerService::StartClient() {
    ZFramework& framework = peers_.process.Framework();
    const BuildConfig& build = peers_.process.BuildConfig();
    // These settings have to be in place before the client is initialised below. An empty media
    // source leaves the campaign and the site id unchanged too.
    if (!build.preinstallMediaSource.empty()) {
        AbstractConfigUtility::ChangeAbstractConfig(framework.Configs().GetConfig<AppsFlyerAnalyticsConfig>(),
                                                    {{"preinstallMediaSource", build.preinstallMediaSource},
                                                     {"campaign", build.campaign},
                                                     {"siteId", build.siteId}});
    }
    // Until this point `UserId` returns an empty text.
    userId_ = AnalyticsUtilities::StoredId(peers_.process.Platform(), "attribution_user_id");
    framework.AnalyticsAppsFlyer().Init();
}

}  // namespace Vantor

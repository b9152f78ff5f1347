/*
 * Creates the framework's services, registers the modules that start some of them and offers two
 * timing helpers. The constructor builds the services in an order where each one passed to another
 * already exists, then RegisterModules hands the start functions to the pipeline. RequestTimeout
 * shortens a wait to a common deadline, and After runs a callback from a later update.
 */
#include "app/framework/z_framework.h"

#include <algorithm>

#include "app/framework/core/abstract_config_utility.h"
#include "app/framework/core/z_configs.h"
#include "app/framework/core/z_initialization_pipeline.h"
#include "app/framework/core/z_log.h"
#include "app/framework/core/z_player_prefs.h"
#include "app/framework/server/z_game_server_league_model.h"
#include "app/framework/server/z_game_server_messaging.h"
#include "app/framework/server/z_game_server_profile_model.h"
#include "app/framework/server/z_kestrel_rage.h"
#include "app/framework/server/z_time_server.h"
#include "app/framework/z_ads.h"
#include "app/framework/z_analytics.h"
#include "app/framework/z_auth.h"
#include "app/framework/z_crashreport_firebase.h"
#include "app/framework/z_native_country_code.h"
#include "app/framework/z_policy_guard.h"
#include "app/framework/z_profanity_filter.h"
#include "app/framework/z_purchases.h"
#include "app/framework/z_push_notifications.h"
#include "app/framework/z_social_network.h"
#include "app/framework/z_support_desk.h"
#include "engine/runtime/runtime.h"

namespace Vantor {

ZFramework::ZFramework(AppProcess& process) : process_(process) {
    Create<ZConfigs>(Platform().Resources());
    // The configs are adjusted before the log and the services after it can read them.
    AbstractConfigUtility::ModifyServerConfigs(Configs(), process.GameConfig());
    Create<ZLog>(Configs());
    Create<ZPlayerPrefs>(Platform().Store());
    Create<ZInitializationPipeline>(*this);

    Create<ZInitFirebase>();
    Create<ZCrashreportFirebase>(*this);
    Create<ZAnalytics>(*this);
    // Registered already here, so that events logged before the modules start are held and not
    // lost.
    Analytics().RegisterSink(kVdaSink);
    Analytics().RegisterSink(kFirebaseSink);
    Create<ZAnalyticsVDA>(*this);
    Create<ZAnalyticsFirebase>(*this);
    Create<ZAnalyticsAppsFlyer>(Analytics());

    Create<ZPolicyGuard>(*this);
    Create<R3IMediation>(*this);
    Create<ZAds>(*this);
    Create<ZAdsManager>(*this);
    Create<ZPurchases>(*this);

    Create<ZGameServerProfileModel>(*this);
    Create<ZGameServerLeagueModel>(*this);
    Create<ZGameServerMessaging>(*this);
    Create<ZKestrelRage>(*this);
    Create<ZTimeServer>(*this);

    Create<ZSupportDesk>(*this);
    Create<ZNativeCountryCode>(Platform().Device());
    Create<ZProfanityFilter>(*this);
    Create<ZAuth>();
    Create<ZAuthSIWA>(*this);
    Create<ZSocialNetwork>(*this);
    Create<ZPushNotifications>(*this);
    RegisterModules();
}

ZFramework::~ZFramework() {
    // Done in the destructor's body, while the framework's own members still live, because
    // services such as ZAds keep a reference to it.
    DestroyServices();
}

double ZFramework::RequestTimeout(double timeout) const {
    if (!requestDeadline_) return timeout;
    // With the deadline at 100 and a timeout of 10, second 80 gives 10, second 97 gives 3 and
    // second 105 gives 0. The timeout must not be negative, since clamp needs its bounds in order.
    return std::clamp(*requestDeadline_ - Platform().Clock().Seconds(), 0.0, timeout);
}

void ZFramework::After(LifetimeRef lifetime, double seconds, std::function<void()> callback) {
    const IClock& clock = Platform().Clock();
    // The subscription exists only once EachUpdate returns, so the callback shares a handle that
    // is filled in afterwards.
    const auto timer = std::make_shared<Subscription>();
    const double due = clock.Seconds() + seconds;
    Runtime& runtime = process_.GetRuntime();
    *timer = runtime.EachUpdate(std::move(lifetime), [&clock, &runtime, timer, due, callback](float) {
        // Set at second 10 for 60 seconds, an update at 69.5 asks for a frame within 0.5.
        if (clock.Seconds() < due) return runtime.Time().RequestFrameWithin(due - clock.Seconds());
        // Cancelled first, so that the callback does not run again if it throws.
        timer->Cancel();
        callback();
    });
}

void ZFramework::RegisterModules() {
    const auto add = [this](const char* name, const std::function<void()>& start) {
        // Captures start by value, since the reference ends with the call to add. done follows at
        // once, so a module with work still running, such as the time server's request, does not
        // hold up the rest.
        InitializationPipeline().Register(name, [start](const std::function<void()>& done) {
            start();
            done();
        });
    };
    // Registered ahead of ZAnalyticsFirebase, whose Init disables its sink when the backend is not
    // up.
    add("ZInitFirebase", [this] { InitFirebase().Init(); });
    add("ZAnalyticsVDA", [this] { AnalyticsVDA().Init(); });
    add("ZAnalyticsFirebase", [this] { AnalyticsFirebase().Init(); });
    add("ZAds", [this] { Ads().Init(); });
    add("ZSupportDesk", [this] { SupportDesk().Init(); });
    add("ZProfanityFilter", [this] { ProfanityFilter().Init(); });
    add("ZTimeServer", [this] { TimeServer().Init(); });
    add("ZGameServerMessaging", [this] { Messaging().Init(); });
    add("ZGameServerLeague", [this] { League().Init(); });
    // The only one that is waited for: the cloud save is loaded next, and a silent server costs one time-out.
    InitializationPipeline().Register("ZGameServerProfile",
                                      [this](std::function<void()> done) { Profile().Init(std::move(done)); });
}

}  // namespace Vantor

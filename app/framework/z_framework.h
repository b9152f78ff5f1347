#pragma once

#include <functional>
#include <optional>

#include "app/common/contracts/app_process.h"

namespace Vantor {

class R3IMediation;
class ZAds;
class ZAdsManager;
class ZAnalytics;
class ZAnalyticsAppsFlyer;
class ZAnalyticsFirebase;
class ZAnalyticsVDA;
class ZAuth;
class ZAuthSIWA;
class ZConfigs;
class ZCrashreportFirebase;
class ZGameServerLeagueModel;
class ZGameServerMessaging;
class ZGameServerProfileModel;
class ZInitFirebase;
class ZInitializationPipeline;
class ZKestrelRage;
class ZLog;
class ZNativeCountryCode;
class ZPlayerPrefs;
class ZPolicyGuard;
class ZProfanityFilter;
class ZPushNotifications;
class ZPurchases;
class ZSocialNetwork;
class ZSupportDesk;
class ZTimeServer;

/// The service framework: one for the whole process, so it outlives an in-app restart. Its modules start with
/// `InitializationPipeline().RunPipeline()`; until then each gives a fixed answer. An operation that takes a lifetime
/// and a callback calls back exactly once, perhaps before it returns, unless that lifetime has ended.
class ZFramework final : private ServiceSlots {
public:
    explicit ZFramework(AppProcess& process);
    ~ZFramework();

    // core/
    ZConfigs& Configs() const { return Get<ZConfigs>(); }
    ZLog& Logger() const { return Get<ZLog>(); }
    ZPlayerPrefs& PlayerPrefs() const { return Get<ZPlayerPrefs>(); }
    ZInitializationPipeline& InitializationPipeline() const { return Get<ZInitializationPipeline>(); }

    // analytics/
    ZInitFirebase& InitFirebase() const { return Get<ZInitFirebase>(); }
    ZCrashreportFirebase& Crashreport() const { return Get<ZCrashreportFirebase>(); }
    ZAnalytics& Analytics() const { return Get<ZAnalytics>(); }
    ZAnalyticsVDA& AnalyticsVDA() const { return Get<ZAnalyticsVDA>(); }
    ZAnalyticsFirebase& AnalyticsFirebase() const { return Get<ZAnalyticsFirebase>(); }
    ZAnalyticsAppsFlyer& AnalyticsAppsFlyer() const { return Get<ZAnalyticsAppsFlyer>(); }

    // consent/
    ZPolicyGuard& PolicyGuard() const { return Get<ZPolicyGuard>(); }

    // ads/
    ZAds& Ads() const { return Get<ZAds>(); }
    ZAdsManager& AdsManager() const { return Get<ZAdsManager>(); }
    R3IMediation& Mediation() const { return Get<R3IMediation>(); }

    // store/
    ZPurchases& Purchases() const { return Get<ZPurchases>(); }

    // server/
    ZGameServerProfileModel& Profile() const { return Get<ZGameServerProfileModel>(); }
    ZGameServerLeagueModel& League() const { return Get<ZGameServerLeagueModel>(); }
    ZGameServerMessaging& Messaging() const { return Get<ZGameServerMessaging>(); }
    ZKestrelRage& KestrelRage() const { return Get<ZKestrelRage>(); }
    ZTimeServer& TimeServer() const { return Get<ZTimeServer>(); }

    // services/
    ZSupportDesk& SupportDesk() const { return Get<ZSupportDesk>(); }
    ZNativeCountryCode& NativeCountryCode() const { return Get<ZNativeCountryCode>(); }
    ZProfanityFilter& ProfanityFilter() const { return Get<ZProfanityFilter>(); }
    ZAuth& Auth() const { return Get<ZAuth>(); }
    ZAuthSIWA& AuthSIWA() const { return Get<ZAuthSIWA>(); }
    ZSocialNetwork& SocialNetwork() const { return Get<ZSocialNetwork>(); }
    ZPushNotifications& PushNotifications() const { return Get<ZPushNotifications>(); }

    // For the modules themselves.
    using ServiceSlots::Life;
    AppProcess& Process() const { return process_; }
    IPlatform& Platform() const { return process_.Platform(); }
    /// Calls back in the first update by which so much real time has passed; never before it returns.
    void After(LifetimeRef lifetime, double seconds, std::function<void()> callback);

    /// While it is set, every web request gives up by this moment of the platform's clock: loading costs one time-out
    /// against a server that never answers, however many requests wait for each other.
    void SetRequestDeadline(std::optional<double> seconds) { requestDeadline_ = seconds; }
    /// The time-out of a request sent now, in seconds: `timeout`, or what is left before the deadline; 0 when it has
    /// passed.
    double RequestTimeout(double timeout) const;

private:
    void RegisterModules();

    AppProcess& process_;
    std::optional<double> requestDeadline_;
};

}  // namespace Vantor

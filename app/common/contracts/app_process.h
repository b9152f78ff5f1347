#pragma once

#include "app/common/contracts/service_slots.h"

namespace Engine {
class IPlatform;
class Runtime;
class Scene;
}  // namespace Engine

namespace Vantor {

struct AdsParameters;
struct BuildConfig;
struct GameConfig;
class TimeMeasurementManager;
class TimeUtils;
class WebParameters;
class ZFramework;

/// What outlives an in-app restart. The game has one for its whole run; a test makes its own, so nothing is static.
/// Anything else that must survive a restart goes into a slot here.
class AppProcess final : public ServiceSlots {
public:
    ~AppProcess() { DestroyServices(); }

    Runtime& GetRuntime() const { return Get<Runtime>(); }
    IPlatform& Platform() const { return Get<IPlatform>(); }
    Scene& GetScene() const { return Get<Scene>(); }

    const Vantor::BuildConfig& BuildConfig() const { return Get<Vantor::BuildConfig>(); }
    const Vantor::GameConfig& GameConfig() const { return Get<Vantor::GameConfig>(); }
    const Vantor::AdsParameters& AdsParameters() const { return Get<Vantor::AdsParameters>(); }
    const Vantor::WebParameters& WebParameters() const { return Get<Vantor::WebParameters>(); }

    TimeUtils& Clock() const { return Get<TimeUtils>(); }
    TimeMeasurementManager& Measurements() const { return Get<TimeMeasurementManager>(); }
    ZFramework& Framework() const { return Get<ZFramework>(); }

    /// Carries whether the app has the focus now.
    Event<bool>& ApplicationFocusChanged() { return applicationFocusChanged_; }
    /// Raised just before the container and its views are replaced.
    Event<>& OnAppRestart() { return onAppRestart_; }
    Event<>& OnSessionChange() { return onSessionChange_; }

private:
    Event<bool> applicationFocusChanged_;
    Event<> onAppRestart_;
    Event<> onSessionChange_;
};

}  // namespace Vantor

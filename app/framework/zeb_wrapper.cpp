/*
 * Reads consent from the analytics and ads services, and runs the policy guard's flow on request,
 * passing on its first analytics answer if that is a yes.
 */
#include "app/framework/zeb_wrapper.h"

#include "app/framework/z_ads.h"
#include "app/framework/z_analytics.h"

namespace Vantor {

bool ZEBWrapper::GdprAccepted() const {
    return framework_.Analytics().GetGDPRConsent().value_or(false);
}

bool ZEBWrapper::PersonalizedAdsAccepted() const {
    return framework_.Ads().HasPersonalizedAdConsent().value_or(false);
}

void ZEBWrapper::CheckConsent(LifetimeRef lifetime, std::function<void()> callback) {
    ZPolicyGuard& guard = framework_.PolicyGuard();
    if (guard.IsPolicyFlowEnded()) return Dispatch(lifetime, callback);

    // Both before the start, because the flow may end inside that call.
    guard.OnEndCheckingPolicy().Once(std::move(lifetime), std::move(callback));
    // One waiting subscription serves however many calls come before the answer. A no uses it up
    // as well, without raising the event.
    if (!firstAnswer_.Active()) {
        firstAnswer_ = guard.OnAnalyticsConsentChanged().Once(lifetime_, [this](bool consent) {
            if (consent) onGdprAccepted_.Invoke();
        });
    }
    guard.Initialize();
}

void ZEBWrapper::SetPersonalizedAdsConsent(bool isOn) {
    framework_.Ads().CollectSensitiveData(isOn);
}

}  // namespace Vantor
